// The one window of the calculator: inputs, the calculation's start and the result grid.
#pragma once

#include "main_window/captions.h"
#include "main_window/fault_queue.h"
#include "main_window/result_grid.h"
#include "main_window/shown_results.h"
#include "main_window/window_inputs.h"
#include "results/number_input.h"
#include "storage/database_fault.h"
#include "window_layout/window_controls.h"
#include "window_shared/caption_language.h"

#include <QWidget>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace chart {
class GrantedThreads;
} // namespace chart

namespace settings {
class GearSetModel;
class Preferences;
class RecordBinding;
} // namespace settings

namespace window_layout {
class LayoutZoom;
}

namespace main_window {

class CardHost;
class LatheDialogHost;
class PitchHistory;
class PitchNames;
struct GearSetControls;

class GearsWindow : public QWidget, private GridView
{
    Q_OBJECT

public:
    // Starts bound to the gear-set file at databasePath, which is created if missing, and
    // keeps its preferences at preferencesPath; without one they last for the session.
    explicit GearsWindow(const QString &databasePath, const QString &preferencesPath = {},
                         QWidget *parent = nullptr);

    void Set_french_captions();
    void Set_english_captions();

    window_shared::Language language() const { return m_language; }
    const calculation::Calculation_state &calculationState() const { return m_grid.state(); }

private slots:
    void pitchChanged(const QString &text);
    void inputsChanged();
    void pitchEntered();
    void latheChanged();
    void latheEditClicked();
    void calculateClicked();
    void chartClicked();
    void exitClicked();
    void scrollChanged();
    void fileFaultReported(const storage::DatabaseFault &fault);
    void preferencesFaultReported(const storage::DatabaseFault &fault);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void connectControls();
    // The one start-up order, after which the stored choices are on view.
    void bindGearSets(const QString &databasePath);
    void connectBinding();
    // The geometry that the train card once kept in the preferences, into the set on view; the
    // values that no lathe takes are said.
    void moveCardGeometry();
    void confirmDelete();
    void openMessage(const QString &name, const QString &title, const QString &text);
    void applyCaptions(window_shared::Language language);
    void refuseInput(const InputErrorMessage &refusal);
    FileFaultOutcome faultOutcome() const;
    // Why a gear cannot be added to the list from the chart; empty when it can.
    QString gearAddingRefusal() const;
    // The candidate's gears in their boxes, in one save; see chart_dialog::GearAdding.
    void watchGridForTheCard();
    void openTrainCard(int row);
    void showStartsLead();

    void setScrollMaximum(int maximum) override;
    void setScrollPosition(int position) override;
    int scrollPosition() const override;
    bool pitchIsMetric() const override;
    void setRowTexts(int row, const RowTexts &texts) override;
    void showResultsUpToDate() override;

    window_shared::Language m_language = window_shared::Language::French;
    bool m_captionsShown = false;
    settings::Preferences *m_preferences = nullptr;
    settings::GearSetModel *m_gearSetModel = nullptr;
    window_layout::WindowControls m_controls;
    ResultGrid m_grid{*this};
    WindowInputs m_inputs{*m_gearSetModel, m_controls};
    ShownResults m_shown{*this, m_controls, m_grid, *m_gearSetModel, m_inputs};
    FaultQueue m_faults{[this](const QString &name, const FileFaultMessage &message) {
                            openMessage(name, message.title, message.text);
                        },
                        [this] { return faultOutcome(); }};
    PitchHistory *m_pitchHistory = nullptr;
    PitchNames *m_pitchNames = nullptr;
    settings::RecordBinding *m_binding = nullptr;
    window_layout::LayoutZoom *m_zoom = nullptr;
    CardHost *m_cardHost = nullptr;
    LatheDialogHost *m_latheDialogs = nullptr;
    bool m_firstFrameDone = false;
    // The gears to buy together are searched for on it; made when a chart first opens.
    std::shared_ptr<chart::GrantedThreads> m_team;
};

} // namespace main_window
