/*
 * Lets the user edit the lathe of the gear set on view, in a form beside a drawing and a choice of
 * presets. An edit runs through storeEdits, which judges the boxes with faultOf and pairFault and
 * either hands a text to the model or marks its box as refused. Texts come back from the model
 * through showStoredText, which also renews the drawing. The two option lead screws take another
 * path: a choice is only announced by optionLeadScrewChosen, and what the buttons show follows
 * m_metricInUse, set by showOptionInUse.
 */
#include "lathe_dialog/lathe_dialog.h"

#include "lathe_dialog/lathe_diagram.h"
#include "lathe_dialog/lathe_presets.h"
#include "results/lathe_input.h"
#include "results/number_format.h"
#include "results/wording.h"
#include "settings/gear_set_model.h"
#include "settings/set_lathe.h"
#include "storage/gears_table.h"
#include "window_shared/lathe_words.h"
#include "window_shared/zoomed_font.h"

#include <QCheckBox>
#include <QComboBox>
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

// These constants only mark their texts for translation. They are translated when shown() is
// called, so retranslate can set them again in another language.
constexpr Wording kTitle{QT_TRANSLATE_NOOP("gearcalc", "Lathe")};
constexpr Wording kInchOption{QT_TRANSLATE_NOOP("gearcalc", "16 Tpi")};
constexpr Wording kOtherOption{QT_TRANSLATE_NOOP("gearcalc", "Other:")};
constexpr Wording kClose{QT_TRANSLATE_NOOP("gearcalc", "Close")};
constexpr Wording kStartFrom{QT_TRANSLATE_NOOP("gearcalc", "Start from…")};
constexpr Wording kPresetGears{
    QT_TRANSLATE_NOOP("gearcalc", "Put its stock gears into a new copy of this set")};
constexpr Wording kPresetNote{QT_TRANSLATE_NOOP(
    "gearcalc", "Typical values for such a lathe, filled into the blank boxes only: check each "
                "on your own lathe before you trust what mounts.")};
constexpr Wording kNoCopy{QT_TRANSLATE_NOOP(
    "gearcalc", "No new copy of this gear set could be made, so nothing was filled in.")};
// Marks a refused box; its text says why.
constexpr char16_t kRefusedMark = u'\u26a0';

// What a blank box stands for, where that is a number.
QString blankMeaning(Lathe_field field)
{
    // A default-built Lathe carries the values that blank boxes stand for, so the field's own
    // reader is asked for its value there. A field without a reader or without a default gives an
    // empty text, and its box then has no placeholder.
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

// Changes only the text colour in a copy of the label's own palette, so its other colours stay.
void paintRed(QWidget *label)
{
    QPalette red = label->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(red);
}

} // namespace

LatheDialog::LatheDialog(settings::GearSetModel &model, QWidget *parent)
    : QDialog(parent), m_model(model)
{
    setObjectName(QStringLiteral("Lathe_dialog"));
    // The order matters: the boxes must exist before they are filled, and be filled before
    // retranslate, which ends in storeEdits. With the boxes still empty, that call would store a
    // blank name over the one in the model.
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
        for (int f = 0; f < calculation::kLatheFieldCount; ++f)
            markRefused(Lathe_field(f), QString());
    });
}

void LatheDialog::setCopying(std::function<bool()> addCopy)
{
    m_addCopy = std::move(addCopy);
    // An empty function switches the offer of stock gears off again.
    m_presetGears->setEnabled(bool(m_addCopy));
}

void LatheDialog::setZoom(double zoom)
{
    const double shown = window_shared::setZoomedFontThatFits(*this, zoom);
    // The growth is measured from the zoom last shown, not from 1. Going from 1 to 1.5 makes a
    // width of 600 into 900, and going on to 1.2 multiplies by 0.8, which gives 720.
    const double grown = shown / m_zoom;
    m_zoom = shown;
    // The font is set before this, so the dialog is resized with its contents already at the new
    // zoom. Width and height are each cut to the room on the screen.
    resize(QSize(qRound(width() * grown), qRound(height() * grown))
               .boundedTo(window_shared::screenRoom(*this)));
}

