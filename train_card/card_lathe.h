// The lathe of the gear set, as the train card judges by it.
#pragma once

#include "train_card/card_texts.h"

#include <QLocale>
#include <QStringList>

namespace train_card {

// The lathe's texts in the order of calculation::Lathe_field. A wrong field of the mount leaves the
// card judging nothing; a wrong length leaves it the default length.
GeometryReading cardGeometry(const QStringList &latheTexts, const QLocale &locale = QLocale());

} // namespace train_card
