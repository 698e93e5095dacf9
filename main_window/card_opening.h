// How the grid opens the train card: a click on a box of a row, or Return in the grid or on
// its scroll bar, which stands for the first row.
#pragma once

#include <QHash>
#include <QObject>

#include <functional>

class QWidget;

namespace main_window {

class CardOpening : public QObject
{
public:
    // Called with the grid row, from 0.
    using Opener = std::function<void(int row)>;

    CardOpening(Opener open, QObject *parent);

    // A box of the row opens the card on a click and on Return alike.
    void watchBox(QWidget *box, int row);
    void watchReturn(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Opener m_open;
    QHash<const QObject *, int> m_rows;
};

} // namespace main_window
