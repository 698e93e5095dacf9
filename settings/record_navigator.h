// Data1, the small control that moves the gear-set binding between records.
#pragma once

#include <QWidget>

namespace settings {

class RecordNavigator : public QWidget
{
    Q_OBJECT

public:
    explicit RecordNavigator(QWidget *parent = nullptr);

signals:
    void firstRequested();
    void previousRequested();
    void nextRequested();
    void lastRequested();
};

} // namespace settings
