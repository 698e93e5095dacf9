#include "main_window/gears_window.h"

#include "chart/granted_threads.h"
#include "chart_dialog/chart_dialog.h"
#include "main_window/accessible_names.h"
#include "main_window/card_host.h"
#include "main_window/card_opening.h"
#include "main_window/gear_set_controls.h"
#include "main_window/gear_set_view.h"
#include "main_window/gears_to_buy.h"
#include "main_window/grid_keys.h"
#include "main_window/lathe_dialog_host.h"
#include "main_window/pitch_history.h"
#include "main_window/pitch_names.h"
#include "results/number_format.h"
#include "settings/card_geometry_move.h"
#include "settings/gear_set_model.h"
#include "settings/preferences.h"
#include "settings/record_binding.h"
#include "storage/driver_preload.h"
#include "train_card/train_card.h"
#include "window_layout/control_factory.h"
#include "window_layout/layout_zoom.h"
#include "window_layout/record_navigator.h"
#include "window_layout/shape_widget.h"
#include "window_shared/backing_store_pages.h"
#include "window_shared/gears_icon.h"
#include "window_shared/plain_text.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QThread>

#include <utility>
#include <vector>

namespace main_window {

namespace {

// The platform's sans-serif, condensed: the captions were worded for a narrower face than
// today's defaults, and every one must fit its fixed box.
QFont windowFont()
{
    QFont font = QApplication::font();
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setStretch(QFont::Condensed);
    return font;
}

// Fixed, each background with its text, so that no desktop theme leaves text on a like colour.
QPalette windowColours()
{
    QPalette colours;
    colours.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    colours.setColor(QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    // Results left on view after a change are drawn in it, dimmed yet readable on white.
    colours.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    return colours;
}

// What the gear set stores for the caption language.
QString languageChoice(window_shared::Language language)
{
    return language == window_shared::Language::French ? QStringLiteral("1") : QStringLiteral("2");
}

} // namespace

GearsWindow::GearsWindow(const QString &databasePath, const QString &preferencesPath,
                         QWidget *parent)
    : QWidget(parent), m_preferences(new settings::Preferences(preferencesPath, this)),
      m_gearSetModel(new settings::GearSetModel(this))
{
    // Loaded while the controls are built; the gear-set file is opened after them.
    const std::jthread driverLoad = storage::preloadDriver();
    setObjectName(QStringLiteral("Gears"));
    setPalette(windowColours());
    setAutoFillBackground(true);
    setFont(windowFont());
    // The controls keep their places; a smaller window would only cut them off.
    setMinimumSize(window_layout::layoutSize(1.0));
    resize(window_layout::layoutSize(1.0));
    std::vector<window_layout::LayoutEntry> layout = window_layout::controlLayout();
    window_layout::BuiltControls built = window_layout::buildControls(this, layout);
    m_controls = built.held;
    // Owned by the window, which it rescales as it grows.
    m_zoom = new window_layout::LayoutZoom(this, std::move(layout), std::move(built.inOrder),
                                           *m_preferences);
    // After the zoom's watcher, so that a new size's pages are asked for before it rescales.
    new window_shared::BackingStorePages(*this);
    m_pitchHistory = new PitchHistory(*m_preferences, *m_controls.Pitch, *m_controls.Recent_pitches,
                                      *m_controls.Metr, *m_controls.Impe);
    m_cardHost = new CardHost(*this, m_controls, *m_zoom, m_grid, m_shown);
    connect(m_cardHost, &CardHost::latheEditRequested, this,
            [this] { m_latheDialogs->open(*m_cardHost->card()); });
    m_pitchNames = new PitchNames(
        {*m_controls.Pitch, *m_controls.Metr, *m_controls.Impe, *m_controls.Thread_names,
         *m_controls.Identify},
        m_inputs, *m_zoom, [this](const InputErrorMessage &refusal) { refuseInput(refusal); },
        [this] { calculateClicked(); }, *this);
    connectControls();
    new GridKeys(m_controls, *this);
    watchGridForTheCard();
    bindGearSets(databasePath);
    m_latheDialogs = new LatheDialogHost(*this, *m_gearSetModel, *m_binding, m_controls, *m_zoom);
    if (auto fault = m_preferences->notKeptReason())
        m_faults.preferencesFault(*fault, false);
    m_controls.Pitch->setFocus();
}

void GearsWindow::bindGearSets(const QString &databasePath)
{
    showGearSet(*m_gearSetModel, {m_controls.Gear_set,
                                  {m_controls.FILET_CHOIX, m_controls.LSP_CHOIX, m_controls.lang}});
    const GearSetControls controls = gearSetControlsOf(m_controls);
    m_binding = bindGearSetControls(
        *m_gearSetModel, controls, [this] { confirmDelete(); }, this);
    connectBinding();
    // The load step needs nothing of the grid's own: it starts at slot 0.
    const CaptionSets captions{[this] { Set_french_captions(); },
                               [this] { Set_english_captions(); }};
    if (auto fault = startUp(*m_binding, databasePath, controls.choices, captions))
        fileFaultReported(*fault);
    m_inputs.showLatheLeadScrew();
}

// After the check whether the file takes changes, as the first frame then waits for no write
// even when there is something to move; the values moved show nowhere in that frame, and a
// file that refuses changes keeps them all in the preferences, with its fault said.
void GearsWindow::moveCardGeometry()
{
    const std::vector<settings::RefusedCardValue> refused =
        settings::moveCardGeometry(*m_preferences, *m_gearSetModel, *m_binding);
    if (refused.empty())
        return;
    const FileFaultMessage message = cardValuesLeftMessage(refused);
    openMessage(QStringLiteral("cardValuesLeft"), message.title, message.text);
}

void GearsWindow::connectBinding()
{
    using settings::RecordBinding;
    using window_layout::RecordNavigator;
    const auto *Data1 = m_controls.Data1;
    connect(Data1, &RecordNavigator::firstRequested, m_binding, &RecordBinding::moveFirst);
    connect(Data1, &RecordNavigator::previousRequested, m_binding, &RecordBinding::movePrevious);
    connect(Data1, &RecordNavigator::nextRequested, m_binding, &RecordBinding::moveNext);
    connect(Data1, &RecordNavigator::lastRequested, m_binding, &RecordBinding::moveLast);
    connect(m_binding, &RecordBinding::fileFault, this, &GearsWindow::fileFaultReported);
    connect(m_gearSetModel, &settings::GearSetModel::recordShown, this,
            &GearsWindow::inputsChanged);
    connect(m_gearSetModel, &settings::GearSetModel::gearTextChanged, this,
            &GearsWindow::inputsChanged);
    connect(m_gearSetModel, &settings::GearSetModel::latheTextChanged, this,
            &GearsWindow::latheChanged);
    connect(m_gearSetModel, &settings::GearSetModel::shownLatheChanged, this,
            &GearsWindow::latheChanged);
    connect(m_gearSetModel, &settings::GearSetModel::recordShown, this, &GearsWindow::latheChanged);
    connect(m_binding, &RecordBinding::changedElsewhere, this, [this] {
        const FileFaultMessage message = otherCopyMessage();
        openMessage(QStringLiteral("otherCopy"), message.title, message.text);
    });
    connect(m_binding, &RecordBinding::deletedElsewhere, this, [this] {
        const FileFaultMessage message = otherCopyDeletedMessage();
        openMessage(QStringLiteral("otherCopyDeleted"), message.title, message.text);
    });
}

// Opened without an event loop of its own, so that a test can answer it.
void GearsWindow::confirmDelete()
{
    const DeleteQuestion question = deleteQuestion(setPosition(*m_binding));
    QMessageBox *box =
        window_shared::plainMessage(QMessageBox::Question, QStringLiteral("deleteSet"),
                                    question.title, question.text, QMessageBox::NoButton, this);
    QPushButton *deleteButton = box->addButton(question.deleteButton, QMessageBox::DestructiveRole);
    deleteButton->setObjectName(QStringLiteral("delete"));
    QPushButton *keepButton = box->addButton(question.keepButton, QMessageBox::RejectRole);
    keepButton->setObjectName(QStringLiteral("keep"));
    box->setDefaultButton(keepButton);
    connect(deleteButton, &QPushButton::clicked, m_binding, &settings::RecordBinding::deleteShown);
    box->open();
}

void GearsWindow::connectControls()
{
    connect(m_controls.Pitch, &QLineEdit::textChanged, this, &GearsWindow::pitchChanged);
    connect(m_controls.Pitch, &QLineEdit::returnPressed, this, &GearsWindow::pitchEntered);
    connect(m_controls.Calcul, &QPushButton::clicked, this, &GearsWindow::calculateClicked);
    connect(m_controls.Starts, &QLineEdit::textChanged, this, &GearsWindow::inputsChanged);
    // Return in the starts calculates, as it does in the pitch.
    connect(m_controls.Starts, &QLineEdit::returnPressed, this, &GearsWindow::pitchEntered);
    connect(m_preferences, &settings::Preferences::keepingStopped, this,
            &GearsWindow::preferencesFaultReported);
    connect(m_controls.Chart, &QPushButton::clicked, this, &GearsWindow::chartClicked);
    connect(m_controls.Lathe_edit, &QPushButton::clicked, this, &GearsWindow::latheEditClicked);
    // One button of each pair toggles whenever the choice changes.
    connect(m_controls.Metr, &QRadioButton::toggled, this, &GearsWindow::inputsChanged);
    connect(m_controls.mm, &QRadioButton::toggled, this, &GearsWindow::inputsChanged);
    connect(m_controls.Sortir, &QPushButton::clicked, this, &GearsWindow::exitClicked);
    connect(m_controls.VScroll1, &QScrollBar::valueChanged, this, &GearsWindow::scrollChanged);
    connect(m_controls.Option5, &QRadioButton::clicked, this, &GearsWindow::Set_french_captions);
    connect(m_controls.Option6, &QRadioButton::clicked, this, &GearsWindow::Set_english_captions);
}

void GearsWindow::Set_french_captions()
{
    applyCaptions(window_shared::Language::French);
}

void GearsWindow::Set_english_captions()
{
    applyCaptions(window_shared::Language::English);
}

void GearsWindow::applyCaptions(window_shared::Language language)
{
    setCaptionLanguage(language);
    // The load step shows French captions, and a stored French choice asks for them again.
    if (std::exchange(m_captionsShown, true) && language == m_language) {
        m_gearSetModel->setChoiceText(settings::Choice::Language, languageChoice(language));
        return;
    }
    m_language = language;
    m_pitchHistory->retranslate();
    m_pitchNames->retranslate();
    // The caption set writes its language's choice into the gear set.
    showCaptions(*this, m_controls, [this, language] {
        m_gearSetModel->setChoiceText(settings::Choice::Language, languageChoice(language));
    });
    nameForAssistiveTools(m_controls);
    m_shown.reword();
    showStartsLead();
    // The card's title gives the unit in the option's words.
    m_cardHost->showTrain();
    m_inputs.showLatheLeadScrew();
}

void GearsWindow::pitchChanged(const QString &text)
{
    m_controls.Pr->setVisible(text.isEmpty());
    m_controls.Calcul->setVisible(!text.isEmpty());
    m_controls.temoin_OK->hide();
    m_controls.temoin_attend->show();
    m_shown.showStale(true);
    showStartsLead();
}

// The grid then shows trains for the choice or gear list before: the same as an edit of the pitch.
void GearsWindow::inputsChanged()
{
    pitchChanged(m_controls.Pitch->text());
}

// While the starts are more than one, the lead they make of the pitch typed stays in view.
void GearsWindow::showStartsLead()
{
    const std::optional<QString> lead = m_inputs.startsLeadText();
    m_controls.Starts_lead->setVisible(lead.has_value());
    if (lead)
        m_controls.Starts_lead->setText(*lead);
}

// As after any other change of input; the card judges by the lathe at once.
void GearsWindow::latheChanged()
{
    inputsChanged();
    m_inputs.showLatheLeadScrew();
    m_shown.rewordTips();
    m_cardHost->setLathe(m_gearSetModel->shownLatheTexts());
}

// One dialog, opened from here or from the card, that follows the set on view.
void GearsWindow::latheEditClicked()
{
    m_latheDialogs->open(*this);
}

void GearsWindow::pitchEntered()
{
    if (!m_controls.Calcul->isHidden())
        m_controls.Calcul->click();
}

void GearsWindow::calculateClicked()
{
    const Reading<calculation::Calculation_inputs> read =
        m_inputs.calculationInputs(m_pitchNames->takeName());
    if (!read.value)
        return refuseInput(read.refusal);
    const calculation::Calculation_inputs &inputs = *read.value;
    m_grid.Show_results(calculation::Run_calculation(inputs), inputs.starts);
    m_pitchHistory->remember(m_controls.Pitch->text(), inputs.pitchIsMetric);
    m_shown.calculated(inputs, m_inputs.leadScrew().exact,
                       m_gearSetModel->latheText(calculation::Lathe_field::Name));
    m_cardHost->showTrain();
    m_shown.showWhyNoTrain();
    m_pitchNames->calculated(inputs);
}

void GearsWindow::chartClicked()
{
    const Reading<chart_dialog::ChartSource> source = m_inputs.chartSource();
    if (!source.value)
        return refuseInput(source.refusal);
    const chart_dialog::GearAdding adding{[this](const chart::Combination &candidate) {
                                              return addGearsToBuy(*m_gearSetModel, candidate);
                                          },
                                          gearAddingRefusal()};
    // Started with the first chart, so that its first search does not wait for the threads.
    if (!m_team)
        m_team = std::make_shared<chart::GrantedThreads>(QThread::idealThreadCount() - 1);
    auto *dialog = new chart_dialog::ChartDialog(*source.value, adding, m_team, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setZoom(m_zoom->zoom());
    connect(m_zoom, &window_layout::LayoutZoom::zoomChanged, dialog,
            &chart_dialog::ChartDialog::setZoom);
    dialog->open();
}

FileFaultOutcome GearsWindow::faultOutcome() const
{
    return {.showsInitialList = m_binding->currentRecord() < 0,
            .savesChanges = m_binding->savesChanges()};
}

QString GearsWindow::gearAddingRefusal() const
{
    return m_binding->savesChanges() ? QString() : m_faults.savingRefusal();
}

void GearsWindow::watchGridForTheCard()
{
    auto *opening = new CardOpening([this](int row) { openTrainCard(row); }, this);
    for (std::size_t r = 0; r < m_controls.rows.size(); ++r)
        for (QLineEdit *box : m_controls.rows[r])
            opening->watchBox(box, static_cast<int>(r));
    opening->watchReturn(m_controls.VScroll1);
}

void GearsWindow::openTrainCard(int row)
{
    const std::size_t slot = static_cast<std::size_t>(m_controls.VScroll1->value() + row);
    if (m_grid.state().results.slot(slot).isFilled())
        m_cardHost->open(slot, m_gearSetModel->shownLatheTexts());
}

void GearsWindow::refuseInput(const InputErrorMessage &refusal)
{
    openMessage(QStringLiteral("inputError"), refusal.title, refusal.text);
}

void GearsWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_faults.windowShown();
}

// The icon goes to the display after the first frame: an X server is sent it drawn at every
// size a desktop may ask for, which would hold that frame up by a good part of the start. So
// does the check whether the gear-set file takes changes, which writes a journal beside it,
// and the move that follows it; an edit that comes sooner runs that check first.
void GearsWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (std::exchange(m_firstFrameDone, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_binding->checkWritable();
            moveCardGeometry();
        },
        Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        this, [this] { setWindowIcon(window_shared::gearsIcon()); }, Qt::QueuedConnection);
}

void GearsWindow::fileFaultReported(const storage::DatabaseFault &fault)
{
    m_faults.fileFault(fault, isVisible());
    if (!m_binding->savesChanges()) {
        for (chart_dialog::ChartDialog *chart : findChildren<chart_dialog::ChartDialog *>())
            chart->refuseGearAdding(gearAddingRefusal());
    }
}

void GearsWindow::preferencesFaultReported(const storage::DatabaseFault &fault)
{
    m_faults.preferencesFault(fault, isVisible());
}

// Opened without an event loop of its own, so that a test can read the message and close it.
void GearsWindow::openMessage(const QString &name, const QString &title, const QString &text)
{
    window_shared::plainMessage(QMessageBox::Warning, name, title, text, QMessageBox::Ok, this)
        ->open();
}

void GearsWindow::exitClicked()
{
    QApplication::quit();
}

void GearsWindow::scrollChanged()
{
    m_grid.scrollChanged();
}

void GearsWindow::setScrollMaximum(int maximum)
{
    m_controls.VScroll1->setMaximum(maximum);
}

void GearsWindow::setScrollPosition(int position)
{
    m_controls.VScroll1->setValue(position);
}

int GearsWindow::scrollPosition() const
{
    return m_controls.VScroll1->value();
}

bool GearsWindow::pitchIsMetric() const
{
    return m_controls.Metr->isChecked();
}

void GearsWindow::setRowTexts(int row, const RowTexts &texts)
{
    for (std::size_t b = 0; b < texts.size(); ++b)
        m_controls.rows[static_cast<std::size_t>(row)][b]->setText(texts[b]);
    m_shown.setRowTips(row);
}

void GearsWindow::showResultsUpToDate()
{
    m_controls.temoin_OK->show();
    m_controls.temoin_attend->hide();
    m_shown.showStale(false);
}

} // namespace main_window
