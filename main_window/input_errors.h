// The words for a gear box, pitch, starts or lathe text that cannot start a calculation.
#pragma once

#include "results/number_input.h"
#include "main_window/captions.h"

#include <QString>

#include <optional>

namespace main_window {

struct InputErrorMessage
{
    QString title;
    QString text;
};

// gearPosition is 1 to 24 for a gear box, empty for the pitch.
InputErrorMessage inputErrorMessage(std::optional<int> gearPosition, const QString &boxText,
                                    results::NumberError error);
InputErrorMessage startsErrorMessage(const QString &boxText, results::NumberError error);
// A pitch box's text that is no number and names no standard thread, with the names near it.
InputErrorMessage unknownThreadMessage(const QString &pitchText);
// A lathe stored with a value that it cannot hold, worded by the lathe's own fault.
InputErrorMessage latheErrorMessage(const QString &fault);

} // namespace main_window
