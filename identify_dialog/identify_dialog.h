// The thread of a bolt named from a measurement: the length over a count of threads and
// perhaps the outside diameter give the standard threads nearest, each with its best train.
#pragma once

#include "chart/identified_trains.h"
#include "threads/catalogue.h"

#include <QDialog>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class QTableView;

namespace identify_dialog {

// What the trains are calculated with, as the main window reads it.
struct IdentifySource
{
    calculation::Gear_list gears{};
    double leadScrewIn = calculation::kMetricLeadScrewIn;
    calculation::Exact_lead_screw exactLeadScrew = calculation::kMetricLeadScrew;
    calculation::Lathe lathe;
};

// Called with the thread chosen from the list, to be calculated.
using ThreadChosen = std::function<void(const threads::Thread &)>;

class IdentifyDialog : public QDialog
{
    Q_OBJECT

public:
    IdentifyDialog(const IdentifySource &source, ThreadChosen chosen, QWidget *parent = nullptr);

    // The main window's zoom: the type and the list grow with it.
    void setZoom(double zoom);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void measurementChanged();
    void useClicked();

private:
    void buildInputs();
    void buildList();
    void retranslate();
    // The status line and the rows, worded in the caption language.
    void showMeasurement();
    void fitColumns();
    // The thread of the row chosen, handed on, and the dialog closed; nothing without a row.
    void choose(int row);

    IdentifySource m_source;
    ThreadChosen m_chosen;
    enum class Reading { LengthFault, DiameterFault, Read };
    Reading m_reading = Reading::LengthFault;
    double m_pitchMm = 0; // while it reads
    std::vector<chart::IdentifiedTrain> m_rows;
    QLabel *m_lengthCaption = nullptr;
    QLineEdit *m_length = nullptr;
    QComboBox *m_unit = nullptr;
    QLabel *m_countCaption = nullptr;
    QSpinBox *m_count = nullptr;
    QLabel *m_diameterCaption = nullptr;
    QLineEdit *m_diameter = nullptr;
    QLabel *m_status = nullptr;
    QStandardItemModel *m_model = nullptr;
    QTableView *m_list = nullptr;
    QPushButton *m_use = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace identify_dialog
