#include "main_window/gears_window.h"

#include "lathe_dialog/lathe_dialog.h"
#include "results/wording.h"
#include "window_shared/lathe_words.h"
#include "results/echoed_text.h"
#include "results/gear_texts.h"
#include "results/number_format.h"
#include "settings/card_geometry_move.h"
#include "settings/gear_set_model.h"
#include "settings/preferences.h"
#include "settings/record_binding.h"
#include "settings/set_lathe.h"
#include "storage/driver_preload.h"
#include "main_window/gear_set_controls.h"
#include "main_window/accessible_names.h"
#include "main_window/card_opening.h"
#include "chart_dialog/chart_dialog.h"
#include "window_layout/control_factory.h"
#include "window_layout/control_layout.h"
#include "main_window/file_faults.h"
#include "main_window/focus_ring.h"
#include "main_window/gear_set_view.h"
#include "window_shared/gears_icon.h"
#include "window_shared/plain_text.h"
#include "main_window/grid_words.h"
#include "main_window/input_errors.h"
#include "main_window/pitch_history.h"
#include "window_layout/layout_zoom.h"
#include "window_layout/record_navigator.h"
#include "train_card/train_card.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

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

// The keys that move the scroll bar, and so the grid, by a row or a page.
bool pagesTheGrid(int key)
{
    return key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Up ||
           key == Qt::Key_Down;
}

// What the gear set stores for the caption language.
QString languageChoice(window_shared::Language language)
{
    return language == window_shared::Language::French ? QStringLiteral("1") : QStringLiteral("2");
}

QString indexed(const char *name, std::size_t index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

} // namespace

GearsWindow::GearsWindow(const QString &databasePath, const QString &preferencesPath,
                         QWidget *parent)
    : QWidget(parent), m_preferences(new settings::Preferences(preferencesPath, this))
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
    std::vector<QWidget *> controls = window_layout::buildControls(this, layout);
    // Owned by the window, which it rescales as it grows.
    m_zoom =
        new window_layout::LayoutZoom(this, std::move(layout), std::move(controls), *m_preferences);
    findControls();
    m_pitchHistory = new PitchHistory(
        *m_preferences, *m_pitch, *control<QPushButton>(QStringLiteral("Recent_pitches")),
        *m_metricPitch, *control<QRadioButton>(QStringLiteral("Impe")));
    connectControls();
    setUpKeyboard();
    watchGridForTheCard();
    bindGearSets(databasePath);
    m_unsaidPreferencesFault = m_preferences->notKeptReason();
    m_pitch->setFocus();
}

