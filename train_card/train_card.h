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
    // The geometry boxes read and keep their texts in the preferences.
    TrainCard(settings::Preferences &preferences, Language language, QWidget *parent = nullptr);
    ~TrainCard() override;

    // Nothing when the train it showed is gone from the results.
    void showTrain(const std::optional<CardSource> &source, int number);
    // Beside the window, or as near as the screen allows.
    void placeBeside(const QWidget &window);
    void setLanguage(Language language);

protected:
    // Follows the caption language that the main window installs.
    void changeEvent(QEvent *event) override;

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
