// The pitch box's text read as a number or as a thread's name, and the words of the line that
// says what it read and which threads use a pitch.
#pragma once

#include "threads/thread_names.h"

#include <QLocale>
#include <QString>

#include <cstddef>
#include <vector>

namespace results {

struct PitchText
{
    // A text that reads as a number, or that is refused as one is, is never looked up.
    bool isNumber = false;
    threads::Name_reading name; // where it is no number
};

PitchText readPitchText(const QString &text, const QLocale &userLocale = QLocale());

// "M8" as the catalogue writes it.
QString threadName(const threads::Thread &thread);
// "ISO metric coarse", in the caption language.
QString seriesName(const threads::Thread &thread);
// "1.25 mm" or "20 tpi": the thread's pitch in its own unit.
QString threadPitch(const threads::Thread &thread);

// "M8: 1.25 mm, ISO metric coarse"; a name that means several threads goes on with the
// others, "; also R 1/2 (BSP taper)".
QString threadReadingText(const std::vector<const threads::Thread *> &threads);
// "M7 is not a standard thread; M6, M8 or M5?", or, with no near name, that it is neither.
QString unknownThreadText(const QString &typed,
                          const std::vector<const threads::Thread *> &nearNames);
// "1.25 mm: M8, M10x1.25, M12x1.25", the names cut with "…" past maxCharacters; empty where
// no standard thread has the pitch.
QString pitchThreadsText(double pitch, bool pitchIsMetric, std::size_t maxCharacters);

} // namespace results