void GearsWindow::bindGearSets(const QString &databasePath)
{
    m_gearSetModel = new settings::GearSetModel(this);
    showGearSet(*m_gearSetModel, {m_gearSet,
                                  {control<QLabel>(QStringLiteral("FILET_CHOIX")),
                                   control<QLabel>(QStringLiteral("LSP_CHOIX")), m_lang}});
    const GearSetControls controls = gearSetControls();
    m_binding = bindGearSetControls(
        *m_gearSetModel, controls, [this] { confirmDelete(); }, this);
    connectBinding();
    // The load step needs nothing of the grid's own: it starts at slot 0.
    const CaptionSets captions{[this] { Set_french_captions(); },
                               [this] { Set_english_captions(); }};
    if (auto fault = startUp(*m_binding, databasePath, controls.choices, captions))
        fileFaultReported(*fault);
    showLatheLeadScrew();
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
    const auto *Data1 = control<RecordNavigator>(QStringLiteral("Data1"));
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

// A missing control is a fault of the layout table, met at the first start in any build.
template <typename T> T *GearsWindow::control(const QString &name) const
{
    T *found = findChild<T *>(name);
    if (!found)
        qFatal("The window has no control %s of the kind asked for", qPrintable(name));
    return found;
}

void GearsWindow::findControls()
{
    for (std::size_t i = 0; i < m_gearSet.size(); ++i)
        m_gearSet[i] = control<QLineEdit>(indexed("Gear_set", i));
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        for (std::size_t b = 0; b < m_rows[r].size(); ++b)
            m_rows[r][b] = control<QLineEdit>(
                indexed(window_layout::rowBoxName(static_cast<window_layout::RowBox>(b)), r));
    m_pitch = control<QLineEdit>(QStringLiteral("Pitch"));
    m_starts = control<QLineEdit>(QStringLiteral("Starts"));
    m_metricLeadScrew = control<QRadioButton>(QStringLiteral("mm"));
    m_inchLeadScrew = control<QRadioButton>(QStringLiteral("tpi"));
    m_otherLeadScrew = control<QLabel>(QStringLiteral("LSP_other"));
    m_unmounted = control<QLabel>(QStringLiteral("Unmounted"));
    m_metricPitch = control<QRadioButton>(QStringLiteral("Metr"));
    m_prompt = control<QLabel>(QStringLiteral("Pr"));
    m_calcul = control<QPushButton>(QStringLiteral("Calcul"));
    m_scroll = control<QScrollBar>(QStringLiteral("VScroll1"));
    m_upToDate = control<QWidget>(QStringLiteral("temoin_OK"));
    m_waiting = control<QWidget>(QStringLiteral("temoin_attend"));
    m_lang = control<QLabel>(QStringLiteral("lang"));
    m_setPosition = control<QLabel>(QStringLiteral("Set_position"));
    m_noResult = control<QLabel>(QStringLiteral("No_result"));
    m_shownFor = control<QLabel>(QStringLiteral("Shown_for"));
    m_startsLead = control<QLabel>(QStringLiteral("Starts_lead"));
}

// The read-only grid stays out of the Tab chain; its paging keys and the wheel over it go to
// the scroll bar. Both show where the focus is.
void GearsWindow::setUpKeyboard()
{
    QList<QWidget *> marked{m_scroll};
    for (const auto &row : m_rows) {
        for (QLineEdit *box : row) {
            box->setFocusPolicy(Qt::ClickFocus);
            box->installEventFilter(this);
            marked << box;
        }
    }
    m_scroll->setFocusPolicy(Qt::StrongFocus);
    new FocusRing(marked, this);
}

bool GearsWindow::eventFilter(QObject *watched, QEvent *event)
{
    const bool pages =
        event->type() == QEvent::Wheel ||
        (event->type() == QEvent::KeyPress && pagesTheGrid(static_cast<QKeyEvent *>(event)->key()));
    if (!pages)
        return QWidget::eventFilter(watched, event);
    QCoreApplication::sendEvent(m_scroll, event);
    return true;
}

GearSetControls GearsWindow::gearSetControls() const
{
    return {m_gearSet,
            {m_metricPitch, control<QRadioButton>(QStringLiteral("Impe")), m_metricLeadScrew,
             m_inchLeadScrew, control<QRadioButton>(QStringLiteral("Option5")),
             control<QRadioButton>(QStringLiteral("Option6"))},
            control<QPushButton>(QStringLiteral("Mod_gear")),
            control<QPushButton>(QStringLiteral("Mod_fin")),
            m_setPosition,
            control<QPushButton>(QStringLiteral("Set_add")),
            control<QPushButton>(QStringLiteral("Set_delete"))};
}

// Opened without an event loop of its own, so that a test can answer it.
void GearsWindow::confirmDelete()
{
    const DeleteQuestion question = deleteQuestion(m_setPosition->text());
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
    connect(m_pitch, &QLineEdit::textChanged, this, &GearsWindow::pitchChanged);
    connect(m_pitch, &QLineEdit::returnPressed, this, &GearsWindow::pitchEntered);
    connect(m_calcul, &QPushButton::clicked, this, &GearsWindow::calculateClicked);
    connect(m_starts, &QLineEdit::textChanged, this, &GearsWindow::inputsChanged);
    // Return in the starts calculates, as it does in the pitch.
    connect(m_starts, &QLineEdit::returnPressed, this, &GearsWindow::pitchEntered);
    connect(m_preferences, &settings::Preferences::keepingStopped, this,
            &GearsWindow::preferencesFaultReported);
    connect(control<QPushButton>(QStringLiteral("Chart")), &QPushButton::clicked, this,
            &GearsWindow::chartClicked);
    connect(control<QPushButton>(QStringLiteral("Lathe_edit")), &QPushButton::clicked, this,
            &GearsWindow::latheEditClicked);
    // One button of each pair toggles whenever the choice changes.
    connect(m_metricPitch, &QRadioButton::toggled, this, &GearsWindow::inputsChanged);
    connect(m_metricLeadScrew, &QRadioButton::toggled, this, &GearsWindow::inputsChanged);
    connect(control<QPushButton>(QStringLiteral("Sortir")), &QPushButton::clicked, this,
            &GearsWindow::exitClicked);
    connect(m_scroll, &QScrollBar::valueChanged, this, &GearsWindow::scrollChanged);
    connect(control<QRadioButton>(QStringLiteral("Option5")), &QRadioButton::clicked, this,
            &GearsWindow::Set_french_captions);
    connect(control<QRadioButton>(QStringLiteral("Option6")), &QRadioButton::clicked, this,
            &GearsWindow::Set_english_captions);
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
    for (const CaptionRow &row : captionRows()) {
        const QString text = shown(row.text);
        const QString name = QString::fromLatin1(row.control);
        if (name == objectName()) {
            setWindowTitle(text);
        } else if (name == m_lang->objectName()) {
            // The caption set writes its language's choice into the gear set.
            m_gearSetModel->setChoiceText(settings::Choice::Language, languageChoice(language));
        } else if (auto *label = findChild<QLabel *>(name)) {
            label->setText(text);
            if (label->property("sizeToText").toBool())
                label->adjustSize();
        } else {
            control<QAbstractButton>(name)->setText(text);
        }
    }
    nameBoxesForAssistiveTools();
    rewordGridTips();
    showShownFor();
    showStartsLead();
    // The card's title gives the unit in the option's words.
    if (m_card)
        showCardTrain();
    showLatheLeadScrew();
    showUnmounted();
}

void GearsWindow::nameBoxesForAssistiveTools()
{
    for (std::size_t i = 0; i < m_gearSet.size(); ++i)
        m_gearSet[i]->setAccessibleName(gearBoxName(static_cast<int>(i) + 1));
    m_pitch->setAccessibleName(pitchBoxName());
    m_starts->setAccessibleName(startsBoxName());
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        for (std::size_t b = 0; b < m_rows[r].size(); ++b)
            m_rows[r][b]->setAccessibleName(
                gridCellName(static_cast<int>(r) + 1, static_cast<window_layout::RowBox>(b)));
    }
}

