#include "lathe_dialog/lathe_dialog.h"

#include "results/wording.h"
#include "window_shared/lathe_words.h"
#include "results/lathe_input.h"
#include "results/number_format.h"
#include "settings/gear_set_model.h"
#include "settings/set_lathe.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lathe_dialog {

namespace {

using calculation::Lathe_field;
using results::Wording;

constexpr Wording kTitle{QT_TRANSLATE_NOOP("gearcalc", "Lathe")};
constexpr Wording kInchOption{QT_TRANSLATE_NOOP("gearcalc", "16 Tpi")};
constexpr Wording kOtherOption{QT_TRANSLATE_NOOP("gearcalc", "Other:")};
constexpr Wording kClose{QT_TRANSLATE_NOOP("gearcalc", "Close")};

// What a blank box stands for, where that is a number.
QString blankMeaning(Lathe_field field)
{
    const calculation::Lathe_field_description &description = calculation::Describe(field);
    const std::optional<double> byDefault =
        description.value ? description.value(calculation::Lathe{}) : std::nullopt;
    return byDefault ? results::formatNumber(*byDefault) : QString();
}

// 1.5mm or 16tpi typed as the other lead screw is one of the window's two options: whether
// the metric one.
std::optional<bool> typedOption(Lathe_field field, const QString &text)
{
    if (field != Lathe_field::LeadScrew)
        return std::nullopt;
    const results::LeadScrewReading typed = results::readLeadScrew(text.trimmed());
    return results::isOptionLeadScrew(typed) ? std::optional<bool>(typed.exact.metric)
                                             : std::nullopt;
}

} // namespace

LatheDialog::LatheDialog(settings::GearSetModel &model, QWidget *parent)
    : QDialog(parent), m_model(model)
{
    setObjectName(QStringLiteral("Lathe_dialog"));
    buildControls();
    showStoredTexts();
    retranslate();
    connect(&m_model, &settings::GearSetModel::latheTextChanged, this,
            &LatheDialog::showStoredText);
    // Another set's lathe: what was refused for the last one is gone with it.
    connect(&m_model, &settings::GearSetModel::recordShown, this, [this] {
        showStoredTexts();
        m_fault->clear();
        m_fault->hide();
    });
}

void LatheDialog::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    for (int f = 0; f < calculation::kLatheFieldCount; ++f) {
        const Lathe_field field = Lathe_field(f);
        m_captions[f] = new QLabel(this);
        m_boxes[f] = new QLineEdit(this);
        m_boxes[f]->setObjectName(QLatin1String(window_shared::latheBoxName(field)));
        m_boxes[f]->setPlaceholderText(blankMeaning(field));
        m_captions[f]->setBuddy(m_boxes[f]);
        // First, so that a lead screw typed is chosen before it is stored.
        if (field == Lathe_field::LeadScrew)
            addLeadScrewRow(form);
        else
            form->addRow(m_captions[f], m_boxes[f]);
        connect(m_boxes[f], &QLineEdit::textEdited, this, &LatheDialog::storeEdits);
    }
    m_fault = new QLabel(this);
    m_fault->setObjectName(QStringLiteral("Lathe_fault"));
    m_fault->setWordWrap(true);
    // The fault quotes the text typed.
    m_fault->setTextFormat(Qt::PlainText);
    QPalette red = m_fault->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    m_fault->setPalette(red);
    m_fault->hide();
    layout->addWidget(m_fault);
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("Lathe_close"));
    m_close->setAutoDefault(false);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
}

// The main window's two options, or another lead screw typed as gearcalc takes it.
void LatheDialog::addLeadScrewRow(QFormLayout *form)
{
    auto *row = new QHBoxLayout;
    const auto addOption = [&](const char *name) {
        auto *option = new QRadioButton(this);
        option->setObjectName(QLatin1String(name));
        row->addWidget(option);
        return option;
    };
    m_metric = addOption("Lathe_mm");
    m_metric->setText(QStringLiteral("1.5 mm"));
    m_inch = addOption("Lathe_tpi");
    m_other = addOption("Lead_other");
    QLineEdit *other = box(Lathe_field::LeadScrew);
    row->addWidget(other);
    form->addRow(m_captions[std::size_t(Lathe_field::LeadScrew)], row);
    connect(m_metric, &QRadioButton::clicked, this, [this] { emit optionLeadScrewChosen(true); });
    connect(m_inch, &QRadioButton::clicked, this, [this] { emit optionLeadScrewChosen(false); });
    connect(m_other, &QRadioButton::clicked, this, [this, other] {
        other->setFocus();
        storeEdits();
    });
    // Typing a lead screw chooses it.
    connect(other, &QLineEdit::textEdited, m_other, [this] { m_other->setChecked(true); });
}

