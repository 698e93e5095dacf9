#include "main_window/captions.h"

#include <array>

namespace main_window {

namespace {

// Runs of blanks are part of the texts and stay as written.
constexpr auto kCaptionRows = std::to_array<CaptionRow>({
    {"Gears",
     {QT_TRANSLATE_NOOP("gearcalc",
                        "Gears calculation for threading on Mini Metal Lathe     V 1.06")}},
    {"GS", {QT_TRANSLATE_NOOP("gearcalc", "Gears set available")}},
    {"LSP", {QT_TRANSLATE_NOOP("gearcalc", "Lead screw pitch")}},
    {"TTC", {QT_TRANSLATE_NOOP("gearcalc", "Pitch to calculate")}},
    {"RP", {QT_TRANSLATE_NOOP("gearcalc", "real pitch")}},
    {"tpi", {QT_TRANSLATE_NOOP("gearcalc", "16 Tpi")}},
    {"Metr", {QT_TRANSLATE_NOOP("gearcalc", "Metric")}},
    {"Impe", {QT_TRANSLATE_NOOP("gearcalc", "/inch")}},
    {"Pr", {QT_TRANSLATE_NOOP("gearcalc", "ENTER PITCH TO CALCULATE")}},
    {"Calcul", {QT_TRANSLATE_NOOP("gearcalc", "Calculate")}},
    {"Sortir", {QT_TRANSLATE_NOOP("gearcalc", "Exit")}},
    {"Label2_2", {QT_TRANSLATE_NOOP("gearcalc", "Made with C++ and Qt")}},
    {"Label2_3",
     {QT_TRANSLATE_NOOP(
         "gearcalc",
         "If you find an error or want to suggest an improvement, please send me an E-mail with an "
         "example of the error or explanation of your suggestion.")}},
    {"Label2_4",
     {QT_TRANSLATE_NOOP("gearcalc", "If you find some langage mistake, please forgive me. I don't "
                                    "speak english very well. Thank "
                                    "you                                         Orvan")}},
    {"Mod_gear", {QT_TRANSLATE_NOOP("gearcalc", "Modify list of gears")}},
    {"Mod_fin", {QT_TRANSLATE_NOOP("gearcalc", "End modification")}},
    {"Set_add", {QT_TRANSLATE_NOOP("gearcalc", "Copy this set")}},
    {"Set_delete", {QT_TRANSLATE_NOOP("gearcalc", "Delete this set")}},
    {"Label3", {QT_TRANSLATE_NOOP("gearcalc", "If B=0 and C=0 then B can be any gear")}},
    {"lang", {}}, // the language choice, "1" or "2", not a caption
    {"Avert",
     {QT_TRANSLATE_NOOP(
         "gearcalc",
         "WARNING!!! This software is to be used at your own risk. No accuracy is stated nor is "
         "implied. If you are not agree with this statement, click on EXIT now.")}},
    {"Label4",
     {QT_TRANSLATE_NOOP("gearcalc", "NOTE:                          Some gears sets giving in the "
                                    "result area may be unusable on "
                                    "your lathe. This program can be used to calculate gears for a "
                                    "wide range of lathes and also "
                                    "a wide range of gears set.")}},
    {"Label2_1", {QT_TRANSLATE_NOOP("gearcalc", "README : Reporting a fault")}},
    {"No_result", {QT_TRANSLATE_NOOP("gearcalc", "No gear train within ±0.5 %")}},
    {"Chart", {QT_TRANSLATE_NOOP("gearcalc", "Threading chart")}},
    {"Starts_caption", {QT_TRANSLATE_NOOP("gearcalc", "Starts")}},
    {"Lathe_edit", {QT_TRANSLATE_NOOP("gearcalc", "Lathe…")}},
});

} // namespace

std::span<const CaptionRow> captionRows()
{
    return kCaptionRows;
}

} // namespace main_window