void GearsWindow::pitchChanged(const QString &text)
{
    m_prompt->setVisible(text.isEmpty());
    m_calcul->setVisible(!text.isEmpty());
    m_upToDate->hide();
    m_waiting->show();
    showGridStale(true);
    showStartsLead();
}

// The grid then shows trains for the choice or gear list before: the same as an edit of the pitch.
void GearsWindow::inputsChanged()
{
    pitchChanged(m_pitch->text());
}

// While the starts are more than one, the lead they make of the pitch typed stays in view.
void GearsWindow::showStartsLead()
{
    const results::NumberConversion starts = results::textToStarts(m_starts->text());
    const results::NumberConversion pitch =
        results::textToPitch(m_pitch->text(), m_metricPitch->isChecked());
    const bool shows = starts.ok() && starts.value > 1 && pitch.ok();
    m_startsLead->setVisible(shows);
    if (shows)
        m_startsLead->setText(
            startsLeadText(starts.value, pitch.value, m_metricPitch->isChecked(),
                           control<QRadioButton>(QStringLiteral("Impe"))->text()));
}

// As after any other change of input; the card judges by the lathe at once.
void GearsWindow::latheChanged()
{
    inputsChanged();
    showLatheLeadScrew();
    rewordGridTips();
    if (m_card)
        m_card->setLathe(m_gearSetModel->shownLatheTexts());
}

// One dialog, opened from here or from the card, that follows the set on view.
void GearsWindow::latheEditClicked()
{
    openLatheDialog(*this);
}

