/*
 * Links the radio buttons with the labels that hold the stored choices, in both directions. A
 * click writes its text into the label and reports it to the binding; at start-up the label's
 * number selects the button. The second does not set off the first, because setChecked() emits no
 * clicked signal.
 */
#include "settings/stored_choices.h"

#include "results/number_input.h"
#include "settings/record_binding.h"

#include <QLabel>
#include <QRadioButton>

#include <array>

namespace settings {
namespace {

// Member pointers rather than widgets, so that the table can be constant and serve whichever
// controls are passed in.
struct ChoiceClick
{
    QRadioButton *ChoiceControls::*button;
    QLabel *ChoiceControls::*label;
    const char *text;
};

constexpr std::array<ChoiceClick, 4> kClicks{{
    {&ChoiceControls::Metr, &ChoiceControls::FILET_CHOIX, "1"},
    {&ChoiceControls::Impe, &ChoiceControls::FILET_CHOIX, "2"},
    {&ChoiceControls::mm, &ChoiceControls::LSP_CHOIX, "1"},
    {&ChoiceControls::tpi, &ChoiceControls::LSP_CHOIX, "2"},
}};

// Compares numbers, not spellings, so "2.0" matches 2; a text that is no number matches nothing.
bool readsAs(const QLabel *label, double value)
{
    const results::NumberConversion number = results::textToNumber(label->text());
    return number.ok() && number.value == value;
}

} // namespace

void connectChoiceButtons(const ChoiceControls &controls, RecordBinding *binding)
{
    for (const ChoiceClick &click : kClicks) {
        QLabel *label = controls.*click.label;
        const QString text = QString::fromLatin1(click.text);
        QObject::connect(controls.*click.button, &QRadioButton::clicked, binding,
                         [label, text, binding] {
                             // The label has to hold the new text before the binding is told of
                             // it.
                             label->setText(text);
                             binding->boundLabelWritten(label);
                         });
    }
}

void Apply_stored_choices(const ChoiceControls &controls,
                          const std::function<void()> &Set_french_captions,
                          const std::function<void()> &Set_english_captions)
{
    struct Test
    {
        QLabel *label;
        double value;
        // Null for the unit and the lead screw, which change no captions. The pointers refer to
        // the caller's functions, so the table must not outlive this call.
        const std::function<void()> *captions;
        QRadioButton *button;
    };
    const std::array<Test, 6> tests{{
        {controls.lang, 1, &Set_french_captions, controls.Option5},
        {controls.lang, 2, &Set_english_captions, controls.Option6},
        {controls.FILET_CHOIX, 1, nullptr, controls.Metr},
        {controls.FILET_CHOIX, 2, nullptr, controls.Impe},
        {controls.LSP_CHOIX, 1, nullptr, controls.mm},
        {controls.LSP_CHOIX, 2, nullptr, controls.tpi},
    }};
    // Each label is tested against 1 and then 2, so at most one button of a pair is selected; a
    // label reading 3 selects neither.
    for (const Test &test : tests) {
        if (!readsAs(test.label, test.value))
            continue;
        if (test.captions)
            (*test.captions)();
        test.button->setChecked(true);
    }
}

} // namespace settings
