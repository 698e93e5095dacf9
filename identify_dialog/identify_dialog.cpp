/*
 * Turns a length measured over a count of threads into a pitch, lists the standard threads near it
 * and hands the one chosen to a callback. A change in an input box runs measurementChanged, which
 * works out m_reading, m_pitchMm and m_rows; showMeasurement then words that state into the status
 * line and the model. A change of language runs only the second half. The model's rows are filled
 * in the order of m_rows, so double click, Return and the button can all end in choose with a row
 * number.
 */
#include "identify_dialog/identify_dialog.h"

#include "identify_dialog/identify_texts.h"
#include "window_shared/zoomed_font.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace identify_dialog {

namespace {

// Ten threads is what a thread gauge's user counts, and as many as a caliper spans on a bolt.
constexpr int kCountAtStart = 10;
constexpr int kMostThreads = 999;

} // namespace

// The source is copied into m_source, so a later change of gears or lead screw in the caller's
// copy does not reach this dialog.
IdentifyDialog::IdentifyDialog(const IdentifySource &source, ThreadChosen chosen, QWidget *parent)
    : QDialog(parent), m_source(source), m_chosen(std::move(chosen))
{
    setObjectName(QStringLiteral("Identify_dialog"));
    // The order matters: buildList adds to the layout made by buildInputs, and measurementChanged
    // uses the widgets of both.
    buildInputs();
    buildList();
    measurementChanged();
    retranslate();
    resize(720, 420);
}

void IdentifyDialog::buildInputs()
{
    auto *layout = new QVBoxLayout(this);
    auto *inputs = new QGridLayout;
    layout->addLayout(inputs);
    m_lengthCaption = new QLabel(this);
    m_length = new QLineEdit(this);
    m_length->setObjectName(QStringLiteral("Identify_length"));
    m_lengthCaption->setBuddy(m_length);
    // Applies to the length and the diameter alike, unless a unit is typed after the number.
    m_unit = new QComboBox(this);
    m_unit->setObjectName(QStringLiteral("Identify_unit"));
    // Two blank items hold the places until retranslate words them. Index 1 is the one
    // measurementChanged takes as inches.
    m_unit->addItems({QString(), QString()});
    m_countCaption = new QLabel(this);
    m_count = new QSpinBox(this);
    m_count->setObjectName(QStringLiteral("Identify_count"));
    m_count->setRange(1, kMostThreads);
    m_count->setValue(kCountAtStart);
    m_countCaption->setBuddy(m_count);
    m_diameterCaption = new QLabel(this);
    m_diameter = new QLineEdit(this);
    m_diameter->setObjectName(QStringLiteral("Identify_diameter"));
    m_diameterCaption->setBuddy(m_diameter);
    inputs->addWidget(m_lengthCaption, 0, 0);
    inputs->addWidget(m_length, 0, 1);
    inputs->addWidget(m_unit, 0, 2);
    inputs->addWidget(m_countCaption, 1, 0);
    inputs->addWidget(m_count, 1, 1);
    inputs->addWidget(m_diameterCaption, 2, 0);
    inputs->addWidget(m_diameter, 2, 1);
    inputs->setColumnStretch(3, 1);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("Identify_status"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    // Connected last, since addItems and setValue above would otherwise run measurementChanged
    // while m_model is still null.
    connect(m_length, &QLineEdit::textChanged, this, &IdentifyDialog::measurementChanged);
    connect(m_diameter, &QLineEdit::textChanged, this, &IdentifyDialog::measurementChanged);
    connect(m_count, &QSpinBox::valueChanged, this, &IdentifyDialog::measurementChanged);
    connect(m_unit, &QComboBox::currentIndexChanged, this, &IdentifyDialog::measurementChanged);
}

void IdentifyDialog::buildList()
{
    m_model = new QStandardItemModel(0, IdentifyColumn::Count, this);
    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("Identify_list"));
    m_list->setModel(m_model);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setStretchLastSection(true);
    // Key presses reach eventFilter before the view handles them.
    m_list->installEventFilter(this);
    connect(m_list, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { choose(index.row()); });
    layout()->addWidget(m_list);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_use = new QPushButton(this);
    m_use->setObjectName(QStringLiteral("Identify_use"));
    // Return in a box takes the row chosen, the best one until another is.
    m_use->setDefault(true);
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("Identify_close"));
    // Push buttons in a dialog are auto-default, so without this Close would become the default
    // button while it has the focus.
    m_close->setAutoDefault(false);
    buttons->addWidget(m_use);
    buttons->addWidget(m_close);
    // QLayout itself has no addLayout. The cast holds as long as buildInputs gives the dialog a
    // QVBoxLayout.
    static_cast<QVBoxLayout *>(layout())->addLayout(buttons);
    connect(m_use, &QPushButton::clicked, this, &IdentifyDialog::useClicked);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
}

