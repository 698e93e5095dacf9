/*
 * Reads the lathe's texts through results::readLathe and sorts a failure by its field into a
 * length error or a lathe error, one of the two at most.
 */
#include "train_card/card_lathe.h"

#include "window_shared/lathe_words.h"
#include "results/lathe_input.h"

namespace train_card {

GeometryReading cardGeometry(const QStringList &latheTexts, const QLocale &locale)
{
    // The lead screw is the grid's business, not the mount's.
    QStringList mountTexts = latheTexts;
    // The size check lets a list too short to hold a lead screw pass untouched.
    if (mountTexts.size() > int(calculation::Lathe_field::LeadScrew))
        mountTexts[int(calculation::Lathe_field::LeadScrew)].clear();
    const results::LatheReading reading = results::readLathe(mountTexts, locale);
    GeometryReading geometry;
    geometry.name = reading.name;
    geometry.lathe = reading.lathe;
    if (!reading.error) {
        // Set only on success; otherwise the default length stays.
        geometry.lengthMm = reading.lathe.lengthMm;
        return geometry;
    }
    const QString fault = window_shared::latheFault(reading, mountTexts);
    if (reading.faultyField == calculation::Lathe_field::Length)
        geometry.lengthError = fault;
    else
        geometry.latheError = fault;
    return geometry;
}

} // namespace train_card
