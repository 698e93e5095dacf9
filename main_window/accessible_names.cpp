/*
 * Gives the main window's input boxes and result cells the names that screen readers speak.
 * nameForAssistiveTools goes through the controls and takes each name from the functions above it,
 * which translate at the time of the call. The names set do not follow a later change of language
 * until it is called again.
 */
#include "main_window/accessible_names.h"

#include "results/wording.h"

#include <QLineEdit>

#include <array>

namespace main_window {

namespace {

using results::Wording;

// Indexed by RowBox in gridCellName, so the order here must be that of the enum.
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
    // The row counts from 1: row 3 with the second column reads "Result 3, A".
    return shown(kGridCell).arg(row).arg(shown(kColumns[static_cast<std::size_t>(column)]));
}

void nameForAssistiveTools(const window_layout::WindowControls &controls)
{
    // Indices start at 0 and spoken numbers at 1, hence the added 1 here and for the rows.
    for (std::size_t i = 0; i < controls.Gear_set.size(); ++i)
        controls.Gear_set[i]->setAccessibleName(gearBoxName(static_cast<int>(i) + 1));
    controls.Pitch->setAccessibleName(pitchBoxName());
    controls.Starts->setAccessibleName(startsBoxName());
    for (std::size_t r = 0; r < controls.rows.size(); ++r) {
        for (std::size_t b = 0; b < controls.rows[r].size(); ++b)
            controls.rows[r][b]->setAccessibleName(
                gridCellName(static_cast<int>(r) + 1, static_cast<window_layout::RowBox>(b)));
    }
}

} // namespace main_window
