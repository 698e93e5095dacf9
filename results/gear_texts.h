// The one reader of gear texts: the window's gear boxes, a stored gear set, gearcalc's --gears.
#pragma once

#include "calculation/result_table.h"
#include "results/number_input.h"

#include <QLocale>
#include <QStringList>

#include <optional>

namespace results {

// The first text that is not a tooth count.
struct GearTextError
{
    int position = 0; // 1 for the first slot
    QString text;
    NumberError error = NumberError::NotANumber;
};

struct GearListConversion
{
    calculation::Gear_list gears{};
    std::optional<GearTextError> error;

    bool ok() const { return !error.has_value(); }
};

// The texts fill the slots from the first, the slots past them stay empty; a caller with more
// texts than slots has to refuse them itself, as only the first kGearSlots are read.
GearListConversion textsToGearList(const QStringList &texts, const QLocale &userLocale = QLocale());

} // namespace results