void GearsWindow::openLatheDialog(QWidget &above)
{
    if (!m_latheDialog)
        makeLatheDialog();
    // A window manager keeps a window above the one it is transient for, and the card, a tool
    // window, above the main window's other windows.
    if (m_latheDialog->parentWidget() != &above) {
        const QPoint place = m_latheDialog->pos();
        const bool shown = m_latheDialog->isVisible();
        m_latheDialog->setParent(&above, m_latheDialog->windowFlags());
        if (shown)
            m_latheDialog->move(place);
    }
    m_latheDialog->show();
    m_latheDialog->raise();
    m_latheDialog->activateWindow();
}

void GearsWindow::makeLatheDialog()
{
    m_latheDialog = new lathe_dialog::LatheDialog(*m_gearSetModel, this);
    m_latheDialog->showOptionInUse(!m_inchLeadScrew->isChecked());
    m_latheDialog->setZoom(m_zoom->zoom());
    m_latheDialog->setCopying([this] { return addSetCopy(); });
    connect(m_zoom, &window_layout::LayoutZoom::zoomChanged, m_latheDialog,
            &lathe_dialog::LatheDialog::setZoom);
    connect(m_latheDialog, &lathe_dialog::LatheDialog::optionLeadScrewChosen, this,
            [this](bool metric) { (metric ? m_metricLeadScrew : m_inchLeadScrew)->click(); });
    for (QRadioButton *option : {m_metricLeadScrew, m_inchLeadScrew})
        connect(option, &QRadioButton::toggled, m_latheDialog,
                [this] { m_latheDialog->showOptionInUse(!m_inchLeadScrew->isChecked()); });
}

bool GearsWindow::addSetCopy()
{
    const int count = m_binding->recordCount();
    m_binding->addCopy();
    return m_binding->savesChanges() && m_binding->recordCount() == count + 1 &&
           m_binding->currentRecord() == count;
}

void GearsWindow::showLatheLeadScrew()
{
    if (!m_gearSetModel)
        return;
    const bool other = settings::hasOtherLeadScrew(*m_gearSetModel);
    m_otherLeadScrew->setVisible(other);
    if (!other) {
        // A set without one after a set with another: the stored choice again.
        if (!m_metricLeadScrew->isChecked() && !m_inchLeadScrew->isChecked())
            (m_gearSetModel->choiceReadsAs(settings::Choice::LeadScrew, 2) ? m_inchLeadScrew
                                                                           : m_metricLeadScrew)
                ->setChecked(true);
        return;
    }
    // Neither option, which an exclusive pair allows only while it is not exclusive.
    for (QRadioButton *option : {m_metricLeadScrew, m_inchLeadScrew}) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    const results::LatheReading lathe = settings::latheOf(*m_gearSetModel);
    m_otherLeadScrew->setText(lathe.leadScrew && !lathe.leadScrew->error
                                  ? window_shared::leadScrewName(*lathe.leadScrew)
                                  : results::echoedText(m_gearSetModel->shownLatheTexts().at(
                                        int(calculation::Lathe_field::LeadScrew))));
}

void GearsWindow::pitchEntered()
{
    if (!m_calcul->isHidden())
        m_calcul->click();
}

// Says which box does not read as a tooth count, as the calculation and the chart refuse it.
std::optional<calculation::Gear_list> GearsWindow::readGearList()
{
    const results::GearListConversion read = results::textsToGearList(m_gearSetModel->gearTexts());
    if (!read.ok()) {
        showInputError(read.error->position, read.error->text, read.error->error);
        return std::nullopt;
    }
    return read.gears;
}

