/*
 * Carries choices between radio buttons and the gear-set model, which holds them as "1" or "2". A
 * click on a unit or lead-screw button looks up its choice and text in a table and writes them to
 * the model. At start-up the way is reversed: each stored choice is tested against both its
 * values, and the match checks its button, after calling the caption function where the choice is
 * the language.
 */
#include "main_window/stored_choices.h"

#include "settings/gear_set_model.h"
#include "settings/set_lathe.h"

#include <QRadioButton>

#include <array>

namespace main_window {
namespace {

struct ChoiceClick
{
    QRadioButton *ChoiceControls::*button;
    settings::Choice choice;
    const char *text;
};

constexpr std::array<ChoiceClick, 4> kClicks{{
    {&ChoiceControls::Metr, settings::Choice::Unit, "1"},
    {&ChoiceControls::Impe, settings::Choice::Unit, "2"},
    {&ChoiceControls::mm, settings::Choice::LeadScrew, "1"},
    {&ChoiceControls::tpi, settings::Choice::LeadScrew, "2"},
}};

} // namespace

void connectChoiceButtons(const ChoiceControls &controls, settings::GearSetModel *model)
{
    for (const ChoiceClick &click : kClicks) {
        const QString text = QString::fromLatin1(click.text);
        // The model is also the connection's context object, so Qt drops the connection when the
        // model is destroyed and the captured pointer is not used after that.
        QObject::connect(controls.*click.button, &QRadioButton::clicked, model,
                         [model, choice = click.choice, text] {
                             if (choice == settings::Choice::LeadScrew)
                                 settings::chooseOptionLeadScrew(*model, text == u'1');
                             else
                                 model->setChoiceText(choice, text);
                         });
    }
}

void Apply_stored_choices(const settings::GearSetModel &model, const ChoiceControls &controls,
                          const std::function<void()> &Set_french_captions,
                          const std::function<void()> &Set_english_captions)
{
    struct Test
    {
        settings::Choice choice;
        double value;
        // Points to the caller's function, so it is valid only during the call; null where the
        // choice has no captions.
        const std::function<void()> *captions;
        QRadioButton *button;
    };
    const std::array<Test, 6> tests{{
        {settings::Choice::Language, 1, &Set_french_captions, controls.Option5},
        {settings::Choice::Language, 2, &Set_english_captions, controls.Option6},
        {settings::Choice::Unit, 1, nullptr, controls.Metr},
        {settings::Choice::Unit, 2, nullptr, controls.Impe},
        {settings::Choice::LeadScrew, 1, nullptr, controls.mm},
        {settings::Choice::LeadScrew, 2, nullptr, controls.tpi},
    }};
    for (const Test &test : tests) {
        if (!model.choiceReadsAs(test.choice, test.value))
            continue;
        if (test.captions)
            (*test.captions)();
        test.button->setChecked(true);
    }
}

} // namespace main_window