void LatheDialog::retranslate()
{
    setWindowTitle(shown(kTitle));
    for (int f = 0; f < calculation::kLatheFieldCount; ++f)
        m_captions[f]->setText(window_shared::latheCaption(Lathe_field(f)));
    m_inch->setText(shown(kInchOption));
    m_other->setText(shown(kOtherOption));
    m_close->setText(shown(kClose));
    storeEdits();
}

void LatheDialog::showOptionInUse(bool metric)
{
    m_metricInUse = metric;
    showLeadScrew();
}

void LatheDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void LatheDialog::showStoredTexts()
{
    for (int f = 0; f < calculation::kLatheFieldCount; ++f)
        showStoredText(Lathe_field(f), m_model.latheText(Lathe_field(f)));
}

// Only where the text differs, so that a box keeps its cursor. A text stored elsewhere takes
// the place of one refused here.
void LatheDialog::showStoredText(Lathe_field field, const QString &text)
{
    if (field == Lathe_field::LeadScrew) {
        showLeadScrew();
        return;
    }
    if (box(field)->text() != text)
        box(field)->setText(text);
}

void LatheDialog::showLeadScrew()
{
    const QString stored = m_model.latheText(Lathe_field::LeadScrew);
    if (!settings::hasOtherLeadScrew(m_model) || stored.trimmed().isEmpty()) {
        (m_metricInUse ? m_metric : m_inch)->setChecked(true);
        return;
    }
    m_other->setChecked(true);
    if (box(Lathe_field::LeadScrew)->text() != stored)
        box(Lathe_field::LeadScrew)->setText(stored);
}

void LatheDialog::storeEdits()
{
    QString firstFault;
    for (int f = 0; f < calculation::kLatheFieldCount; ++f) {
        const Lathe_field field = Lathe_field(f);
        const QString text = box(field)->text();
        // The other lead screw counts while it is chosen, and once it is typed.
        if (field == Lathe_field::LeadScrew &&
            (!m_other->isChecked() || text.trimmed().isEmpty())) {
            m_model.setRefusedLatheText(field, QString());
            continue;
        }
        const QString fault = text == m_model.latheText(field) ? QString() : faultOf(field, text);
        if (!fault.isEmpty()) {
            // Judged by nothing else while the box shows it.
            m_model.setRefusedLatheText(field, text);
            if (firstFault.isEmpty())
                firstFault = fault;
        } else if (const std::optional<bool> metric = typedOption(field, text)) {
            m_model.setRefusedLatheText(field, QString());
            emit optionLeadScrewChosen(*metric);
        } else {
            m_model.setLatheText(field, text);
        }
    }
    m_fault->setText(firstFault);
    m_fault->setVisible(!firstFault.isEmpty());
}

QString LatheDialog::faultOf(Lathe_field field, const QString &text) const
{
    if (field == Lathe_field::Name)
        return {};
    if (field == Lathe_field::LeadScrew) {
        const results::LeadScrewReading reading = results::readLeadScrew(text.trimmed());
        return reading.error ? window_shared::latheTextFault(field, text.trimmed(), *reading.error)
                             : QString();
    }
    const results::LatheValueReading reading = results::readLatheValue(text, field);
    if (reading.error)
        return window_shared::latheTextFault(field, text.trimmed(), *reading.error);
    if (!reading.value || (field != Lathe_field::SlotMin && field != Lathe_field::SlotMax))
        return {};
    // The slot is judged with the other end as stored.
    const bool isMin = field == Lathe_field::SlotMin;
    const Lathe_field otherEnd = isMin ? Lathe_field::SlotMax : Lathe_field::SlotMin;
    const std::optional<double> other =
        results::readLatheValue(m_model.latheText(otherEnd), otherEnd).value;
    const double slotMin = isMin ? *reading.value : other.value_or(0);
    const double slotMax = isMin ? other.value_or(0) : *reading.value;
    if (other && slotMin > slotMax)
        return window_shared::slotReversedFault(slotMin, slotMax);
    return {};
}

} // namespace lathe_dialog