void LatheDialog::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout;
    layout->addLayout(columns);
    auto *form = new QFormLayout;
    columns->addLayout(form);
    auto *drawing = new QVBoxLayout;
    columns->addLayout(drawing, 1);
    m_diagram = new LatheDiagram(this);
    drawing->addWidget(m_diagram, 1);
    drawing->addLayout(buildPresets());
    // The rows stand in the order of Lathe_field, whose numbers also index m_boxes, m_captions and
    // m_marks. Caption and box are made first in each round, as addLeadScrewRow and boxWithMark
    // use them.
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
            form->addRow(m_captions[f], boxWithMark(field));
        // textEdited comes from the user's typing alone, not from setText, so a text filled in by
        // showStoredText does not run back into storeEdits.
        connect(m_boxes[f], &QLineEdit::textEdited, this, &LatheDialog::storeEdits);
    }
    m_fault = new QLabel(this);
    m_fault->setObjectName(QStringLiteral("Lathe_fault"));
    m_fault->setWordWrap(true);
    // The fault quotes the text typed.
    m_fault->setTextFormat(Qt::PlainText);
    paintRed(m_fault);
    m_fault->hide();
    layout->addWidget(m_fault);
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("Lathe_close"));
    // Push buttons in a QDialog are auto-default otherwise, and Enter in one of the boxes would
    // then close the dialog.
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
        // The three buttons share the dialog as parent, which makes them exclusive: checking one
        // unchecks the other two without a button group.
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
    row->addLayout(boxWithMark(Lathe_field::LeadScrew));
    form->addRow(m_captions[std::size_t(Lathe_field::LeadScrew)], row);
    // clicked is not emitted by setChecked, so showLeadScrew can set these buttons without
    // announcing a choice the user did not make.
    connect(m_metric, &QRadioButton::clicked, this, [this] { emit optionLeadScrewChosen(true); });
    connect(m_inch, &QRadioButton::clicked, this, [this] { emit optionLeadScrewChosen(false); });
    connect(m_other, &QRadioButton::clicked, this, [this, other] {
        other->setFocus();
        // A text left in the box was passed over while an option was chosen. Now that it counts,
        // it has to be judged and stored without a further keystroke.
        storeEdits();
    });
    // Typing a lead screw chooses it.
    connect(other, &QLineEdit::textEdited, m_other, [this] { m_other->setChecked(true); });
}

// Makes the field's mark as well as its row. markRefused uses m_marks unchecked, so each field
// must pass through here once before any box is judged.
QLayout *LatheDialog::boxWithMark(Lathe_field field)
{
    auto *row = new QHBoxLayout;
    row->addWidget(box(field));
    auto *mark = new QLabel(QString(kRefusedMark), this);
    mark->setObjectName(QLatin1String(window_shared::latheBoxName(field)) +
                        QLatin1String("_refused"));
    paintRed(mark);
    QSizePolicy keepsRoom = mark->sizePolicy();
    // Its room is kept, so that no box moves as it shows.
    keepsRoom.setRetainSizeWhenHidden(true);
    mark->setSizePolicy(keepsRoom);
    // A child hidden explicitly stays hidden when the dialog itself is shown.
    mark->hide();
    row->addWidget(mark);
    m_marks[std::size_t(field)] = mark;
    return row;
}

QLayout *LatheDialog::buildPresets()
{
    auto *presets = new QVBoxLayout;
    m_preset = new QComboBox(this);
    m_preset->setObjectName(QStringLiteral("Lathe_preset"));
    // The items are added blank and get their names in retranslate. An item's index is its
    // preset's index in lathePresets(), which the handler below relies on.
    for (std::size_t p = 0; p < lathePresets().size(); ++p)
        m_preset->addItem(QString());
    // The first item added to an empty combo box becomes the current one; -1 undoes that, so that
    // the placeholder shows.
    m_preset->setCurrentIndex(-1);
    presets->addWidget(m_preset);
    m_presetGears = new QCheckBox(this);
    m_presetGears->setObjectName(QStringLiteral("Lathe_preset_gears"));
    // Stays disabled until setCopying brings a function that can make the copy.
    m_presetGears->setEnabled(false);
    presets->addWidget(m_presetGears);
    m_presetNote = new QLabel(this);
    m_presetNote->setObjectName(QStringLiteral("Lathe_preset_note"));
    m_presetNote->setWordWrap(true);
    presets->addWidget(m_presetNote);
    // activated is emitted for a choice by the user only, so setting the index back inside the
    // handler does not call it again.
    connect(m_preset, &QComboBox::activated, this, [this](int index) {
        applyPreset(lathePresets()[std::size_t(index)]);
        // Back to its prompt, so that the same preset can be chosen again.
        m_preset->setCurrentIndex(-1);
    });
    return presets;
}

