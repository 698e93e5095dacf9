// A start timed from outside the process: the program ends as soon as its window is on screen.
#pragma once

class QWidget;

namespace bench {

// Shows window as the program does and runs the event loop until the window's first frame has
// reached the display; then ends the process at once, without tearing anything down.
[[noreturn]] void showUntilFirstFrame(QWidget &window);

} // namespace bench
