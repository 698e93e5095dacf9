// The train card worded in the caption language.
#pragma once

#include "calculation/train_mount.h"
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <optional>

namespace train_card {

// The train a card shows and what it was calculated from.
struct CardSource
{
    calculation::Train train;
    int number = 1; // the train's number in the grid, from 1
    calculation::Gear_list gears{};
    double starts = 1;
    // The thread wanted, in the grid's words: its pitch and the per-inch unit's caption.
    double pitch = 0;
    bool pitchIsMetric = true;
    QString perInch;
};

// The lathe a card judges by.
struct GeometryReading
{
    QString name; // as typed
    calculation::Lathe lathe;
    double lengthMm = calculation::kLeadErrorLengthMm;
    // What is wrong with the lathe's fields of the mount, and with its length.
    std::optional<QString> latheError;
    std::optional<QString> lengthError;
};

// One text a part of the card.
struct CardTexts
{
    QString title;
    QString heading;
    QString gears;
    QString ratio;
    QString stepUp; // empty unless the lead screw turns faster than the spindle
    QString error;
    QString pitch;
    QString index;    // empty for a thread of one start
    QString lathe;    // the geometry given, for the page
    QString gearList; // the list it was judged for, for the page
    QString mount;
    QString threads; // the standard threads of the pitch; empty where none has it
    QString taper;   // how to cut a tapered one among them; empty for none
    QString halfNut; // what to do with the half-nut between passes
};

struct CardPage
{
    CardTexts texts;
    calculation::Train_drawing drawing;
};

// While a box of the mount is wrong, the card judges nothing and lays the gears out in a line.
CardPage cardPage(const CardSource &source, const GeometryReading &geometry);
// The card's title when no train is left to show, and its heading then.
QString cardTitle();
QString noTrainText(int number);
// The name a save suggests, after the gears: train-card-80-60-50-80.pdf.
QString cardFileName(const calculation::Train &train);

} // namespace train_card
