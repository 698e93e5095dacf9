// The search for the gears to add, one or a few together: its tooth range, its progress, the
// best candidates it finds and the adding of one of them to the gear list.
#pragma once

#include "chart/gear_suggestion.h"
#include "chart_dialog/combination_search.h"
#include <QFutureWatcher>
#include <QString>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressDialog;
class QPushButton;
class QTableWidget;

namespace chart_dialog {

// How a candidate reaches the window's gear list; a refusal says why the list takes none.
struct GearAdding
{
    // Puts all the candidate's gears into their boxes in one save, unless a box no longer holds
    // the gear that the candidate replaces there (0 for an empty box): then none goes in, and
    // that box is returned.
    std::function<std::optional<std::size_t>(const chart::Combination &candidate)> add;
    QString refusal;
};

class GearSuggestionPanel : public QWidget
{
    Q_OBJECT

public:
    // Searches for the list and lead screw of request; before is the score of their chart. Gears
    // bought together are searched for on the team.
    GearSuggestionPanel(const chart::SuggestionRequest &request, const chart::ChartScore &before,
                        const GearAdding &adding, std::shared_ptr<chart::GrantedThreads> team,
                        QWidget *parent = nullptr);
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
    void candidateChanged(const std::optional<chart::Combination> &candidate);

private slots:
    void suggestClicked();
    void scoringFinished();
    void combiningFinished();
    void addClicked();
    void selectionChanged();

private:
    QLineEdit *addRangeBox(const char *name, int teeth);
    void addCountChoice(QBoxLayout *row);
    std::size_t gearCount() const;
    std::optional<chart::ToothRange> readRange();
    void sayRangeFault(const QString &text);
    template <typename Watcher> void openProgress(const QString &text, Watcher &search);
    void searchEnded();
    void showFound(QWidget *found);
    void showCandidates(std::vector<FoundCombination> ranked);
    void showCandidateTexts();
    void fitRows();
    void add(const chart::Combination &candidate);
    void sayNoRoom(std::size_t box);

    chart::SuggestionRequest m_request;
    chart::ChartScore m_before;
    GearAdding m_adding;
    QPushButton *m_suggest = nullptr;
    QLabel *m_fromCaption = nullptr;
    QLineEdit *m_from = nullptr;
    QLabel *m_toCaption = nullptr;
    QLineEdit *m_to = nullptr;
    QLabel *m_countCaption = nullptr;
    QComboBox *m_count = nullptr;
    QPushButton *m_add = nullptr;
    QLabel *m_score = nullptr;
    QLabel *m_cancelled = nullptr;
    QTableWidget *m_candidates = nullptr;
    std::vector<FoundCombination> m_shown;
    QProgressDialog *m_progress = nullptr;
    QFutureWatcher<chart::Placement> m_scoring;
    std::shared_ptr<chart::GrantedThreads> m_team;
    std::shared_ptr<std::atomic<bool>> m_combiningCancelled;
    QFutureWatcher<FoundCombination> m_combining;
};

} // namespace chart_dialog
