// The threading chart of the shown gear list: a sortable table, its printout and files, and
// the search for the gear to add.
#pragma once

#include "window_shared/save_prompts.h"
#include "chart_dialog/chart_print.h"
#include "chart_dialog/chart_texts.h"
#include "chart_dialog/gear_suggestion_panel.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPagedPaintDevice;
class QPaintDevice;
class QPrinter;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

namespace train_card {
class TrainCard;
} // namespace train_card

namespace chart_dialog {

class FeedList;

class ChartDialog : public QDialog
{
    Q_OBJECT

public:
    // A gear added from the gear to buy goes into the window's list through adding; gears bought
    // together are searched for on the team.
    ChartDialog(const ChartSource &source, const GearAdding &adding,
                std::shared_ptr<chart::GrantedThreads> team, QWidget *parent = nullptr);
    ~ChartDialog() override;

    // The rows in the order on screen, as pages or as the shop page, whichever is checked;
    // what Print… and Save as PDF… put on paper. A what-if chart says so in its heading.
    PrintedChart printOn(QPagedPaintDevice &device) const;
    // The main window's zoom: the type, the table and the gear to buy grow with it.
    void setZoom(double zoom);

    // The window's list takes no gear any more, for the reason given.
    void refuseGearAdding(const QString &reason);
    // Opens the train card on the row of the chart on screen, from 0, if it has a train.
    void openTrainCard(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void printClicked();
    void savePdfClicked();
    void saveCsvClicked();
    void gearAdded(const calculation::Gear_list &gears);
    void candidateChanged(const std::optional<chart::Combination> &candidate);

private:
    void retranslate();
    QPushButton *addButton(const char *name);
    void buildChartTable();
    void fillChartRows();
    void showChart();
    void fitColumns();
    chart::ThreadingChart rowsOnScreen() const;
    ChartSource shownSource() const;
    void whenPrintoutFits(QPaintDevice &device, const QRectF &page,
                          const std::function<void()> &print);
    void askForFile(const QString &name, const QString &filter, const QString &suffix,
                    void (ChartDialog::*save)(const QString &));
    void savePdf(const QString &path);
    void saveCsv(const QString &path);

    ChartSource m_source;
    chart::ThreadingChart m_chart; // of the list as it stands
    std::optional<chart::Combination> m_whatIf;
    chart::ThreadingChart m_shown; // m_chart, or that of the list with m_whatIf
    chart::ChartRows m_gained;     // rows of m_shown that m_whatIf makes better
    QLabel *m_heading = nullptr;
    QLabel *m_whatIfLine = nullptr;
    window_shared::SavedFileLine *m_saved = nullptr;
    QStandardItemModel *m_model = nullptr;
    QSortFilterProxyModel *m_sorted = nullptr;
    QTableView *m_table = nullptr;
    QCheckBox *m_shopPage = nullptr;
    QHBoxLayout *m_buttons = nullptr;
    GearSuggestionPanel *m_suggestions = nullptr;
    FeedList *m_feeds = nullptr;
    std::unique_ptr<QPrinter> m_printer;
    train_card::TrainCard *m_card = nullptr;
    double m_zoom = 1;
};

} // namespace chart_dialog
