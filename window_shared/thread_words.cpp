/*
 * Words the standard threads of a pitch, their taper settings and the half-nut's rule for display.
 * The thread functions each look the pitch up through threads::Threads_of_pitch and shorten, join
 * or group what it finds. halfNutText and halfNutCell share one decision in halfNutWords and
 * differ only in the set of wordings they hand it, while halfNutMarks gives the bare number.
 * Nothing is kept between calls, so a text has to be asked for again after the caption language
 * changes.
 */
#include "window_shared/thread_words.h"

#include "calculation/half_nut.h"
#include "results/number_format.h"
#include "results/wording.h"
#include "threads/thread_names.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <string_view>
#include <tuple>
#include <vector>

namespace window_shared {

namespace {

using results::Wording;

constexpr Wording kTaperLine{QT_TRANSLATE_NOOP("gearcalc", "%1: %2")};
// Of the tapers a pitch's threads have, one names as many of its threads as a line takes.
constexpr std::size_t kTaperNamesCharacters = 30;

constexpr Wording kAnyMark{QT_TRANSLATE_NOOP(
    "gearcalc", "Half-nut: it may be opened between passes and closed again on any mark of the "
                "threading dial.")};
constexpr Wording kEveryKthMark{QT_TRANSLATE_NOOP(
    "gearcalc", "Half-nut: it may be opened between passes and closed again once every %1 marks "
                "of the threading dial, counted from the mark it was first closed on.")};
constexpr Wording kSameMark{QT_TRANSLATE_NOOP(
    "gearcalc", "Half-nut: it may be opened between passes and closed again only on the mark of "
                "the threading dial it was first closed on, once every %1 marks.")};
constexpr Wording kStaysClosed{QT_TRANSLATE_NOOP(
    "gearcalc", "Half-nut: keep it closed from the first pass to the last, as no mark of the "
                "threading dial brings the tool back into its groove; bring the carriage back by "
                "running the spindle in reverse.")};
constexpr Wording kStaysClosedWithoutDial{QT_TRANSLATE_NOOP(
    "gearcalc", "Half-nut: keep it closed from the first pass to the last, as this train's ratio "
                "holds the factor 127 or is not exact; bring the carriage back by running the "
                "spindle in reverse.")};
constexpr Wording kDialServes{QT_TRANSLATE_NOOP(
    "gearcalc", "Half-nut: some marks of a threading dial would let it be opened between passes; "
                "enter the dial's teeth and marks in the lathe dialog to know which.")};

constexpr Wording kAnyMarkCell{QT_TRANSLATE_NOOP("gearcalc", "any mark")};
constexpr Wording kEveryKthMarkCell{QT_TRANSLATE_NOOP("gearcalc", "every %1 marks")};
constexpr Wording kStaysClosedCell{QT_TRANSLATE_NOOP("gearcalc", "keep closed")};
constexpr Wording kDialServesCell{QT_TRANSLATE_NOOP("gearcalc", "a dial would serve")};

// What the half-nut may do, in the sentence's words or in the cell's.
struct Half_nut_words
{
    // Callers fill this by position, and all members have one type, so a changed order would
    // compile and swap the meanings.
    Wording anyMark, everyKthMark, sameMark, staysClosed, staysClosedWithoutDial, dialServes;
};

// Picks one wording from the set: without a dial, by the train alone; with one, by the number of
// marks to wait. The wait is put in only for the last two cases, whose texts hold a %1.
QString halfNutWords(const calculation::Train &train,
                     const std::optional<calculation::Threading_dial> &dial,
                     const Half_nut_words &words)
{
    if (!dial) {
        const bool closed =
            calculation::Half_nut_rule(train) == calculation::Half_nut_without_dial::StaysClosed;
        return shown(closed ? words.staysClosedWithoutDial : words.dialServes);
    }
    // No value means that no mark of this dial will do, which is not the same as having no dial.
    const std::optional<int> marks = calculation::Dial_marks_to_wait(train, *dial);
    if (!marks)
        return shown(words.staysClosed);
    // Tested before the comparison with the dial's marks, so a dial with a single mark reads "any
    // mark" rather than "the same mark".
    if (*marks == 1)
        return shown(words.anyMark);
    // A wait as long as the whole dial leads back to the first mark. On a dial of 4 marks, a wait
    // of 4 takes sameMark and a wait of 2 takes everyKthMark with 2.
    return shown(*marks == int(dial->marks) ? words.sameMark : words.everyKthMark).arg(*marks);
}

} // namespace

QString shortestThreadName(double pitch, bool pitchIsMetric)
{
    const std::vector<const threads::Thread *> named =
        threads::Threads_of_pitch(pitch, pitchIsMetric);
    // min_element would return the end of an empty list, which must not be dereferenced below.
    if (named.empty())
        return {};
    // Length is counted in UTF-8 bytes, not in characters shown; of equally short names the first
    // in the list wins.
    const auto shortest = std::min_element(named.begin(), named.end(), [](auto *a, auto *b) {
        return std::string_view(a->name).size() < std::string_view(b->name).size();
    });
    // With M8, M10x1.25 and M12x1.25 this gives "M8…"; a pitch with one thread gets its name
    // alone.
    return QString::fromUtf8((*shortest)->name) +
           (named.size() > 1 ? QStringLiteral("…") : QString());
}

QString threadNames(double pitch, bool pitchIsMetric, std::size_t maxCharacters)
{
    return QString::fromStdString(
        threads::Joined_names(threads::Threads_of_pitch(pitch, pitchIsMetric), maxCharacters));
}

QString taperText(double pitch, bool pitchIsMetric)
{
    // Threads share a line only when ratio, degrees and minutes are all equal. The map also sets
    // the order of the lines: by rising oneIn, then by angle; within a line the threads keep the
    // order of the lookup.
    std::map<std::tuple<double, int, int>, std::vector<const threads::Thread *>> byTaper;
    for (const threads::Thread *thread : threads::Threads_of_pitch(pitch, pitchIsMetric)) {
        const threads::Taper_setting taper = threads::Taper_of(*thread);
        // A thread whose oneIn is zero joins no group, so a pitch with no tapered thread leaves
        // the map empty and the text too.
        if (taper.oneIn > 0)
            byTaper[{taper.oneIn, taper.degrees, taper.minutes}].push_back(thread);
    }
    QStringList lines;
    for (const auto &[taper, named] : byTaper) {
        const auto &[oneIn, degrees, minutes] = taper;
        const QString setting = shown(Wording{threads::Taper_wording()})
                                    .arg(results::formatNumber(oneIn))
                                    .arg(degrees)
                                    .arg(minutes);
        // Names and setting go in by one arg call, so neither is searched for place markers of the
        // other.
        lines << shown(kTaperLine)
                     .arg(QString::fromStdString(
                              threads::Joined_names(named, kTaperNamesCharacters)),
                          setting);
    }
    return lines.join(QLatin1Char('\n'));
}

QString halfNutText(const calculation::Train &train,
                    const std::optional<calculation::Threading_dial> &dial)
{
    return halfNutWords(
        train, dial,
        {kAnyMark, kEveryKthMark, kSameMark, kStaysClosed, kStaysClosedWithoutDial, kDialServes});
}

// The cell has fewer wordings than the sentence: a full turn of the dial reads like any other
// wait, so 4 on a dial of 4 marks gives "every 4 marks", and staying closed reads the same with a
// dial or without.
QString halfNutCell(const calculation::Train &train,
                    const std::optional<calculation::Threading_dial> &dial)
{
    return halfNutWords(train, dial,
                        {kAnyMarkCell, kEveryKthMarkCell, kEveryKthMarkCell, kStaysClosedCell,
                         kStaysClosedCell, kDialServesCell});
}

QString halfNutMarks(const calculation::Train &train, const calculation::Threading_dial &dial)
{
    // The same count that halfNutWords decides by, so the number agrees with the sentence and the
    // cell for the same train and dial.
    const std::optional<int> marks = calculation::Dial_marks_to_wait(train, dial);
    return marks ? QString::number(*marks) : QStringLiteral("—");
}

} // namespace window_shared
