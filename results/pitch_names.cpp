/*
 * Decides whether a pitch text is a number or a thread's name, and builds the lines that answer
 * it. readPitchText asks textToNumber first and turns to the thread names only when that finds no
 * number. The lines come from the translatable patterns at the top, filled in by the small helpers
 * for a thread's name, pitch and series. Threads are passed as pointers that are read without a
 * null check and not kept.
 */
#include "results/pitch_names.h"

#include "results/echoed_text.h"
#include "results/number_format.h"
#include "results/number_input.h"
#include "results/thread_lead.h"
#include "results/wording.h"

#include <QStringList>

namespace results {

namespace {

// The places are numbered so that a translation may reorder them: name, pitch, series.
constexpr Wording kReading{QT_TRANSLATE_NOOP("gearcalc", "%1: %2, %3")};
constexpr Wording kAlso{QT_TRANSLATE_NOOP("gearcalc", "; also %1")};
constexpr Wording kNotStandard{QT_TRANSLATE_NOOP("gearcalc", "%1 is not a standard thread; %2?")};
constexpr Wording kNeither{
    QT_TRANSLATE_NOOP("gearcalc", "%1 is neither a number nor a standard thread.")};
constexpr Wording kOr{QT_TRANSLATE_NOOP("gearcalc", "%1 or %2")};
constexpr Wording kPitchThreads{QT_TRANSLATE_NOOP("gearcalc", "%1: %2")};
// "M6, M8 or M5"
QString eitherOf(const std::vector<const threads::Thread *> &threads)
{
    QStringList names;
    for (const threads::Thread *t : threads)
        names << threadName(*t);
    // Returns a single name without "or", and an empty text for no names, before takeLast could
    // meet an empty list.
    if (names.size() < 2)
        return names.join(QString());
    const QString last = names.takeLast();
    return shown(kOr).arg(names.join(QStringLiteral(", ")), last);
}

} // namespace

PitchText readPitchText(const QString &text, const QLocale &userLocale)
{
    const NumberConversion number = textToNumber(text, userLocale);
    // Only NotANumber leads to the names. A text such as "1e999" also gives isNumber true, so the
    // flag does not promise a usable value.
    if (number.error != NumberError::NotANumber)
        return {true, {}};
    return {false, threads::Read_thread_name(text.toStdString())};
}

QString threadName(const threads::Thread &thread)
{
    return QString::fromUtf8(thread.name);
}

QString seriesName(const threads::Thread &thread)
{
    return shown(Wording{threads::Describe(thread.series).name});
}

QString threadPitch(const threads::Thread &thread)
{
    return pitchInWords(formatNumber(thread.pitch), threads::Pitch_is_metric(thread));
}

QString threadReadingText(const std::vector<const threads::Thread *> &threads)
{
    if (threads.empty())
        return {};
    // Only the first thread is shown with its pitch; the others, from index 1 on, add just name
    // and series.
    const threads::Thread &first = *threads.front();
    QString text = shown(kReading).arg(threadName(first), threadPitch(first), seriesName(first));
    QStringList others;
    for (std::size_t i = 1; i < threads.size(); ++i)
        others << QStringLiteral("%1 (%2)").arg(threadName(*threads[i]), seriesName(*threads[i]));
    if (!others.isEmpty())
        text += shown(kAlso).arg(others.join(QStringLiteral(", ")));
    return text;
}

QString unknownThreadText(const QString &typed,
                          const std::vector<const threads::Thread *> &nearNames)
{
    const QString echoed = echoedText(typed.trimmed());
    if (nearNames.empty())
        return shown(kNeither).arg(echoed);
    // Both texts go into one arg call, so a "%2" within the echoed text is not taken for a place
    // to fill.
    return shown(kNotStandard).arg(echoed, eitherOf(nearNames));
}

QString pitchThreadsText(double pitch, bool pitchIsMetric, std::size_t maxCharacters)
{
    const std::vector<const threads::Thread *> named =
        threads::Threads_of_pitch(pitch, pitchIsMetric);
    if (named.empty())
        return {};
    // The limit applies to the joined names alone; the pitch in front of them is not counted.
    return shown(kPitchThreads)
        .arg(pitchInWords(formatNumber(pitch), pitchIsMetric),
             QString::fromStdString(threads::Joined_names(named, maxCharacters)));
}

} // namespace results
