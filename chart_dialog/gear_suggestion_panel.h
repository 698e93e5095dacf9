// The search for the gear to add: its tooth range, its progress, the best candidates it finds
// and the adding of one of them to the gear list.
#pragma once

#include "chart/gear_suggestion.h"
#include <QFutureWatcher>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QProgressDialog;
class QPushButton;
class QTableWidget;

namespace chart_dialog {

// How a candidate reaches the window's gear list; a refusal says why the list takes none.
struct GearAdding
{
    std::function<void(std::size_t slot, double teeth)> add;
    QString refusal;
};

class GearSuggestionPanel : public QWidget
{
    Q_OBJECT

public:
    // Searches for the list and lead screw of request; before is the score of their chart.
    GearSuggestionPanel(const chart::SuggestionRequest &request, const chart::ChartScore &before,
                        const GearAdding &adding, QWidget *parent = nullptr);
    ~GearSuggestionPanel() override;

    // The ten best candidates the panel shows.
    static constexpr int kShownCandidates = 10;

    // The list now scores before; what was found for the list as it was is stale.
    void showListScore(const chart::ChartScore &before);
    void retranslate();
    // The list takes no gear any more, for the reason given; Add turns off and says it.
    void refuseAdding(const QString &reason);

signals:
    // A candidate went into the gear list, which now reads gears.
    void gearAdded(const calculation::Gear_list &gears);
    // The candidate selected, to be looked at; none once no candidate is.
    void candidateChanged(const std::optional<chart::Placement> &candidate);

private slots:
    void suggestClicked();
    void scoringFinished();
    void addClicked();
    void selectionChanged();

private:
    QLineEdit *addRangeBox(const char *name, int teeth);
    std::optional<chart::ToothRange> readRange();
    void sayRangeFault(const QString &text);
    void showFound(QWidget *found);
    void showCandidates(const std::vector<chart::Placement> &ranked);
    void showCandidateTexts();
    void fitRows();
    void add(const chart::Placement &candidate);

    chart::SuggestionRequest m_request;
    chart::ChartScore m_before;
    GearAdding m_adding;
    QPushButton *m_suggest = nullptr;
    QLabel *m_fromCaption = nullptr;
    QLineEdit *m_from = nullptr;
    QLabel *m_toCaption = nullptr;
    QLineEdit *m_to = nullptr;
    QPushButton *m_add = nullptr;
    QLabel *m_score = nullptr;
    QLabel *m_cancelled = nullptr;
    QTableWidget *m_candidates = nullptr;
    std::vector<chart::Placement> m_shown;
    QProgressDialog *m_progress = nullptr;
    QFutureWatcher<chart::Placement> m_scoring;
};

} // namespace chart_dialog
