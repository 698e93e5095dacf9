// The card of one train for the lathe: where each gear goes, its figures, whether it mounts on
// this lathe, drawn to scale, and its page for the printer or a PDF file.
#pragma once

#include "train_card/card_painting.h"

#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QPainter;
class QLineEdit;
class QPrinter;
class QPushButton;

namespace settings {
class Preferences;
}

namespace window {

class SavedFileLine;
class TrainDrawing;

class TrainCard : public QWidget
{
    Q_OBJECT

public:
    // A tool window of parent, above it and minimised with it; the geometry boxes read and keep
    // their texts in the preferences.
    TrainCard(settings::Preferences &preferences, Language language, QWidget &parent);
    ~TrainCard() override;

    // Nothing when the train it showed is gone from the results.
    void showTrain(const std::optional<CardSource> &source, int number);
    // Beside the window, or else clear of keepClear (in the screen's coordinates) where the
    // screen has room, and on screen.
    void placeBeside(const QWidget &window, const QList<QRect> &keepClear);
    void setLanguage(Language language);
    // The main window's zoom: the type, the boxes and the drawing grow with it.
    void setZoom(double zoom);

protected:
    // Follows the caption language that the main window installs.
    void changeEvent(QEvent *event) override;
    // Escape closes the card.
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void geometryEdited();
    void printClicked();
    void savePdfClicked();

private:
    void buildControls();
    void refresh();
    void growToTexts();
    void savePdf(const QString &path);
    CardPage currentPage() const;
    void paintPage(QPainter &painter) const;
    GeometryTexts geometryTexts() const;

    settings::Preferences &m_preferences;
    Language m_language;
    std::optional<CardSource> m_source;
    int m_number = 1;
    double m_zoom = 1;
    QLabel *m_heading = nullptr;
    QLabel *m_gears = nullptr;
    QLabel *m_ratio = nullptr;
    QLabel *m_error = nullptr;
    QLabel *m_pitch = nullptr;
    QLabel *m_index = nullptr;
    QLabel *m_mount = nullptr;
    TrainDrawing *m_drawing = nullptr;
    std::array<QLabel *, kGeometryBoxes> m_geometryCaptions{};
    std::array<QLineEdit *, kGeometryBoxes> m_geometry{};
    QPushButton *m_print = nullptr;
    QPushButton *m_savePdf = nullptr;
    QPushButton *m_close = nullptr;
    SavedFileLine *m_saved = nullptr;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace window
