// Threads by name in the pitch box: a name read into its thread and unit at Calculate, the
// line Thread_names that says what was read or which threads use the pitch calculated, and the
// Identify command that names a thread from a measurement.
#pragma once

#include "calculation/result_table.h"
#include "main_window/input_errors.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace threads {
struct Thread;
}
namespace window_layout {
class LayoutZoom;
}

namespace main_window {

class WindowInputs;

struct PitchNameControls
{
    QLineEdit &pitch;
    QRadioButton &metric;
    QRadioButton &perInch;
    QLabel &threadNames;
    QPushButton &identify;
};

class PitchNames : public QObject
{
    Q_OBJECT

public:
    // The identification calculates with the inputs' gears, lathe and lead screw, refuses
    // through refuse, and calculates what it chose through calculate.
    PitchNames(const PitchNameControls &controls, const WindowInputs &inputs,
               const window_layout::LayoutZoom &zoom,
               std::function<void(const InputErrorMessage &)> refuse,
               std::function<void()> calculate, QWidget &window);

    // Before a calculation: the thread the pitch box names, whose unit it chooses; none for a
    // number or a name of no standard thread, which the pitch's reading refuses.
    const threads::Thread *takeName();
    // After one: the name as read, else the threads that use the pitch.
    void calculated(const calculation::Calculation_inputs &inputs);
    void retranslate();

private:
    void pitchTyped();
    void identifyClicked();
    void showLine();

    PitchNameControls m_controls;
    const WindowInputs &m_inputs;
    const window_layout::LayoutZoom &m_zoom;
    std::function<void(const InputErrorMessage &)> m_refuse;
    std::function<void()> m_calculate;
    QWidget &m_window;
    // What the line says: the threads a name read as, else those of the pitch calculated.
    std::vector<const threads::Thread *> m_read;
    std::optional<calculation::Calculation_inputs> m_calculated;
};

} // namespace main_window
