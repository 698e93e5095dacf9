// The threading chart of the shown gear list: a sortable table, its printout and files, and
// the search for the gear to add.
#pragma once

#include "window/captions.h"
#include "window/chart_texts.h"

#include <QDialog>

#include <memory>

class QHBoxLayout;
class QPrinter;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace window {

class ChartDialog : public QDialog
{
    Q_OBJECT

public:
    ChartDialog(const ChartSource &source, Language language, QWidget *parent = nullptr);
    ~ChartDialog() override;

private slots:
    void printClicked();
    void savePdfClicked();
    void saveCsvClicked();

private:
    QPushButton *addButton(const char *name, const QString &text);
    void fillChartTable();
    void askForFile(const char *name, const QString &filter, const QString &suffix,
                    void (ChartDialog::*save)(const QString &));
    void savePdf(const QString &path);
    void saveCsv(const QString &path);
    void sayFileFault(const QString &path, const QString &reason);

    ChartSource m_source;
    Language m_language;
    chart::ThreadingChart m_chart;
    QStandardItemModel *m_model = nullptr;
    QTableView *m_table = nullptr;
    QHBoxLayout *m_buttons = nullptr;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace window
