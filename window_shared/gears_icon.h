// The program's icon, two meshing change gears: one drawing for the window and the desktop.
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPainter>

namespace window_shared {

// The side of the square the drawing is made in; a painter scaled from it draws any size.
inline constexpr int kGearsIconDesignSize = 32;

// The sizes of the pictures the desktop's icon theme gets.
inline const QList<int> kGearsIconSizes = {16, 32, 48, 64, 128, 256};

void paintGearsIcon(QPainter &painter);

// Up to 32 pixels the picture keeps hard edges in the 16 classic colours, so that it stays
// crisp; larger pictures are smoothed.
QImage gearsIconImage(int size = kGearsIconDesignSize);

// The theme's icon of the desktop entry, or else the built-in pictures.
QIcon gearsIcon();

} // namespace window_shared
