// The threading chart of the shown gear list: a sortable table, its printout and files, and
// the search for the gear to add.
#pragma once

#include "chart/gear_suggestion.h"
#include "window/captions.h"
#include "window/chart_print.h"
#include "window/chart_texts.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QThreadPool>

#include <memory>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPagedPaintDevice;
class QPrinter;
class QProgressDialog;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;
class QTableWidget;

namespace window {

class ChartDialog : public QDialog
{
    Q_OBJECT

public:
    ChartDialog(const ChartSource &source, Language language, QWidget *parent = nullptr);
    ~ChartDialog() override;

    // The rows in the order on screen, as pages or as the shop page, whichever is checked;
    // what Print… and Save as PDF… put on paper.
    PrintedChart printOn(QPagedPaintDevice &device) const;

    // The ten best candidates the dialog shows.
    static constexpr int kShownCandidates = 10;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void printClicked();
    void savePdfClicked();
    void saveCsvClicked();
    void suggestClicked();
    void scoringFinished();

private:
    QPushButton *addButton(const char *name, const QString &text);
    void fillChartTable();
    void fitColumns();
    chart::ThreadingChart rowsOnScreen() const;
    void showCandidates(const std::vector<chart::Placement> &ranked);
    void askForFile(const char *name, const QString &filter, const QString &suffix,
                    void (ChartDialog::*save)(const QString &));
    void savePdf(const QString &path);
    void saveCsv(const QString &path);
    void sayFileFault(const QString &path, const QString &reason);

    ChartSource m_source;
    Language m_language;
    chart::ThreadingChart m_chart;
    QStandardItemModel *m_model = nullptr;
    QSortFilterProxyModel *m_sorted = nullptr;
    QTableView *m_table = nullptr;
    QCheckBox *m_shopPage = nullptr;
    QHBoxLayout *m_buttons = nullptr;
    QPushButton *m_suggest = nullptr;
    QLabel *m_score = nullptr;
    QTableWidget *m_candidates = nullptr;
    QProgressDialog *m_progress = nullptr;
    // Not the global pool: the widgets' own painting waits on that one.
    QThreadPool m_pool;
    QFutureWatcher<chart::Placement> m_scoring;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace window