void GearsWindow::calculateClicked()
{
    calculation::Calculation_inputs inputs;
    const std::optional<calculation::Gear_list> gears = readGearList();
    if (!gears)
        return;
    inputs.gears = *gears;
    const std::optional<calculation::Lathe> lathe = readLathe();
    if (!lathe)
        return;
    inputs.lathe = *lathe;
    const LeadScrewChoice leadScrew = chosenLeadScrew();
    inputs.leadScrewIn = leadScrew.inches;
    inputs.pitchIsMetric = m_metricPitch->isChecked();
    const results::NumberConversion pitch =
        results::textToPitch(m_pitch->text(), inputs.pitchIsMetric);
    if (!pitch.ok()) {
        showInputError(std::nullopt, m_pitch->text(), *pitch.error);
        return;
    }
    inputs.pitch = pitch.value;
    const std::optional<double> starts = readStarts();
    if (!starts)
        return;
    inputs.starts = *starts;
    if (const auto exactPitch = results::textToExactDecimal(m_pitch->text()))
        inputs.exact = calculation::Exact_inputs{leadScrew.exact, *exactPitch};
    m_grid.Show_results(calculation::Run_calculation(inputs), inputs.starts);
    m_shownInputs = inputs;
    m_pitchHistory->remember(m_pitch->text(), inputs.pitchIsMetric);
    m_shownLeadScrew = leadScrew.exact;
    m_shownLatheName = m_gearSetModel->latheText(calculation::Lathe_field::Name);
    if (m_card)
        showCardTrain();
    showUnmounted();
}

std::optional<calculation::Lathe> GearsWindow::readLathe()
{
    const results::LatheReading lathe = settings::latheOf(*m_gearSetModel);
    if (!lathe.error)
        return lathe.lathe;
    const InputErrorMessage message =
        latheErrorMessage(window_shared::latheFault(lathe, m_gearSetModel->shownLatheTexts()));
    openMessage(QStringLiteral("inputError"), message.title, message.text);
    return std::nullopt;
}

// Where no train is shown, the line says why in No_result's place.
void GearsWindow::showUnmounted()
{
    const std::size_t unmounted = m_shownInputs ? m_grid.state().unmountedTrains : 0;
    m_noResult->setVisible(m_shownInputs && m_grid.state().Result_count == 0 && unmounted == 0);
    m_unmounted->setVisible(unmounted > 0);
    if (unmounted > 0)
        m_unmounted->setText(unmountedText(unmounted, window_shared::latheName(m_shownLatheName)));
}

GearsWindow::LeadScrewChoice GearsWindow::chosenLeadScrew() const
{
    const results::LatheReading lathe = settings::latheOf(*m_gearSetModel);
    if (lathe.leadScrew && !lathe.leadScrew->error)
        return leadScrewChoice(lathe.leadScrew->inches, lathe.leadScrew->exact);
    const bool metric = m_metricLeadScrew->isChecked();
    return leadScrewChoice(metric ? calculation::kMetricLeadScrewIn : calculation::kInchLeadScrewIn,
                           metric ? calculation::kMetricLeadScrew : calculation::kInchLeadScrew);
}

// A lead screw in the forms the calculation, the chart and the captions need, named as the
// options name theirs.
GearsWindow::LeadScrewChoice
GearsWindow::leadScrewChoice(double inches, const calculation::Exact_lead_screw &exact) const
{
    if (inches == calculation::kMetricLeadScrewIn)
        return {inches, exact, m_metricLeadScrew->text()};
    if (inches == calculation::kInchLeadScrewIn)
        return {inches, exact, m_inchLeadScrew->text()};
    return {inches, exact,
            window_shared::leadScrewName({inches, exact, std::nullopt, std::nullopt})};
}

std::optional<double> GearsWindow::readStarts()
{
    const results::NumberConversion starts = results::textToStarts(m_starts->text());
    if (!starts.ok()) {
        const InputErrorMessage message = startsErrorMessage(m_starts->text(), *starts.error);
        openMessage(QStringLiteral("inputError"), message.title, message.text);
        return std::nullopt;
    }
    return starts.value;
}

