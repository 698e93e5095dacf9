/*
 * Reads gear texts slot by slot through textToToothCount, which turns a blank text into 0.
 */
#include "results/gear_texts.h"

#include <algorithm>

namespace results {

GearListConversion textsToGearList(const QStringList &texts, const QLocale &userLocale)
{
    GearListConversion list;
    const qsizetype count = std::min(texts.size(), static_cast<qsizetype>(calculation::kGearSlots));
    for (qsizetype i = 0; i < count; ++i) {
        const NumberConversion teeth = textToToothCount(texts[i], userLocale);
        if (!teeth.ok()) {
            // Reading stops here: the slots before the faulty one are filled, the rest stay empty.
            // Index 2 is reported as position 3.
            list.error = GearTextError{static_cast<int>(i) + 1, texts[i], *teeth.error};
            return list;
        }
        list.gears[static_cast<std::size_t>(i)] = teeth.value;
    }
    return list;
}

} // namespace results
