// The lathe of the gear set on view, box by box: a good text goes into the gear-set model as
// typed, so into the file; a bad one is said, naming its box, and never stored.
#pragma once

#include "storage/lathe_table.h"
#include "window_shared/wording.h"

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

namespace window {

class LatheDialog : public QDialog
{
    Q_OBJECT

public:
    LatheDialog(settings::GearSetModel &model, Language language, QWidget *parent = nullptr);

protected:
    // Follows the caption language that the main window installs.
    void changeEvent(QEvent *event) override;

private:
    void buildControls();
    void addLeadScrewRow(QFormLayout *form);
    void setLanguage(Language language);
    void showStoredTexts();
    void showStoredText(storage::LatheField field, const QString &text);
    void showLeadScrew();
    // Stores every box whose text the model does not hold yet and that reads; says the first
    // that does not.
    void storeEdits();
    QString faultOf(storage::LatheField field, const QString &text) const;
    QLineEdit *box(storage::LatheField field) const { return m_boxes[std::size_t(field)]; }

    settings::GearSetModel &m_model;
    Language m_language;
    std::array<QLineEdit *, storage::kLatheFieldCount> m_boxes{};
    std::array<QLabel *, storage::kLatheFieldCount> m_captions{};
    QRadioButton *m_metric = nullptr;
    QRadioButton *m_inch = nullptr;
    QRadioButton *m_other = nullptr;
    QLabel *m_fault = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace window
