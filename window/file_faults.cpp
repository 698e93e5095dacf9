#include "window/file_faults.h"

#include "window/wording.h"

#include <QDir>

#include <algorithm>
#include <array>

namespace window {

namespace {

using Kind = storage::DatabaseFault::Kind;

struct Reason
{
    Kind kind;
    Wording wording; // %1 is the file, %2 the fault's detail
};

constexpr std::array<Reason, 10> kReasons = {{
    {Kind::NoFile, {"Le fichier %1 n'existe pas.", "The file %1 does not exist."}},
    {Kind::CannotCreate,
     {"Le fichier %1 n'a pas pu être créé (%2).", "The file %1 could not be created (%2)."}},
    {Kind::NotADatabase,
     {"Le fichier %1 n'est pas une base de données SQLite.",
      "The file %1 is not an SQLite database."}},
    {Kind::TableMissing,
     {"Le fichier %1 ne contient pas de table « %2 ».", "The file %1 has no table \"%2\"."}},
    {Kind::FieldMissing,
     {"La table « Gears » du fichier %1 n'a pas de champ %2.",
      "The table \"Gears\" of the file %1 has no field %2."}},
    {Kind::NoRecord,
     {"Le jeu d'engrenages manque dans la table « Gears » du fichier %1.",
      "The gear set is missing from the table \"Gears\" of the file %1."}},
    {Kind::ReadOnly, {"Le fichier %1 est en lecture seule.", "The file %1 is read-only."}},
    {Kind::Busy,
     {"Le fichier %1 est resté verrouillé trop longtemps par un autre programme (peut-être "
      "une seconde copie de celui-ci).",
      "The file %1 stayed locked too long by another program (perhaps a second copy of this "
      "one)."}},
    {Kind::Unreadable,
     {"Le fichier %1 ne peut pas être lu : %2", "The file %1 cannot be read: %2"}},
    {Kind::SaveFailed,
     {"Une modification n'a pas pu être écrite dans le fichier %1 : %2",
      "A change could not be written to the file %1: %2"}},
}};

constexpr Wording kInitialList{"La fenêtre montre à la place la liste d'engrenages initiale.",
                               "The window shows the initial gear list instead."};
constexpr Wording kNotSaved{"Aucune modification ne sera enregistrée jusqu'à la fin de la session.",
                            "No change will be saved for the rest of this session."};
constexpr Wording kTitle{"Fichier des jeux d'engrenages", "Gear-set file"};

QString reason(Language language, const storage::DatabaseFault &fault)
{
    const auto found = std::find_if(kReasons.begin(), kReasons.end(),
                                    [&](const Reason &r) { return r.kind == fault.kind; });
    Q_ASSERT(found != kReasons.end());
    const QString words = pick(found->wording, language);
    const QString file = QDir::toNativeSeparators(fault.path);
    return words.contains(QLatin1String("%2")) ? words.arg(file, fault.detail) : words.arg(file);
}

} // namespace

FileFaultMessage fileFaultMessage(Language language, const storage::DatabaseFault &fault,
                                  const FileFaultOutcome &outcome)
{
    QStringList lines{reason(language, fault)};
    if (outcome.showsInitialList)
        lines << pick(kInitialList, language);
    if (!outcome.savesChanges)
        lines << pick(kNotSaved, language);
    return {pick(kTitle, language), lines.join(u'\n')};
}

} // namespace window
