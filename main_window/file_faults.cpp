#include "main_window/file_faults.h"

#include "results/echoed_text.h"

#include <QDir>

namespace window {

namespace {

using Kind = storage::DatabaseFault::Kind;

// %1 is the file, %2 the fault's detail.
Wording wordingOf(Kind kind)
{
    switch (kind) {
    case Kind::NoFile:
        return {"Le fichier %1 n'existe pas.", "The file %1 does not exist."};
    case Kind::CannotCreate:
        return {"Le fichier %1 n'a pas pu être créé (%2).",
                "The file %1 could not be created (%2)."};
    case Kind::NoPermission:
        return {"Le fichier %1 ne peut pas être lu : permission refusée.",
                "The file %1 cannot be read: permission denied."};
    case Kind::BrokenLink:
        return {"Le fichier %1 est un lien symbolique qui ne mène à rien.",
                "The file %1 is a symbolic link that points to nothing."};
    case Kind::FolderInPlace:
        return {"Un dossier se trouve à la place du fichier %1.",
                "There is a folder where the file %1 should be."};
    case Kind::NotAFile:
        return {"À la place du fichier %1 se trouve un tube nommé, un périphérique ou une socket.",
                "There is a named pipe, a device or a socket where the file %1 should be."};
    case Kind::NotADatabase:
        return {"Le fichier %1 n'est pas une base de données SQLite.",
                "The file %1 is not an SQLite database."};
    case Kind::TableMissing:
        return {"Le fichier %1 ne contient pas de table « %2 ».",
                "The file %1 has no table \"%2\"."};
    case Kind::FieldMissing:
        return {"La table « Gears » du fichier %1 n'a pas de champ %2.",
                "The table \"Gears\" of the file %1 has no field %2."};
    case Kind::NoRecord:
        return {"Le jeu d'engrenages manque dans la table « Gears » du fichier %1.",
                "The gear set is missing from the table \"Gears\" of the file %1."};
    case Kind::ReadOnly:
        return {"Le fichier %1 est en lecture seule.", "The file %1 is read-only."};
    case Kind::FolderReadOnly:
        return {"Le dossier du fichier %1 est en lecture seule.",
                "The folder of the file %1 is read-only."};
    case Kind::InterruptedSave:
        return {"Un enregistrement interrompu dans le fichier %1 n'a pas pu être annulé : le "
                "fichier est en lecture seule.",
                "An interrupted save in the file %1 could not be undone: the file is read-only."};
    case Kind::Busy:
        return {"Le fichier %1 est resté verrouillé trop longtemps par un autre programme "
                "(peut-être une seconde copie de celui-ci).",
                "The file %1 stayed locked too long by another program (perhaps a second copy of "
                "this one)."};
    case Kind::DiskFull:
        return {"Le disque du fichier %1 est plein.", "The disk of the file %1 is full."};
    case Kind::FileGone:
        return {"Le fichier %1 a disparu : il a été déplacé ou supprimé pendant que la fenêtre "
                "était ouverte. Ce qui est à l'écran reste tel quel.",
                "The file %1 is gone: it was moved or deleted while the window was open. What is "
                "on screen stays as it is."};
    case Kind::Unreadable:
        return {"Le fichier %1 ne peut pas être lu : %2", "The file %1 cannot be read: %2"};
    case Kind::SaveFailed:
        return {"Une modification n'a pas pu être écrite dans le fichier %1 : %2",
                "A change could not be written to the file %1: %2"};
    }
    return {"", ""};
}

constexpr Wording kInitialList{"La fenêtre montre à la place la liste d'engrenages initiale.",
                               "The window shows the initial gear list instead."};
constexpr Wording kNotSaved{"Aucune modification ne sera enregistrée jusqu'à la fin de la session.",
                            "No change will be saved for the rest of this session."};
constexpr Wording kTitle{"Fichier des jeux d'engrenages", "Gear-set file"};
constexpr Wording kOtherCopy{
    "Une autre fenêtre a modifié ce jeu d'engrenages. La fenêtre montre maintenant ce qui est "
    "enregistré, avec votre dernière modification.",
    "Another window changed this gear set. This window now shows what is stored, with your "
    "latest change."};
constexpr Wording kOtherCopyDeleted{
    "Une autre fenêtre a supprimé ce jeu d'engrenages : votre dernière modification n'a pas pu "
    "être enregistrée. La fenêtre montre maintenant ce qui est enregistré.",
    "Another window deleted this gear set, so your latest change could not be saved. This "
    "window now shows what is stored."};

QString reason(Language language, const storage::DatabaseFault &fault)
{
    const QString words = pick(wordingOf(fault.kind), language);
    // A path or an engine's words may hold a newline, which would split the message.
    const QString file = results::escapedText(QDir::toNativeSeparators(fault.path));
    const QString detail = results::escapedText(fault.detail);
    return words.contains(QLatin1String("%2")) ? words.arg(file, detail) : words.arg(file);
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

DeleteQuestion deleteQuestion(Language language, const QString &position)
{
    constexpr Wording text{"Supprimer le jeu d'engrenages %1 du fichier ? Il ne pourra pas "
                           "être rétabli.",
                           "Delete gear set %1 from the file? It cannot be brought back."};
    return {pick(kTitle, language), pick(text, language).arg(position),
            pick({"Supprimer", "Delete"}, language), pick({"Garder", "Keep"}, language)};
}

FileFaultMessage otherCopyMessage(Language language)
{
    return {pick(kTitle, language), pick(kOtherCopy, language)};
}

FileFaultMessage otherCopyDeletedMessage(Language language)
{
    return {pick(kTitle, language), pick(kOtherCopyDeleted, language)};
}

} // namespace window
