// A fixed text marked for Qt's translation system: the one caption type of both programs. The
// window puts it into the caption language; gearcalc speaks its source, English.
#pragma once

#include <QtGlobal>

namespace results {

// Written QT_TRANSLATE_NOOP("gearcalc", "...") or, where one English text has two meanings,
// QT_TRANSLATE_NOOP3("gearcalc", "...", "what it is"), so that lupdate finds it.
struct Wording
{
    const char *source = nullptr;
    const char *comment = "";
};

inline constexpr const char *kCaptionContext = "gearcalc";

} // namespace results
