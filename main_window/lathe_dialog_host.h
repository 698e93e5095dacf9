// The main window's one lathe dialog, built at its first opening, opened above the main window
// or the train card and following the set on view.
#pragma once

#include "window_layout/window_controls.h"

#include <QObject>

class QWidget;

namespace lathe_dialog {
class LatheDialog;
}
namespace settings {
class GearSetModel;
class RecordBinding;
} // namespace settings
namespace window_layout {
class LayoutZoom;
}

namespace main_window {

class LatheDialogHost : public QObject
{
public:
    LatheDialogHost(QWidget &window, settings::GearSetModel &model,
                    settings::RecordBinding &binding, const window_layout::WindowControls &controls,
                    const window_layout::LayoutZoom &zoom);

    // Above the window it was asked from: a window manager keeps a window above the one it is
    // transient for, and the card, a tool window, above the main window's other windows.
    void open(QWidget &above);

private:
    void makeDialog();
    // For a lathe preset's gears: a copy of the set on view, shown; whether it is.
    bool addSetCopy();

    QWidget &m_window;
    settings::GearSetModel &m_model;
    settings::RecordBinding &m_binding;
    const window_layout::WindowControls &m_controls;
    const window_layout::LayoutZoom &m_zoom;
    lathe_dialog::LatheDialog *m_dialog = nullptr;
};

} // namespace main_window
