// The layout table fills every control the window holds, each once, with the control its entry
// builds.
#include "window_layout/control_factory.h"
#include "window_layout/control_layout.h"
#include "window_layout/record_navigator.h"
#include "window_layout/shape_widget.h"

#include <QFrame>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

using window_layout::BuiltControl;
using window_layout::WindowControls;

template <typename... Handlers> struct Overloaded : Handlers...
{
    using Handlers::operator()...;
};

// The control that held keeps for the entry; none for an entry the window does not hold.
QWidget *heldFor(const BuiltControl &built, const WindowControls &held)
{
    return std::visit(
        Overloaded{[](std::monostate) -> QWidget * { return nullptr; },

                   [&](BuiltControl::GearBox box) -> QWidget * {
                       return held.Gear_set[static_cast<std::size_t>(box.slot)];
                   },
                   [&](BuiltControl::GridBox box) -> QWidget * {
                       return held.rows[static_cast<std::size_t>(box.row)]
                                       [static_cast<std::size_t>(box.box)];
                   },
                   [&]<typename Widget>(window_layout::ControlMember<Widget> member) -> QWidget * {
                       return static_cast<QWidget *>(held.*member);
                   }},
        built.holder());
}

// Every member is a pointer or an array of them.
constexpr std::size_t kHeldSlots = sizeof(WindowControls) / sizeof(QWidget *);
static_assert(sizeof(WindowControls) % sizeof(QWidget *) == 0);

} // namespace

class WindowControlsTest : public QObject
{
    Q_OBJECT

private slots:
    void eachHeldControlIsTheOneItsEntryBuilds()
    {
        QWidget window;
        const std::vector<window_layout::LayoutEntry> layout = window_layout::controlLayout();
        const window_layout::BuiltControls built = window_layout::buildControls(&window, layout);
        QSet<QWidget *> held;
        for (std::size_t i = 0; i < layout.size(); ++i) {
            if (std::holds_alternative<std::monostate>(layout[i].built.holder()))
                continue;
            QWidget *control = heldFor(layout[i].built, built.held);
            QCOMPARE(control, built.inOrder[i]);
            QCOMPARE(control->objectName(), layout[i].name);
            held.insert(control);
        }
        // Held once each, so that no slot is left empty.
        QCOMPARE(std::size_t(held.size()), kHeldSlots);
        std::array<QWidget *, kHeldSlots> pointers{};
        std::memcpy(pointers.data(), &built.held, sizeof built.held);
        QVERIFY(std::find(pointers.begin(), pointers.end(), nullptr) == pointers.end());
    }
};

QTEST_MAIN(WindowControlsTest)
#include "window_controls_test.moc"
