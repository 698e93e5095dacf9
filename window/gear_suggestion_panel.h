// The search for the gear to add: its button, its progress and the best candidates it finds.
#pragma once

#include "chart/gear_suggestion.h"
#include "window/captions.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QWidget>

class QLabel;
class QProgressDialog;
class QPushButton;
class QTableWidget;

namespace window {

class GearSuggestionPanel : public QWidget
{
    Q_OBJECT

public:
    // Searches for the list and lead screw of request; before is the score of their chart.
    GearSuggestionPanel(const chart::SuggestionRequest &request, const chart::ChartScore &before,
                        Language language, QWidget *parent = nullptr);
    ~GearSuggestionPanel() override;

    // The ten best candidates the panel shows.
    static constexpr int kShownCandidates = 10;

private slots:
    void suggestClicked();
    void scoringFinished();

private:
    void showCandidates(const std::vector<chart::Placement> &ranked);

    chart::SuggestionRequest m_request;
    chart::ChartScore m_before;
    Language m_language;
    QPushButton *m_suggest = nullptr;
    QLabel *m_score = nullptr;
    QTableWidget *m_candidates = nullptr;
    QProgressDialog *m_progress = nullptr;
    // Not the global pool: the widgets' own painting waits on that one.
    QThreadPool m_pool;
    QFutureWatcher<chart::Placement> m_scoring;
};

} // namespace window
