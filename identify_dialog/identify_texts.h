// A measured thread read from the dialog's boxes, and the list of the threads nearest to it
// worded for the dialog, in the caption language.
#pragma once

#include "chart/identified_trains.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace identify_dialog {

// The columns of the list, in order; plain numbers, as tables index them.
struct IdentifyColumn
{
    enum : int { Thread, Pitch, Difference, A, B, C, D, Deviation, RealPitch, Series, Count };
};

// A length as typed, in mm: a number above 0, in inches where inches is chosen; a unit typed
// after it ("12.7mm", "0.5in", "0.5\"") goes before the choice. None where it reads as no
// such length.
std::optional<double> lengthInMm(const QString &text, bool inches,
                                 const QLocale &userLocale = QLocale());

QString identifyTitle();
QStringList identifyHeadings();
// The length, the count and the diameter's captions, and the unit choice's two items.
QString lengthCaption();
QString countCaption();
QString diameterCaption();
QStringList unitItems();
QString useCaption();
QString closeCaption();

// "Measured: 1.27 mm, 20 TPI", or that no standard thread lies within 2 % of it.
QString measuredLine(double pitchMm, bool anyThread);
QString lengthFault();
QString diameterFault();

// One text a column; a thread without a train says so in the deviation column.
QStringList identifyCells(const chart::IdentifiedTrain &row);

} // namespace identify_dialog
