#include "main_window/accessible_names.h"

#include "results/wording.h"

#include <array>

namespace main_window {

namespace {

using results::Wording;

constexpr std::array<Wording, window_layout::kRowBoxes> kColumns = {{
    {QT_TRANSLATE_NOOP("gearcalc", "number")},
    {QT_TRANSLATE_NOOP("gearcalc", "A")},
    {QT_TRANSLATE_NOOP("gearcalc", "B")},
    {QT_TRANSLATE_NOOP("gearcalc", "C")},
    {QT_TRANSLATE_NOOP("gearcalc", "D")},
    {QT_TRANSLATE_NOOP("gearcalc", "deviation in %")},
    QT_TRANSLATE_NOOP3("gearcalc", "real pitch", "a grid column, as assistive tools read it"),
}};

constexpr Wording kGearBox{QT_TRANSLATE_NOOP("gearcalc", "Gear %1")};
constexpr Wording kPitchBox{QT_TRANSLATE_NOOP("gearcalc", "Pitch")};
constexpr Wording kStartsBox{QT_TRANSLATE_NOOP("gearcalc", "Number of starts")};
constexpr Wording kGridCell{QT_TRANSLATE_NOOP("gearcalc", "Result %1, %2")};

} // namespace

QString gearBoxName(int position)
{
    return shown(kGearBox).arg(position);
}

QString pitchBoxName()
{
    return shown(kPitchBox);
}

QString startsBoxName()
{
    return shown(kStartsBox);
}

QString gridCellName(int row, window_layout::RowBox column)
{
    return shown(kGridCell).arg(row).arg(shown(kColumns[static_cast<std::size_t>(column)]));
}

} // namespace main_window