void IdentifyDialog::setZoom(double zoom)
{
    window_shared::setZoomedFontThatFits(*this, zoom, [this] { fitColumns(); });
    // boundedTo takes the smaller of each side, so this can shrink the dialog to the screen's room
    // but not enlarge it.
    resize(size().boundedTo(window_shared::screenRoom(*this)));
}

// Return in the list takes the row it stands on, as a double click does.
bool IdentifyDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Without a current row this is -1, which choose ignores. The key is used up either
            // way, so it does not go on to press the default button too.
            choose(m_list->currentIndex().row());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void IdentifyDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void IdentifyDialog::retranslate()
{
    setWindowTitle(identifyTitle());
    m_lengthCaption->setText(lengthCaption());
    m_countCaption->setText(countCaption());
    m_diameterCaption->setText(diameterCaption());
    // The items are reworded in place; clearing and adding them again would lose the chosen unit
    // and set off measurementChanged.
    const QStringList units = unitItems();
    for (int i = 0; i < units.size(); ++i)
        m_unit->setItemText(i, units[i]);
    m_use->setText(useCaption());
    m_close->setText(closeCaption());
    showMeasurement();
}

void IdentifyDialog::measurementChanged()
{
    const bool inches = m_unit->currentIndex() == 1;
    const std::optional<double> length = lengthInMm(m_length->text(), inches);
    // A blank diameter and an unreadable one both end as nullopt. This flag tells them apart: the
    // first searches by pitch alone, the second is a fault.
    const bool noDiameter = m_diameter->text().trimmed().isEmpty();
    const std::optional<double> diameter =
        noDiameter ? std::nullopt : lengthInMm(m_diameter->text(), inches);
    m_rows.clear();
    // The length is tested first, so with both boxes wrong the status speaks of the length.
    m_reading = !length                    ? Reading::LengthFault
                : !noDiameter && !diameter ? Reading::DiameterFault
                                           : Reading::Read;
    if (m_reading == Reading::Read) {
        // 12.7 mm over 10 threads gives 1.27 mm. The box's range starts at 1, so the count cannot
        // be zero.
        m_pitchMm = *length / m_count->value();
        m_rows = chart::identifiedTrains(m_pitchMm, diameter, m_source.gears, m_source.leadScrewIn,
                                         m_source.exactLeadScrew, m_source.lathe);
    }
    // A new list starts on its best row.
    m_model->setRowCount(0);
    showMeasurement();
}

void IdentifyDialog::showMeasurement()
{
    switch (m_reading) {
    case Reading::LengthFault:
        // A box not yet typed in is no fault.
        m_status->setText(m_length->text().trimmed().isEmpty() ? QString() : lengthFault());
        break;
    case Reading::DiameterFault:
        m_status->setText(diameterFault());
        break;
    case Reading::Read:
        m_status->setText(measuredLine(m_pitchMm, !m_rows.empty()));
        break;
    }
    // Read before the rows go, as removing them loses the current index. After a change of
    // language the same row is selected again; after a new measurement the model is already empty,
    // so this is -1 and the clamp below gives row 0.
    const int chosen = m_list->currentIndex().row();
    m_model->setRowCount(0);
    m_model->setHorizontalHeaderLabels(identifyHeadings());
    for (const chart::IdentifiedTrain &row : m_rows) {
        QList<QStandardItem *> items;
        for (const QString &cell : identifyCells(row))
            items << new QStandardItem(cell);
        // The model takes ownership of the items and deletes them when setRowCount(0) removes
        // their row.
        m_model->appendRow(items);
    }
    // With no rows the clamp's upper bound would be -1, below its lower one, which std::clamp does
    // not allow.
    if (!m_rows.empty())
        m_list->selectRow(std::clamp(chosen, 0, static_cast<int>(m_rows.size()) - 1));
    m_use->setEnabled(!m_rows.empty());
    fitColumns();
}

void IdentifyDialog::fitColumns()
{
    m_list->resizeColumnsToContents();
}

void IdentifyDialog::useClicked()
{
    const QModelIndexList selected = m_list->selectionModel()->selectedRows();
    choose(selected.isEmpty() ? -1 : selected.front().row());
}

void IdentifyDialog::choose(int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size())
        return;
    // The callback runs before the dialog is accepted, with a reference to the thread itself and
    // not a copy.
    m_chosen(*m_rows[static_cast<std::size_t>(row)].identified.thread);
    accept();
}

} // namespace identify_dialog