void GearsWindow::chartClicked()
{
    const std::optional<calculation::Gear_list> gears = readGearList();
    if (!gears)
        return;
    const std::optional<calculation::Lathe> lathe = readLathe();
    if (!lathe)
        return;
    const LeadScrewChoice leadScrew = chosenLeadScrew();
    // The shop page names the lathe and its idlers only where the set's lathe has a distance.
    const std::optional<chart_dialog::ChartLathe> chartLathe =
        lathe->distance ? std::optional<chart_dialog::ChartLathe>(chart_dialog::ChartLathe{
                              window_shared::latheName(
                                  m_gearSetModel->latheText(calculation::Lathe_field::Name)),
                              *lathe})
                        : std::nullopt;
    const chart_dialog::ChartSource source{
        *gears, leadScrew.inches, leadScrew.exact, leadScrew.caption, chartLathe, {}};
    const chart_dialog::GearAdding adding{
        [this](std::size_t slot, double teeth) {
            m_gearSetModel->setGearText(static_cast<int>(slot), results::formatNumber(teeth));
        },
        gearAddingRefusal()};
    auto *dialog = new chart_dialog::ChartDialog(source, adding, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setZoom(m_zoom->zoom());
    connect(m_zoom, &window_layout::LayoutZoom::zoomChanged, dialog,
            &chart_dialog::ChartDialog::setZoom);
    dialog->open();
}

QString GearsWindow::gearAddingRefusal() const
{
    if (m_binding->savesChanges())
        return {};
    return fileFaultMessage(
               m_lastFault.value_or(storage::DatabaseFault{}),
               {.showsInitialList = m_binding->currentRecord() < 0, .savesChanges = false})
        .text;
}

void GearsWindow::watchGridForTheCard()
{
    auto *opening = new CardOpening([this](int row) { openTrainCard(row); }, this);
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        for (QLineEdit *box : m_rows[r])
            opening->watchBox(box, static_cast<int>(r));
    opening->watchReturn(m_scroll);
}

void GearsWindow::openTrainCard(int row)
{
    const std::size_t slot = static_cast<std::size_t>(m_scroll->value() + row);
    if (!m_grid.state().results.slot(slot).isFilled())
        return;
    m_cardSlot = slot;
    const bool first = !m_card;
    if (first) {
        m_card = new train_card::TrainCard(*this);
        m_card->setZoom(m_zoom->zoom());
        connect(m_zoom, &window_layout::LayoutZoom::zoomChanged, m_card,
                &train_card::TrainCard::setZoom);
        m_card->setLathe(m_gearSetModel->shownLatheTexts());
        connect(m_card, &train_card::TrainCard::latheEditRequested, this,
                [this] { openLatheDialog(*m_card); });
    }
    showCardTrain();
    if (first)
        m_card->placeBeside(*this, cardKeepsClear());
    m_card->show();
}

QList<QRect> GearsWindow::cardKeepsClear() const
{
    QRect grid = m_scroll->geometry() | m_upToDate->geometry();
    for (const auto &row : m_rows)
        for (const QLineEdit *box : row)
            grid |= box->geometry();
    const auto onScreen = [this](const QRect &inWindow) {
        return QRect(mapToGlobal(inWindow.topLeft()), inWindow.size());
    };
    const QRect starts = control<QWidget>(QStringLiteral("Starts_caption"))->geometry() |
                         m_starts->geometry() | m_startsLead->geometry();
    return {onScreen(grid), onScreen(m_pitch->geometry()), onScreen(starts)};
}

// After a calculation the card shows the train now at the same number, if there is one.
void GearsWindow::showCardTrain()
{
    const calculation::Train &train = m_grid.state().results.slot(m_cardSlot);
    const int number = static_cast<int>(m_cardSlot) + 1;
    std::optional<train_card::CardSource> source;
    if (train.isFilled() && m_shownInputs)
        source = train_card::CardSource{train,
                                        number,
                                        m_shownInputs->gears,
                                        m_shownInputs->starts,
                                        m_shownInputs->pitch,
                                        m_shownInputs->pitchIsMetric,
                                        control<QRadioButton>(QStringLiteral("Impe"))->text()};
    m_card->showTrain(source, number);
}

void GearsWindow::showInputError(std::optional<int> gearPosition, const QString &text,
                                 results::NumberError error)
{
    const InputErrorMessage message = inputErrorMessage(gearPosition, text, error);
    openMessage(QStringLiteral("inputError"), message.title, message.text);
}

void GearsWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (auto fault = std::exchange(m_unsaidFault, std::nullopt))
        fileFaultReported(*fault);
    if (auto fault = std::exchange(m_unsaidPreferencesFault, std::nullopt))
        preferencesFaultReported(*fault);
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
    m_lastFault = fault;
    if (!m_binding->savesChanges()) {
        for (chart_dialog::ChartDialog *chart : findChildren<chart_dialog::ChartDialog *>())
            chart->refuseGearAdding(gearAddingRefusal());
    }
    if (!isVisible()) {
        m_unsaidFault = fault;
        return;
    }
    const FileFaultMessage message =
        fileFaultMessage(fault, {.showsInitialList = m_binding->currentRecord() < 0,
                                 .savesChanges = m_binding->savesChanges()});
    openMessage(QStringLiteral("fileFault"), message.title, message.text);
}

