// The finest feeds the chart's gears give on the lathe, each with its train: a carriage that
// only the lead screw drives feeds by the smallest ratio that mounts.
#pragma once

#include "calculation/lathe.h"
#include "calculation/result_table.h"

#include <QWidget>

class QLabel;
class QStandardItemModel;
class QTableView;

namespace chart_dialog {

class FeedList : public QWidget
{
    Q_OBJECT

public:
    explicit FeedList(QWidget *parent = nullptr);

    void showFeeds(const calculation::Gear_list &gears, double leadScrewIn,
                   const calculation::Lathe &lathe);
    void retranslate();
    // The columns as wide as their texts at the type in use.
    void fitColumns();

private:
    QLabel *m_title = nullptr;
    QStandardItemModel *m_model = nullptr;
    QTableView *m_table = nullptr;
};

} // namespace chart_dialog
