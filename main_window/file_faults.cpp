/*
 * Builds the titles and texts of the messages about the gear-set file and the preferences; opening
 * them is left to the caller. Fault messages share reason(), which names the file and what went
 * wrong, and then add lines for the consequences. Wordings are constants marked for translation
 * and are looked up by shown() on each call, so a message follows the language in force when it is
 * built.
 */
#include "main_window/file_faults.h"

#include "results/wording.h"
#include "window_shared/lathe_words.h"
#include "results/echoed_text.h"
#include "results/file_fault_words.h"

#include <QDir>

namespace main_window {

namespace {

using results::Wording;

// %1 is the file, %2 the reason.
constexpr Wording kFileReason{QT_TRANSLATE_NOOP("gearcalc", "File %1: %2.")};
constexpr Wording kStaysOnScreen{
    QT_TRANSLATE_NOOP("gearcalc", "What is on screen stays as it is.")};
constexpr Wording kInitialList{
    QT_TRANSLATE_NOOP("gearcalc", "The window shows the initial gear list instead.")};
constexpr Wording kNotSaved{
    QT_TRANSLATE_NOOP("gearcalc", "No change will be saved for the rest of this session.")};
constexpr Wording kTitle{QT_TRANSLATE_NOOP("gearcalc", "Gear-set file")};
constexpr Wording kPreferencesTitle{QT_TRANSLATE_NOOP("gearcalc", "Preferences")};
constexpr Wording kOtherCopy{QT_TRANSLATE_NOOP(
    "gearcalc",
    "Another window changed this gear set. This window now shows what is stored, with your "
    "latest change.")};
constexpr Wording kOtherCopyDeleted{QT_TRANSLATE_NOOP(
    "gearcalc",
    "Another window deleted this gear set, so your latest change could not be saved. This "
    "window now shows what is stored.")};

QString reason(const storage::DatabaseFault &fault)
{
    // A path may hold a newline, which would split the message.
    const QString file = results::escapedText(QDir::toNativeSeparators(fault.path));
    // Both values go into one arg() call, which replaces the markers in a single pass. With
    // chained calls, a path containing %2 would be filled with the reason.
    return shown(kFileReason)
        .arg(file, results::fileFaultReason(shown(results::fileFaultWording(fault.kind)), fault));
}

} // namespace

// One line per fact, in fixed order. For a FileGone fault with showsInitialList and savesChanges
// both false, the text has three lines: the reason, that the screen stays as it is, and that no
// change will be saved.
FileFaultMessage fileFaultMessage(const storage::DatabaseFault &fault,
                                  const FileFaultOutcome &outcome)
{
    QStringList lines{reason(fault)};
    if (fault.kind == storage::DatabaseFault::Kind::FileGone)
        lines << shown(kStaysOnScreen);
    if (outcome.showsInitialList)
        lines << shown(kInitialList);
    // A default FileFaultOutcome has savesChanges false, so a caller must set it to leave this
    // line out.
    if (!outcome.savesChanges)
        lines << shown(kNotSaved);
    return {shown(kTitle), lines.join(u'\n')};
}

// position goes into the text as given, so "2 / 3" reads as gear set 2 / 3.
DeleteQuestion deleteQuestion(const QString &position)
{
    constexpr Wording text{QT_TRANSLATE_NOOP(
        "gearcalc", "Delete gear set %1 from the file? It cannot be brought back.")};
    return {shown(kTitle), shown(text).arg(position),
            shown(Wording{QT_TRANSLATE_NOOP("gearcalc", "Delete")}),
            shown(Wording{QT_TRANSLATE_NOOP("gearcalc", "Keep")})};
}

// Takes no outcome, because the consequence is the same for every preferences fault.
FileFaultMessage preferencesFaultMessage(const storage::DatabaseFault &fault)
{
    constexpr Wording notKept{
        QT_TRANSLATE_NOOP("gearcalc", "The preferences will be kept for this session only.")};
    return {shown(kPreferencesTitle), reason(fault) + u'\n' + shown(notKept)};
}

// Gives one line per refused value and a single closing line on how the leftovers go away. An
// empty list would still produce that closing line, so call it with at least one value.
FileFaultMessage cardValuesLeftMessage(const std::vector<settings::RefusedCardValue> &refused)
{
    // %1 is the key, %2 what is wrong with its value.
    constexpr Wording left{QT_TRANSLATE_NOOP(
        "gearcalc",
        "%1 was not moved into the lathe of this gear set, and stays in the preferences. %2")};
    constexpr Wording until{QT_TRANSLATE_NOOP(
        "gearcalc",
        "Once the lathe's own box holds a value, the preferences drop theirs at the next start.")};
    QStringList lines;
    for (const settings::RefusedCardValue &value : refused) {
        // A reversed slot is a fault between two values, so its wording needs both ends; other
        // errors concern one field and quote its trimmed text.
        const QString why =
            value.error == results::LatheTextError::SlotReversed
                ? window_shared::slotReversedFault(value.slotMin, value.slotMax)
                : window_shared::latheTextFault(value.field, value.text.trimmed(), value.error);
        lines << shown(left).arg(settings::preferenceKey(value.preference), why);
    }
    lines << shown(until);
    return {shown(kPreferencesTitle), lines.join(u'\n')};
}

FileFaultMessage otherCopyMessage()
{
    return {shown(kTitle), shown(kOtherCopy)};
}

FileFaultMessage otherCopyDeletedMessage()
{
    return {shown(kTitle), shown(kOtherCopyDeleted)};
}

} // namespace main_window
