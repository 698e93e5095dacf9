// The train card painted: its drawing of the gears on a widget, and its printed page.
#pragma once

#include "train_card/card_texts.h"
#include "train_card/drawing_layout.h"

#include <vector>

class QPainter;
class QRectF;

namespace train_card {

// The spindle, the stud where the drawing has one, and the lead screw, named.
std::vector<ShaftName> shaftNames(const calculation::Train_drawing &drawing);

// The gears as pitch circles with their letters and counts, and the shafts, fitted into area.
void paintTrainDrawing(QPainter &painter, const QRectF &area,
                       const calculation::Train_drawing &drawing);

// One page: the title, which names the thread and the train, and every figure in large type
// above the drawing.
void paintCardPage(QPainter &painter, const QRectF &page, const CardTexts &texts,
                   const calculation::Train_drawing &drawing);

} // namespace train_card
