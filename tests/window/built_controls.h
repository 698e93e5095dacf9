// The main window's controls built from the layout table on a bare window, with a gear-set
// model and the window's readers of them; no gear-set file, no GearsWindow.
#pragma once

#include "main_window/result_grid.h"
#include "main_window/window_inputs.h"
#include "settings/gear_set_model.h"
#include "window_layout/control_factory.h"
#include "window_layout/control_layout.h"

#include <QWidget>

namespace windowtest {

// Takes what the grid draws and drops it: the tests read the grid's state.
class SilentGridView : public main_window::GridView
{
public:
    void setScrollMaximum(int) override {}
    void setScrollPosition(int) override {}
    int scrollPosition() const override { return 0; }
    bool pitchIsMetric() const override { return true; }
    void setRowTexts(int, const main_window::RowTexts &) override {}
    void showResultsUpToDate() override {}
};

struct BuiltControls
{
    BuiltControls()
        : controls(window_layout::buildControls(&window, window_layout::controlLayout()).held)
    {
        window.resize(window_layout::toPixels(window_layout::kWindowTwips).size());
    }

    QWidget window;
    window_layout::WindowControls controls;
    settings::GearSetModel model;
    main_window::WindowInputs inputs{model, controls};
    SilentGridView view;
    main_window::ResultGrid grid{view};
};

} // namespace windowtest
