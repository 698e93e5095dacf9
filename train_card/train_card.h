// The card of one train for the lathe: where each gear goes, its figures, whether it mounts on
// this lathe, drawn to scale, and its page for the printer or a PDF file.
#pragma once

#include "train_card/card_painting.h"

#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QPainter;
class QPrinter;
class QPushButton;

namespace window_shared {
class SavedFileLine;
}

namespace train_card {

class TrainDrawing;

class TrainCard : public QWidget
{
    Q_OBJECT

public:
    // A tool window of parent, above it and minimised with it.
    explicit TrainCard(QWidget &parent);
    ~TrainCard() override;

    // Nothing when the train it showed is gone from the results.
    void showTrain(const std::optional<CardSource> &source, int number);
    // Beside the window, or else clear of keepClear (in the screen's coordinates) where the
    // screen has room, and on screen.
    void placeBeside(const QWidget &window, const QList<QRect> &keepClear);
    void retranslate();
    // The main window's zoom: the type, the boxes and the drawing grow with it.
    void setZoom(double zoom);
    // The texts of the gear set's lathe, in the order of calculation::Lathe_field, to judge by.
    void setLathe(const QStringList &latheTexts);
    // Whether "Lathe…" shows: not where the card's window cannot reach the lathe's dialog.
    void setLatheEditShown(bool shown);

signals:
    // The lathe it judges by is to be edited.
    void latheEditRequested();

protected:
    // Follows the caption language that the main window installs.
    void changeEvent(QEvent *event) override;
    // Escape closes the card.
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void printClicked();
    void savePdfClicked();

private:
    void buildControls();
    void refresh();
    void growToTexts();
    void savePdf(const QString &path);
    CardPage currentPage() const;
    void paintPage(QPainter &painter) const;

    QStringList m_latheTexts;
    std::optional<CardSource> m_source;
    int m_number = 1;
    double m_zoom = 1;
    QLabel *m_heading = nullptr;
    QLabel *m_threads = nullptr;
    QLabel *m_taper = nullptr;
    QLabel *m_gears = nullptr;
    QLabel *m_ratio = nullptr;
    QLabel *m_stepUp = nullptr;
    QLabel *m_error = nullptr;
    QLabel *m_pitch = nullptr;
    QLabel *m_index = nullptr;
    QLabel *m_mount = nullptr;
    QLabel *m_halfNut = nullptr;
    TrainDrawing *m_drawing = nullptr;
    QLabel *m_lathe = nullptr;
    QPushButton *m_latheEdit = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_savePdf = nullptr;
    QPushButton *m_close = nullptr;
    window_shared::SavedFileLine *m_saved = nullptr;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace train_card
