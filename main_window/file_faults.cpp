#include "main_window/file_faults.h"

#include "window_shared/lathe_words.h"
#include "results/echoed_text.h"
#include "results/file_fault_words.h"

#include <QDir>

namespace window {

namespace {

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

QString reason(Language language, const storage::DatabaseFault &fault)
{
    // A path may hold a newline, which would split the message.
    const QString file = results::escapedText(QDir::toNativeSeparators(fault.path));
    return pick(kFileReason, language)
        .arg(file, results::fileFaultReason(pick(results::fileFaultWording(fault.kind), language),
                                            fault));
}

} // namespace

FileFaultMessage fileFaultMessage(Language language, const storage::DatabaseFault &fault,
                                  const FileFaultOutcome &outcome)
{
    QStringList lines{reason(language, fault)};
    if (fault.kind == storage::DatabaseFault::Kind::FileGone)
        lines << pick(kStaysOnScreen, language);
    if (outcome.showsInitialList)
        lines << pick(kInitialList, language);
    if (!outcome.savesChanges)
        lines << pick(kNotSaved, language);
    return {pick(kTitle, language), lines.join(u'\n')};
}

DeleteQuestion deleteQuestion(Language language, const QString &position)
{
    constexpr Wording text{QT_TRANSLATE_NOOP(
        "gearcalc", "Delete gear set %1 from the file? It cannot be brought back.")};
    return {pick(kTitle, language), pick(text, language).arg(position),
            pick({QT_TRANSLATE_NOOP("gearcalc", "Delete")}, language),
            pick({QT_TRANSLATE_NOOP("gearcalc", "Keep")}, language)};
}

FileFaultMessage preferencesFaultMessage(Language language, const storage::DatabaseFault &fault)
{
    constexpr Wording notKept{
        QT_TRANSLATE_NOOP("gearcalc", "The preferences will be kept for this session only.")};
    return {pick(kPreferencesTitle, language),
            reason(language, fault) + u'\n' + pick(notKept, language)};
}

FileFaultMessage cardValuesLeftMessage(Language language,
                                       const std::vector<settings::RefusedCardValue> &refused)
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
        const QString why =
            value.error == results::LatheTextError::SlotReversed
                ? slotReversedFault(value.slotMin, value.slotMax, language)
                : latheTextFault(value.field, value.text.trimmed(), value.error, language);
        lines << pick(left, language).arg(settings::preferenceKey(value.preference), why);
    }
    lines << pick(until, language);
    return {pick(kPreferencesTitle, language), lines.join(u'\n')};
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
