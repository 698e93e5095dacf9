/*
 * Tells which idler a row's short form needs, trying in order: no short form, no lathe distance,
 * then Choose_idler's pick or NoneFits.
 */
#include "chart/row_idler.h"

#include "calculation/train_mount.h"

namespace chart {

RowIdler rowIdler(const ChartRow &row, const calculation::Gear_list &gears,
                  const calculation::Lathe &lathe)
{
    if (!row.best || !calculation::Is_short_form(*row.best))
        return {};
    if (!lathe.distance)
        return {IdlerKind::AnyGear};
    const std::optional<double> chosen = calculation::Choose_idler(*row.best, gears, lathe);
    return chosen ? RowIdler{IdlerKind::Chosen, *chosen} : RowIdler{IdlerKind::NoneFits};
}

} // namespace chart
