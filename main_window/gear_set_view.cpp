/*
 * Keeps the gear boxes and the model in step both ways, and the choice labels in step with the
 * model.
 */
#include "main_window/gear_set_view.h"

#include "settings/gear_set_model.h"

#include <QLabel>
#include <QLineEdit>

namespace main_window {
namespace {

// Skipping equal text matters while the user types: the model's echo would otherwise reset the box
// and move the cursor to the end.
void showGearText(QLineEdit *box, const QString &text)
{
    if (box->text() != text)
        box->setText(text);
}

} // namespace

void showGearSet(settings::GearSetModel &model, const GearSetWidgets &widgets)
{
    for (int slot = 0; slot < storage::kGearFieldCount; ++slot) {
        QLineEdit *box = widgets.gearBoxes[slot];
        // Filled before textChanged is connected, so the first display is not written back to the
        // model.
        showGearText(box, model.gearText(slot));
        QObject::connect(box, &QLineEdit::textChanged, &model,
                         [&model, slot](const QString &text) { model.setGearText(slot, text); });
    }
    for (int i = 0; i < storage::kChoiceFieldCount; ++i)
        widgets.choiceLabels[i]->setText(model.choiceText(settings::Choice(i)));
    // One connection serves every box, with the first box as its context object; the pointers are
    // copied, so widgets need not outlive this call.
    QObject::connect(&model, &settings::GearSetModel::gearTextChanged, widgets.gearBoxes[0],
                     [boxes = widgets.gearBoxes](int slot, const QString &text) {
                         showGearText(boxes[slot], text);
                     });
    QObject::connect(&model, &settings::GearSetModel::choiceChanged, widgets.choiceLabels[0],
                     [labels = widgets.choiceLabels](settings::Choice choice, const QString &text) {
                         labels[int(choice)]->setText(text);
                     });
}

} // namespace main_window
