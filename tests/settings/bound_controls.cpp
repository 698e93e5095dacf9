#include "tests/settings/bound_controls.h"

#include <QButtonGroup>

namespace {

template <typename Widget>
Widget *named(QWidget *parent, const QString &name, const QString &text = {})
{
    auto *widget = new Widget(text, parent);
    widget->setObjectName(name);
    return widget;
}

QLineEdit *gearBox(QWidget *parent, int i)
{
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
    auto *group = new QButtonGroup(parent);
    group->addButton(first);
    group->addButton(second);
}

} // namespace

BoundControls::BoundControls()
    : gearBoxes(makeGearBoxes(&window)),
      choices{named<QLabel>(&window, QStringLiteral("FILET_CHOIX"), QStringLiteral("1")),
              named<QLabel>(&window, QStringLiteral("LSP_CHOIX"), QStringLiteral("1")),
              named<QLabel>(&window, QStringLiteral("lang"), QStringLiteral("1")),
              named<QRadioButton>(&window, QStringLiteral("Metr")),
              named<QRadioButton>(&window, QStringLiteral("Impe")),
              named<QRadioButton>(&window, QStringLiteral("mm")),
              named<QRadioButton>(&window, QStringLiteral("tpi")),
              named<QRadioButton>(&window, QStringLiteral("Option5")),
              named<QRadioButton>(&window, QStringLiteral("Option6"))},
      Mod_gear(named<QPushButton>(&window, QStringLiteral("Mod_gear"))),
      Mod_fin(named<QPushButton>(&window, QStringLiteral("Mod_fin"))),
      Data1(new settings::RecordNavigator(&window)),
      binding(gearBoxes, choices.FILET_CHOIX, choices.LSP_CHOIX, choices.lang)
{
    pair(&window, choices.Metr, choices.Impe);
    pair(&window, choices.mm, choices.tpi);
    pair(&window, choices.Option5, choices.Option6);
    choices.Impe->setChecked(true);
    choices.mm->setChecked(true);
    choices.Option5->setChecked(true);

    settings::connectChoiceButtons(choices, &binding);
    QObject::connect(choices.Option5, &QRadioButton::clicked, &binding,
                     [this] { Set_french_captions(); });
    QObject::connect(choices.Option6, &QRadioButton::clicked, &binding,
                     [this] { Set_english_captions(); });
    QObject::connect(Data1, &settings::RecordNavigator::firstRequested, &binding,
                     &settings::RecordBinding::moveFirst);
    QObject::connect(Data1, &settings::RecordNavigator::previousRequested, &binding,
                     &settings::RecordBinding::movePrevious);
    QObject::connect(Data1, &settings::RecordNavigator::nextRequested, &binding,
                     &settings::RecordBinding::moveNext);
    QObject::connect(Data1, &settings::RecordNavigator::lastRequested, &binding,
                     &settings::RecordBinding::moveLast);
}

std::optional<storage::DatabaseFault> BoundControls::startUp(const QString &path)
{
    Set_french_captions();
    auto fault = binding.open(path);
    settings::Apply_stored_choices(
        choices, [this] { Set_french_captions(); }, [this] { Set_english_captions(); });
    return fault;
}

QStringList BoundControls::shownTexts() const
{
    QStringList texts;
    for (const QLineEdit *box : gearBoxes)
        texts << box->text();
    return texts << choices.FILET_CHOIX->text() << choices.LSP_CHOIX->text()
                 << choices.lang->text();
}

QString BoundControls::selectedButtons() const
{
    QStringList names;
    for (const QRadioButton *button :
         {choices.Metr, choices.Impe, choices.mm, choices.tpi, choices.Option5, choices.Option6}) {
        if (button->isChecked())
            names << button->objectName();
    }
    return names.join(u' ');
}

void BoundControls::Set_french_captions()
{
    captions = QStringLiteral("French");
    choices.lang->setText(QStringLiteral("1"));
    binding.boundLabelWritten(choices.lang);
}

void BoundControls::Set_english_captions()
{
    captions = QStringLiteral("English");
    choices.lang->setText(QStringLiteral("2"));
    binding.boundLabelWritten(choices.lang);
}
