/*
 * Builds a window's gear boxes, option buttons, push buttons and label without the window itself,
 * and joins them to a model through a record binding. Construction only sets the initial state;
 * startUp then reads the file and is handed the two caption functions. A click on a language
 * button runs the same caption functions, which note the language and write its choice into the
 * model. Tests read the outcome from the model's texts and from the names of the selected buttons.
 */
#include "tests/settings/bound_controls.h"

#include <QButtonGroup>

namespace {

template <typename Widget>
Widget *named(QWidget *parent, const QString &name, const QString &text = {})
{
    // The parent deletes the widget, so the plain pointer handed back owns nothing and is good
    // only while the parent lives.
    auto *widget = new Widget(text, parent);
    widget->setObjectName(name);
    return widget;
}

QLineEdit *gearBox(QWidget *parent, int i)
{
    // The object names run from Gear_set_0, and field i starts with text i of the initial record.
    auto *box = named<QLineEdit>(parent, QStringLiteral("Gear_set_%1").arg(i),
                                 storage::initialRecord().at(i));
    box->setReadOnly(true);
    return box;
}

std::array<QLineEdit *, storage::kGearFieldCount> makeGearBoxes(QWidget *parent)
{
    std::array<QLineEdit *, storage::kGearFieldCount> boxes{};
    for (int i = 0; i < storage::kGearFieldCount; ++i)
        boxes[i] = gearBox(parent, i);
    return boxes;
}

void pair(QWidget *parent, QRadioButton *first, QRadioButton *second)
{
    // Option buttons with the same parent exclude one another by default. Without a group for each
    // pair, selecting mm would clear Impe.
    auto *group = new QButtonGroup(parent);
    group->addButton(first);
    group->addButton(second);
}

main_window::GearSetControls makeControls(QWidget *window)
{
    // Filled by position, so the order must follow the members of GearSetControls and
    // ChoiceControls; two buttons swapped here would still compile.
    return {makeGearBoxes(window),
            {named<QRadioButton>(window, QStringLiteral("Metr")),
             named<QRadioButton>(window, QStringLiteral("Impe")),
             named<QRadioButton>(window, QStringLiteral("mm")),
             named<QRadioButton>(window, QStringLiteral("tpi")),
             named<QRadioButton>(window, QStringLiteral("Option5")),
             named<QRadioButton>(window, QStringLiteral("Option6"))},
            named<QPushButton>(window, QStringLiteral("Mod_gear")),
            named<QPushButton>(window, QStringLiteral("Mod_fin")),
            named<QLabel>(window, QStringLiteral("Set_position")),
            named<QPushButton>(window, QStringLiteral("Set_add")),
            named<QPushButton>(window, QStringLiteral("Set_delete"))};
}

} // namespace

// Members are made in the order the header declares them, so window, model and controls exist
// before the binding uses them. The callback names the binding while it is still being set up,
// which works only because it runs later.
BoundControls::BoundControls()
    : controls(makeControls(&window)),
      binding(*main_window::bindGearSetControls(
          model, controls, [this] { binding.deleteShown(); }, &window))
{
    pair(&window, choices.Metr, choices.Impe);
    pair(&window, choices.mm, choices.tpi);
    pair(&window, choices.Option5, choices.Option6);
    // setChecked does not emit clicked, so choosing Option5 here puts no captions on and leaves
    // captions empty.
    choices.Impe->setChecked(true);
    choices.mm->setChecked(true);
    choices.Option5->setChecked(true);
    // With the binding as context object, the connection ends when the binding is destroyed.
    QObject::connect(choices.Option5, &QRadioButton::clicked, &binding,
                     [this] { Set_french_captions(); });
    QObject::connect(choices.Option6, &QRadioButton::clicked, &binding,
                     [this] { Set_english_captions(); });
}

std::optional<storage::DatabaseFault> BoundControls::startUp(const QString &path)
{
    return main_window::startUp(
        binding, path, choices,
        {[this] { Set_french_captions(); }, [this] { Set_english_captions(); }});
}

QStringList BoundControls::shownTexts() const
{
    // The gear texts come first, then unit, lead screw and language; comparisons by position rely
    // on this order.
    QStringList texts = model.gearTexts();
    for (const settings::Choice choice :
         {settings::Choice::Unit, settings::Choice::LeadScrew, settings::Choice::Language})
        texts << model.choiceText(choice);
    return texts;
}

QString BoundControls::selectedButtons() const
{
    QStringList names;
    // The names come out in this fixed order, whichever button was selected last.
    for (const QRadioButton *button :
         {choices.Metr, choices.Impe, choices.mm, choices.tpi, choices.Option5, choices.Option6}) {
        if (button->isChecked())
            names << button->objectName();
    }
    return names.join(u' ');
}

void BoundControls::Set_french_captions()
{
    // Recorded apart from the model, so a test can tell that the captions changed and not just the
    // stored choice.
    captions = QStringLiteral("French");
    model.setChoiceText(settings::Choice::Language, QStringLiteral("1"));
}

void BoundControls::Set_english_captions()
{
    captions = QStringLiteral("English");
    model.setChoiceText(settings::Choice::Language, QStringLiteral("2"));
}
