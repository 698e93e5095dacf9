/*
 * Composes the French and English messages about the gear-set file and the preferences. Each text
 * is a pair from which pick takes one by language before its placeholders are filled. A fault
 * message grows line by line: the reason first, then a sentence for each consequence that applies.
 * The functions keep no state and only return texts; showing them is left to the caller.
 */
#include "window/file_faults.h"

#include "results/echoed_text.h"
#include "results/file_fault_words.h"

#include <QDir>

namespace window {

namespace {

// %1 is the file, %2 the reason.
constexpr Wording kFileReason{"Fichier %1 : %2.", "File %1: %2."};
constexpr Wording kStaysOnScreen{"Ce qui est à l'écran reste tel quel.",
                                 "What is on screen stays as it is."};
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
    // A path may hold a newline, which would split the message.
    const QString file = results::escapedText(QDir::toNativeSeparators(fault.path));
    // Both arguments go in with a single arg call, so a file name that contains %2 is not taken
    // for the second placeholder.
    return pick(kFileReason, language)
        .arg(file, results::fileFaultReason(pick(results::fileFaultWording(fault.kind), language),
                                            fault));
}

} // namespace

// A FileGone fault with both outcome flags false gives three lines: the reason, kStaysOnScreen and
// kNotSaved.
FileFaultMessage fileFaultMessage(Language language, const storage::DatabaseFault &fault,
                                  const FileFaultOutcome &outcome)
{
    QStringList lines{reason(language, fault)};
    if (fault.kind == storage::DatabaseFault::Kind::FileGone)
        lines << pick(kStaysOnScreen, language);
    if (outcome.showsInitialList)
        lines << pick(kInitialList, language);
    // savesChanges starts out false in FileFaultOutcome, so a caller that sets nothing gets this
    // line as well.
    if (!outcome.savesChanges)
        lines << pick(kNotSaved, language);
    return {pick(kTitle, language), lines.join(u'\n')};
}

DeleteQuestion deleteQuestion(Language language, const QString &position)
{
    constexpr Wording text{"Supprimer le jeu d'engrenages %1 du fichier ? Il ne pourra pas "
                           "être rétabli.",
                           "Delete gear set %1 from the file? It cannot be brought back."};
    // The two answers name the act itself, so they can be understood without reading the question
    // again.
    return {pick(kTitle, language), pick(text, language).arg(position),
            pick({"Supprimer", "Delete"}, language), pick({"Garder", "Keep"}, language)};
}

// Takes no outcome, unlike fileFaultMessage: a preferences fault has one consequence, which is
// always added as the second line.
FileFaultMessage preferencesFaultMessage(Language language, const storage::DatabaseFault &fault)
{
    constexpr Wording title{"Préférences", "Preferences"};
    constexpr Wording notKept{"Les préférences ne seront gardées que jusqu'à la fin de la session.",
                              "The preferences will be kept for this session only."};
    return {pick(title, language), reason(language, fault) + u'\n' + pick(notKept, language)};
}

FileFaultMessage otherCopyMessage(Language language)
{
    return {pick(kTitle, language), pick(kOtherCopy, language)};
}

// Unlike otherCopyMessage, this one reports a lost change, since the stored set it belonged to is
// gone.
FileFaultMessage otherCopyDeletedMessage(Language language)
{
    return {pick(kTitle, language), pick(kOtherCopyDeleted, language)};
}

} // namespace window
