// Finds the real window's controls by object name and drives them as a user would.
#pragma once

#include "main_window/gears_window.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>

#include <memory>

namespace windowtest {

inline constexpr const char *kRowBoxes[] = {"Numero", "Gear_A", "Gear_B",    "Gear_C",
                                            "Gear_D", "Marge",  "Real_pitch"};

template <typename T = QWidget> T *control(const QWidget &window, const QString &name)
{
    T *found = window.findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

inline QLineEdit *gridBox(const QWidget &window, const char *column, int row)
{
    return control<QLineEdit>(window, QStringLiteral("%1_%2").arg(QLatin1String(column)).arg(row));
}

inline QStringList rowTexts(const QWidget &window, int row)
{
    QStringList texts;
    for (const char *column : kRowBoxes)
        texts << gridBox(window, column, row)->text();
    return texts;
}

// Chooses the unit and lead screw, types the pitch and presses Calculate.
inline void calculate(const QWidget &window, const QString &pitch, const char *unit,
                      const char *leadScrew)
{
    control<QRadioButton>(window, unit)->click();
    control<QRadioButton>(window, leadScrew)->click();
    auto *box = control<QLineEdit>(window, "Pitch");
    box->clear();
    QTest::keyClicks(box, pitch);
    QTest::mouseClick(control<QPushButton>(window, "Calcul"), Qt::LeftButton);
}

// Selects the box's text and types over it, as a user does; an empty text deletes it.
inline void typeOver(QLineEdit *box, const QString &text)
{
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

// The window on the gear-set file and the preferences in folder, shown. The start ends a turn
// of the event loop after the first frame, with the write check and the move of the card's
// values.
inline std::unique_ptr<main_window::GearsWindow> startWindowIn(const QDir &folder)
{
    auto started = std::make_unique<main_window::GearsWindow>(folder.filePath("gearset.sqlite"),
                                                              folder.filePath("gears.conf"));
    started->show();
    if (!QTest::qWaitForWindowExposed(started.get()))
        qFatal("the window does not show");
    QCoreApplication::processEvents();
    return started;
}

} // namespace windowtest