void LatheDialog::applyPreset(const LathePreset &preset)
{
    // The copy comes before any text, so that the texts below go into the copy and a failure
    // leaves the set as it was. putStockGears runs only if the box is checked.
    if (m_presetGears->isChecked() && !putStockGears(preset)) {
        m_fault->setText(shown(kNoCopy));
        m_fault->show();
        return;
    }
    // Both places must be blank, as a refused text stands in its box but not in the model. With a
    // distance of "90" stored, for example, the mini-lathe preset leaves it alone and still fills
    // a blank module with "1".
    for (const auto &[field, text] : preset.texts)
        if (m_model.latheText(field).trimmed().isEmpty() && box(field)->text().trimmed().isEmpty())
            m_model.setLatheText(field, QLatin1String(text));
    // A lathe with another lead screw of its own keeps it; the preset's option is chosen only
    // where there is none.
    if (!settings::hasOtherLeadScrew(m_model))
        emit optionLeadScrewChosen(preset.metricLeadScrew);
}

// Never over the set on view: the gears go into a copy of it, which is then on view.
bool LatheDialog::putStockGears(const LathePreset &preset)
{
    // Fails before a gear is written, whether there is no function to copy with or the copying
    // itself fails.
    if (!m_addCopy || !m_addCopy())
        return false;
    // Each slot of the copy is written, not just those the preset fills. A slot past the preset's
    // last gear gets "0", so no gear of the copied set remains among the stock gears.
    for (int slot = 0; slot < storage::kGearFieldCount; ++slot)
        m_model.setGearText(slot, std::size_t(slot) < preset.stockGears.size()
                                      ? QString::number(preset.stockGears[std::size_t(slot)])
                                      : QStringLiteral("0"));
    return true;
}

void LatheDialog::showDiagram()
{
    // Drawn from the texts the model holds, not from the boxes.
    m_diagram->showLathe(results::readLathe(m_model.latheTexts()).lathe);
}

void LatheDialog::markRefused(Lathe_field field, const QString &fault)
{
    QLabel *mark = m_marks[std::size_t(field)];
    // An empty fault clears the mark. The reason is also put on the mark and the box for assistive
    // tools, which cannot tell it from the sign alone.
    mark->setVisible(!fault.isEmpty());
    mark->setToolTip(fault);
    mark->setAccessibleName(fault);
    box(field)->setAccessibleDescription(fault);
}

void LatheDialog::retranslate()
{
    setWindowTitle(shown(kTitle));
    for (int f = 0; f < calculation::kLatheFieldCount; ++f) {
        m_captions[f]->setText(window_shared::latheCaption(Lathe_field(f)));
        const QString tip = shown(Wording{calculation::Describe(Lathe_field(f)).tip});
        m_captions[f]->setToolTip(tip);
        m_boxes[f]->setToolTip(tip);
    }
    m_diagram->retranslate();
    m_preset->setPlaceholderText(shown(kStartFrom));
    // Only the item texts change, so the indices still match the presets.
    for (std::size_t p = 0; p < lathePresets().size(); ++p)
        m_preset->setItemText(int(p), shown(lathePresets()[p].name));
    m_presetGears->setText(shown(kPresetGears));
    m_presetNote->setText(shown(kPresetNote));
    m_inch->setText(shown(kInchOption));
    m_other->setText(shown(kOtherOption));
    m_close->setText(shown(kClose));
    // The fault line and the marks' tips hold finished sentences, so the boxes are judged again to
    // have them worded in the new language.
    storeEdits();
}

