// The one window of the calculator: inputs, the calculation's start and the result grid.
#pragma once

#include "main_window/captions.h"
#include "main_window/result_grid.h"
#include "results/number_input.h"
#include "storage/database_fault.h"
#include "window_layout/window_controls.h"
#include "window_shared/caption_language.h"

#include <QWidget>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace settings {
class GearSetModel;
class Preferences;
class RecordBinding;
} // namespace settings

namespace lathe_dialog {
class LatheDialog;
}
namespace train_card {
class TrainCard;
}
namespace window_layout {
class LayoutZoom;
}

namespace main_window {

class PitchHistory;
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
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Opened above the window it was asked from: the main window or the card.
    void openLatheDialog(QWidget &above);
    void makeLatheDialog();
    // For a lathe preset's gears: a copy of the set on view, shown; whether it is.
    bool addSetCopy();
    void connectControls();
    void setUpKeyboard();
    void nameBoxesForAssistiveTools();
    GearSetControls gearSetControls() const;
    // The one start-up order, after which the stored choices are on view.
    void bindGearSets(const QString &databasePath);
    void connectBinding();
    // The geometry that the train card once kept in the preferences, into the set on view; the
    // values that no lathe takes are said.
    void moveCardGeometry();
    void confirmDelete();
    void openMessage(const QString &name, const QString &title, const QString &text);
    void applyCaptions(window_shared::Language language);
    std::optional<calculation::Gear_list> readGearList();
    void showInputError(std::optional<int> gearPosition, const QString &text,
                        results::NumberError error);
    // Why a gear cannot be added to the list from the chart; empty when it can.
    QString gearAddingRefusal() const;
    void watchGridForTheCard();
    // Built on first use, so that start-up pays nothing for it.
    void openTrainCard(int row);
    void showCardTrain();
    struct LeadScrewChoice
    {
        double inches;
        calculation::Exact_lead_screw exact;
        QString caption;
    };
    // The lathe's lead screw where it has one, else the option chosen.
    LeadScrewChoice chosenLeadScrew() const;
    LeadScrewChoice leadScrewChoice(double inches,
                                    const calculation::Exact_lead_screw &exact) const;
    // What the card must not cover: the grid with its scroll bar, and the pitch box.
    QList<QRect> cardKeepsClear() const;
    void showStartsLead();
    // The options show the lathe's lead screw where it is one of theirs, else the label does.
    void showLatheLeadScrew();
    // The lathe to calculate with; nothing, and the fault said, where it holds a bad value.
    std::optional<calculation::Lathe> readLathe();
    void showUnmounted();
    std::optional<double> readStarts();
    // Dims the grid's texts and says what they were calculated for, or undoes both.
    void showGridStale(bool stale);
    void showShownFor();
    void setRowTips(int row);
    void rewordGridTips();

    void setScrollMaximum(int maximum) override;
    void setScrollPosition(int position) override;
    int scrollPosition() const override;
    bool pitchIsMetric() const override;
    void setRowTexts(int row, const RowTexts &texts) override;
    void showResultsUpToDate() override;

    window_shared::Language m_language = window_shared::Language::French;
    bool m_captionsShown = false;
    ResultGrid m_grid{*this};
    window_layout::WindowControls m_controls;
    PitchHistory *m_pitchHistory = nullptr;
    bool m_gridDimmed = false;
    settings::GearSetModel *m_gearSetModel = nullptr;
    settings::Preferences *m_preferences = nullptr;
    // What the results on view were calculated for.
    std::optional<calculation::Calculation_inputs> m_shownInputs;
    calculation::Exact_lead_screw m_shownLeadScrew;
    QString m_shownLatheName;
    settings::RecordBinding *m_binding = nullptr;
    window_layout::LayoutZoom *m_zoom = nullptr;
    train_card::TrainCard *m_card = nullptr;
    lathe_dialog::LatheDialog *m_latheDialog = nullptr;
    std::size_t m_cardSlot = 0;
    // A fault met before the window first shows, said when it shows so that it is not hidden.
    std::optional<storage::DatabaseFault> m_unsaidFault;
    std::optional<storage::DatabaseFault> m_unsaidPreferencesFault;
    bool m_firstFrameDone = false;
    // The fault last met, which may have stopped the saving of changes.
    std::optional<storage::DatabaseFault> m_lastFault;
};

} // namespace main_window