void GearsWindow::preferencesFaultReported(const storage::DatabaseFault &fault)
{
    const FileFaultMessage message = preferencesFaultMessage(fault);
    openMessage(QStringLiteral("preferencesFault"), message.title, message.text);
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
    m_scroll->setMaximum(maximum);
}

void GearsWindow::setScrollPosition(int position)
{
    m_scroll->setValue(position);
}

int GearsWindow::scrollPosition() const
{
    return m_scroll->value();
}

bool GearsWindow::pitchIsMetric() const
{
    return m_metricPitch->isChecked();
}

void GearsWindow::setRowTexts(int row, const RowTexts &texts)
{
    for (std::size_t b = 0; b < texts.size(); ++b)
        m_rows[static_cast<std::size_t>(row)][b]->setText(texts[b]);
    setRowTips(row);
}

void GearsWindow::setRowTips(int row)
{
    const calculation::Train *train = m_grid.trainInRow(row);
    const auto &boxes = m_rows[static_cast<std::size_t>(row)];
    QLineEdit *marge = boxes[static_cast<std::size_t>(window_layout::RowBox::Marge)];
    QLineEdit *realPitch = boxes[static_cast<std::size_t>(window_layout::RowBox::Real_pitch)];
    const QString idler = train ? idlerTip(*train) : QString();
    for (window_layout::RowBox stud :
         {window_layout::RowBox::Gear_B, window_layout::RowBox::Gear_C})
        boxes[static_cast<std::size_t>(stud)]->setToolTip(idler);
    if (!train) {
        marge->setToolTip({});
        realPitch->setToolTip({});
        return;
    }
    // A wrong length is said where the lathe is read; the tip meanwhile takes the default.
    const results::LatheReading lathe = settings::latheOf(*m_gearSetModel);
    const double length = lathe.error ? calculation::kLeadErrorLengthMm : lathe.lathe.lengthMm;
    marge->setToolTip(deviationTip(*train, length));
    realPitch->setToolTip(realPitchTip(*train, m_grid.starts(), m_grid.rowsAreMetric()));
}

// Before the first calculation the rows are blank and have no tips to reword.
void GearsWindow::rewordGridTips()
{
    if (!m_shownInputs)
        return;
    for (int row = 0; row < window_layout::kGridRows; ++row)
        setRowTips(row);
}

// Before the first calculation there is nothing to dim, and start-up pays nothing for it.
void GearsWindow::showGridStale(bool stale)
{
    const bool dim = stale && m_shownInputs;
    m_shownFor->setVisible(dim);
    showShownFor();
    if (dim == m_gridDimmed)
        return;
    m_gridDimmed = dim;
    QPalette dimmed;
    dimmed.setColor(QPalette::Text, palette().color(QPalette::Disabled, QPalette::Text));
    for (const auto &row : m_rows)
        for (QLineEdit *box : row)
            box->setPalette(dim ? dimmed : QPalette());
}

void GearsWindow::showShownFor()
{
    if (!m_shownInputs)
        return;
    const ShownCaptions captions{
        leadScrewChoice(m_shownInputs->leadScrewIn, m_shownLeadScrew).caption,
        control<QRadioButton>(QStringLiteral("Impe"))->text(), m_calcul->text()};
    m_shownFor->setText(shownForText(*m_shownInputs, captions));
}

void GearsWindow::showResultsUpToDate()
{
    m_upToDate->show();
    m_waiting->hide();
    showGridStale(false);
}

} // namespace main_window
