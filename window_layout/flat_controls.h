// Labels and text boxes with the window's flat one-pixel border, which Qt's styles draw their own
// way.
#pragma once

#include <QLabel>
#include <QLineEdit>

namespace window_layout {

// A label inside a black border, with a pixel of room beside the text.
class FramedLabel : public QLabel
{
    Q_OBJECT

public:
    FramedLabel(const QString &text, QWidget *parent);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void keepIndent();
};

// A text box inside a grey border, every other pixel kept for the digits.
class FlatLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    FlatLineEdit(const QString &text, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A gear box: on the window's grey while locked, and when unlocked it selects its text as it
// takes the focus, so that what is typed replaces the tooth count.
class GearBox : public FlatLineEdit
{
    Q_OBJECT

public:
    GearBox(const QString &text, QWidget *parent);

protected:
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showLockState();

    bool m_selectOnRelease = false;
};

} // namespace window_layout
