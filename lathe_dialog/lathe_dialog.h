// The lathe of the gear set on view, box by box: a good text goes into the gear-set model as
// typed, so into the file; a bad one is said, naming its box, and never stored.
#pragma once

#include "calculation/lathe_fields.h"
#include <QDialog>

#include <array>

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace settings {
class GearSetModel;
}

namespace lathe_dialog {

class LatheDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LatheDialog(settings::GearSetModel &model, QWidget *parent = nullptr);

public slots:
    // Which of the main window's two options is in use, which the dialog's two show while the
    // lathe gives no other lead screw.
    void showOptionInUse(bool metric);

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
    void showStoredTexts();
    void showStoredText(calculation::Lathe_field field, const QString &text);
    void showLeadScrew();
    // Stores every box whose text the model does not hold yet and that reads; says the first
    // that does not.
    void storeEdits();
    QString faultOf(calculation::Lathe_field field, const QString &text) const;
    QLineEdit *box(calculation::Lathe_field field) const { return m_boxes[std::size_t(field)]; }

    settings::GearSetModel &m_model;
    std::array<QLineEdit *, calculation::kLatheFieldCount> m_boxes{};
    std::array<QLabel *, calculation::kLatheFieldCount> m_captions{};
    QRadioButton *m_metric = nullptr;
    QRadioButton *m_inch = nullptr;
    QRadioButton *m_other = nullptr;
    QLabel *m_fault = nullptr;
    QPushButton *m_close = nullptr;
    bool m_metricInUse = true;
};

} // namespace lathe_dialog
