// The lathe dialog's drawing of A's shaft, the stud and the lead screw, as the values place
// them; before a distance is given, a sketch of what to measure. Drawn by the program, as no
// picture could follow the values.
#pragma once

#include "calculation/lathe.h"
#include "results/wording.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

namespace lathe_dialog {

struct DiagramLabel
{
    QString text;
    QPointF at; // mm
    bool leftOfPoint = false;
    int line = 0; // lines below the point
};

// In mm, the lead screw at the origin and the y axis pointing down, as on the screen.
struct LatheSketch
{
    bool toScale = false; // false while no distance is given: a sketch of what to measure
    QPointF aShaft;
    QPointF stud;
    QPointF leadScrew;
    double dimensionX = 0; // where the distance's dimension line runs
    // The stud's least and greatest distances from the lead screw; 0 where not given.
    double slotFrom = 0;
    double slotTo = 0;
    double spindleClearance = 0;
    double leadScrewClearance = 0;
    QList<DiagramLabel> labels;
};

LatheSketch latheSketch(const calculation::Lathe &lathe);

class LatheDiagram : public QWidget
{
    Q_OBJECT

public:
    explicit LatheDiagram(QWidget *parent = nullptr);

    void showLathe(const calculation::Lathe &lathe);
    // Its words in the caption language installed.
    void retranslate();
    // What is drawn now.
    LatheSketch sketch() const { return latheSketch(m_lathe); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    calculation::Lathe m_lathe;
};

} // namespace lathe_dialog
