/*
 * Keeps the main window's captions as one table of target and text pairs and writes them to the
 * window in a single pass. The table holds pointers to members of WindowControls rather than
 * widgets, so it can be built at compile time and applied to whichever controls showCaptions is
 * given. QT_TRANSLATE_NOOP just marks the literals for translation; the wording is looked up when
 * showCaptions runs. Row order matters, because one row sets no text and calls back to choose the
 * language in its turn.
 */
#include "main_window/captions.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <array>

namespace main_window {

namespace {

using Held = window_layout::WindowControls;

// Runs of blanks are part of the texts and stay as written.
constexpr auto kCaptionRows = std::to_array<CaptionRow>({
    {WindowTitle{},
     {QT_TRANSLATE_NOOP("gearcalc",
                        "Gears calculation for threading on Mini Metal Lathe     V 1.06")}},
    {&Held::GS, {QT_TRANSLATE_NOOP("gearcalc", "Gears set available")}},
    {&Held::LSP, {QT_TRANSLATE_NOOP("gearcalc", "Lead screw pitch")}},
    {&Held::TTC, {QT_TRANSLATE_NOOP("gearcalc", "Pitch to calculate")}},
    {&Held::RP, {QT_TRANSLATE_NOOP("gearcalc", "real pitch")}},
    {&Held::tpi, {QT_TRANSLATE_NOOP("gearcalc", "16 Tpi")}},
    {&Held::Metr, {QT_TRANSLATE_NOOP("gearcalc", "Metric")}},
    {&Held::Impe, {QT_TRANSLATE_NOOP("gearcalc", "/inch")}},
    {&Held::Pr, {QT_TRANSLATE_NOOP("gearcalc", "ENTER PITCH TO CALCULATE")}},
    {&Held::Calcul, {QT_TRANSLATE_NOOP("gearcalc", "Calculate")}},
    {&Held::Sortir, {QT_TRANSLATE_NOOP("gearcalc", "Exit")}},
    {&Held::Label2_2, {QT_TRANSLATE_NOOP("gearcalc", "Made with C++ and Qt")}},
    {&Held::Label2_3,
     {QT_TRANSLATE_NOOP(
         "gearcalc",
         "If you find an error or want to suggest an improvement, please send me an E-mail with an "
         "example of the error or explanation of your suggestion.")}},
    {&Held::Label2_4,
     {QT_TRANSLATE_NOOP("gearcalc", "If you find some langage mistake, please forgive me. I don't "
                                    "speak english very well. Thank "
                                    "you                                         Orvan")}},
    {&Held::Mod_gear, {QT_TRANSLATE_NOOP("gearcalc", "Modify list of gears")}},
    {&Held::Mod_fin, {QT_TRANSLATE_NOOP("gearcalc", "End modification")}},
    {&Held::Set_add, {QT_TRANSLATE_NOOP("gearcalc", "Copy this set")}},
    {&Held::Set_delete, {QT_TRANSLATE_NOOP("gearcalc", "Delete this set")}},
    {&Held::Label3, {QT_TRANSLATE_NOOP("gearcalc", "If B=0 and C=0 then B can be any gear")}},
    {LanguageChoice{}, {}},
    {&Held::Avert,
     {QT_TRANSLATE_NOOP(
         "gearcalc",
         "WARNING!!! This software is to be used at your own risk. No accuracy is stated nor is "
         "implied. If you are not agree with this statement, click on EXIT now.")}},
    {&Held::Label4,
     {QT_TRANSLATE_NOOP("gearcalc", "NOTE:                          Some gears sets giving in the "
                                    "result area may be unusable on "
                                    "your lathe. This program can be used to calculate gears for a "
                                    "wide range of lathes and also "
                                    "a wide range of gears set.")}},
    {&Held::Label2_1, {QT_TRANSLATE_NOOP("gearcalc", "README : Reporting a fault")}},
    {&Held::No_result, {QT_TRANSLATE_NOOP("gearcalc", "No gear train within ±0.5 %")}},
    {&Held::Chart, {QT_TRANSLATE_NOOP("gearcalc", "Threading chart")}},
    {&Held::Starts_caption, {QT_TRANSLATE_NOOP("gearcalc", "Starts")}},
    {&Held::Lathe_edit, {QT_TRANSLATE_NOOP("gearcalc", "Lathe…")}},
    {&Held::Identify, {QT_TRANSLATE_NOOP("gearcalc", "Identify…")}},
});

} // namespace

// The span points into a table with static storage, so callers may keep it after the call.
std::span<const CaptionRow> captionRows()
{
    return kCaptionRows;
}

namespace {

// Joins several lambdas into one callable for std::visit. The using declaration brings every
// operator() into one overload set; without it, calls would be ambiguous between the bases.
template <typename... Handlers> struct Overloaded : Handlers...
{
    using Handlers::operator()...;
};

} // namespace

// Each control named in the table must already exist, as its pointer is dereferenced unchecked.
// chooseLanguage must hold a callable, since the pass reaches its row every time and calling an
// empty std::function throws.
void showCaptions(QWidget &window, const window_layout::WindowControls &controls,
                  const std::function<void()> &chooseLanguage)
{
    // Table order puts the language choice after Label3 and before Avert, so chooseLanguage runs
    // with the later captions still unwritten.
    for (const CaptionRow &row : captionRows()) {
        // Looked up for the language row too, where the result goes unused.
        const QString text = results::shown(row.text);
        // The last handler is a template that serves both push buttons and radio buttons. A label
        // would match it as well, but overload resolution prefers the non-template QLabel handler,
        // which is how labels get their resizing step. A new kind of target in CaptionTarget needs
        // a handler here that accepts it, or the visit does not compile.
        std::visit(Overloaded{[&](WindowTitle) { window.setWindowTitle(text); },
                              [&](LanguageChoice) { chooseLanguage(); },
                              [&](window_layout::ControlMember<QLabel> label) {
                                  (controls.*label)->setText(text);
                                  // Only labels carrying this dynamic property are fitted to the
                                  // new text; an unset property reads as false, and the label
                                  // keeps its size.
                                  if ((controls.*label)->property("sizeToText").toBool())
                                      (controls.*label)->adjustSize();
                              },
                              [&]<typename Button>(window_layout::ControlMember<Button> button) {
                                  (controls.*button)->setText(text);
                              }},
                   row.control);
    }
}

} // namespace main_window
