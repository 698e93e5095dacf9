// The lathe of the gear set on view, box by box: a good text goes into the gear-set model as
// typed, so into the file; a bad one is said, naming its box, and never stored.
#pragma once

#include "calculation/lathe_fields.h"
#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace settings {
class GearSetModel;
}

namespace lathe_dialog {

class LatheDiagram;
struct LathePreset;

class LatheDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LatheDialog(settings::GearSetModel &model, QWidget *parent = nullptr);

    // How a new copy of the set on view is made and shown, for a preset's stock gears: true once
    // the copy is on view. Without it no preset offers its gears.
    void setCopying(std::function<bool()> addCopy);

public slots:
    // Which of the main window's two options is in use, which the dialog's two show while the
    // lathe gives no other lead screw.
    void showOptionInUse(bool metric);
    // The main window's zoom: the type, the boxes and the drawing grow with it, as far as the
    // dialog still fits on its screen.
    void setZoom(double zoom);

signals:
    // One of the two options was chosen here: the main window chooses it as its own.
    void optionLeadScrewChosen(bool metric);

protected:
    // Follows the caption language that the main window installs.
    void changeEvent(QEvent *event) override;

private:
    void buildControls();
    void addLeadScrewRow(QFormLayout *form);
    void retranslate();
    QLayout *boxWithMark(calculation::Lathe_field field);
    QLayout *buildPresets();
    // Fills the blank boxes from the preset, first into a new copy of the set where its gears
    // are asked for.
    void applyPreset(const LathePreset &preset);
    bool putStockGears(const LathePreset &preset);
    void showDiagram();
    void markRefused(calculation::Lathe_field field, const QString &fault);
    void showStoredTexts();
    void showStoredText(calculation::Lathe_field field, const QString &text);
    void showLeadScrew();
    // Stores every box whose text the model does not hold yet and that reads; says the first
    // that does not.
    void storeEdits();
    QString faultOf(calculation::Lathe_field field, const QString &text) const;
    QString pairFault(calculation::Lathe_field field, double value) const;
    QLineEdit *box(calculation::Lathe_field field) const { return m_boxes[std::size_t(field)]; }

    settings::GearSetModel &m_model;
    std::array<QLineEdit *, calculation::kLatheFieldCount> m_boxes{};
    std::array<QLabel *, calculation::kLatheFieldCount> m_captions{};
    // Beside each box: shown while the box holds a text it refuses.
    std::array<QLabel *, calculation::kLatheFieldCount> m_marks{};
    LatheDiagram *m_diagram = nullptr;
    QComboBox *m_preset = nullptr;
    QCheckBox *m_presetGears = nullptr;
    QLabel *m_presetNote = nullptr;
    std::function<bool()> m_addCopy;
    double m_zoom = 1;
    QRadioButton *m_metric = nullptr;
    QRadioButton *m_inch = nullptr;
    QRadioButton *m_other = nullptr;
    QLabel *m_fault = nullptr;
    QPushButton *m_close = nullptr;
    bool m_metricInUse = true;
};

} // namespace lathe_dialog