void LatheDialog::showOptionInUse(bool metric)
{
    // Emits nothing, so it can be called in answer to optionLeadScrewChosen without going round in
    // a circle.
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
    // Done ahead of the lead screw's early return, so that a change to any field renews the
    // drawing.
    showDiagram();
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
    // Without another lead screw stored, the option in use is checked and the box keeps its text,
    // ready for when Other is chosen again.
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
    // All boxes are gone through at each edit. The line below the form gives the first fault in
    // field order, while each refused box carries its own in its mark.
    QString firstFault;
    for (int f = 0; f < calculation::kLatheFieldCount; ++f) {
        const Lathe_field field = Lathe_field(f);
        const QString text = box(field)->text();
        // The other lead screw counts while it is chosen, and once it is typed.
        if (field == Lathe_field::LeadScrew &&
            (!m_other->isChecked() || text.trimmed().isEmpty())) {
            // A text that does not count is neither stored nor held against the user: an earlier
            // refusal is lifted, and the lead screw in the model stays as it is.
            m_model.setRefusedLatheText(field, QString());
            markRefused(field, QString());
            continue;
        }
        // A text equal to the stored one is not judged again, so what the model already holds is
        // not refused here.
        const QString fault = text == m_model.latheText(field) ? QString() : faultOf(field, text);
        markRefused(field, fault);
        if (!fault.isEmpty()) {
            // Judged by nothing else while the box shows it.
            m_model.setRefusedLatheText(field, text);
            if (firstFault.isEmpty())
                firstFault = fault;
        } else if (const std::optional<bool> metric = typedOption(field, text)) {
            // Nothing is stored in this case: "1.5mm" typed under Other emits true and "16tpi"
            // emits false, and the choice is left to whoever receives the signal.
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
    // An empty result means the text is accepted, and any text will do as a name.
    if (field == Lathe_field::Name)
        return {};
    if (field == Lathe_field::LeadScrew) {
        // The lead screw has its own reader, as its text carries a unit that decides between a
        // pitch in mm and threads per inch.
        const results::LeadScrewReading reading = results::readLeadScrew(text.trimmed());
        return reading.error ? window_shared::latheTextFault(field, text.trimmed(), *reading.error)
                             : QString();
    }
    const results::LatheValueReading reading = results::readLatheValue(text, field);
    if (reading.error)
        return window_shared::latheTextFault(field, text.trimmed(), *reading.error);
    // A text that gives neither an error nor a value is accepted, with nothing to compare against
    // the other of its pair.
    return reading.value ? pairFault(field, *reading.value) : QString();
}

// The slot's two ends, and the dial's marks and teeth, are judged with the other as stored: the
// first of a pair must not exceed the second.
QString LatheDialog::pairFault(Lathe_field field, double value) const
{
    const bool slot = field == Lathe_field::SlotMin || field == Lathe_field::SlotMax;
    const bool dial = field == Lathe_field::DialMarks || field == Lathe_field::DialTeeth;
    if (!slot && !dial)
        return {};
    const Lathe_field first = slot ? Lathe_field::SlotMin : Lathe_field::DialMarks;
    const Lathe_field second = slot ? Lathe_field::SlotMax : Lathe_field::DialTeeth;
    const bool isFirst = field == first;
    const Lathe_field otherField = isFirst ? second : first;
    const std::optional<double> other =
        results::readLatheValue(m_model.latheText(otherField), otherField).value;
    // With 80 stored as SlotMax, 90 typed as SlotMin gives low 90 and high 80, which is refused;
    // 80 and 80 pass. The 0 for a missing value is never judged, as the test below returns first
    // when there is no other.
    const double low = isFirst ? value : other.value_or(0);
    const double high = isFirst ? other.value_or(0) : value;
    if (!other || !(low > high))
        return {};
    // The two faults take their values in opposite order: the slot's lower end first, but the
    // dial's teeth (high) before its marks (low).
    return slot ? window_shared::slotReversedFault(low, high)
                : window_shared::dialMarksFault({high, low});
}

} // namespace lathe_dialog
