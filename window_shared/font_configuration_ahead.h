// Reads the system's font configuration ahead of the first caption, on a thread of its own.
#pragma once

#include <thread>

namespace window {

// Qt reads the font configuration at its first font, on the window's thread, and has no call to
// read it sooner; called before the QApplication is made, this reads it while the toolkit
// connects to the display. The thread is joined when the returned object goes; where the
// system grants none, Qt reads the configuration itself, as it would without this.
[[nodiscard]] std::jthread readFontConfigurationAhead();
// Called once the QApplication is made, before the first font: a reading still under way is
// waited for rather than done a second time by Qt.
void awaitFontConfiguration(std::jthread &reading);

} // namespace window
