// A popup list that closes on a click or a wheel turn outside it and hands that click or turn on
// to what lies under the pointer, where Qt's popups swallow it.
#pragma once

class QWidget;

namespace window_shared {

// From now on for popup; it keeps the watcher as its child.
void passOnOutsideClicks(QWidget &popup);

} // namespace window_shared
