/*
 * Makes two buttons switch the gear boxes between read-only and editable, starting read-only, with
 * just one button enabled at a time.
 */
#include "settings/gear_list_editing.h"

#include <QLineEdit>
#include <QPushButton>

namespace settings {

void connectGearListEditing(QPushButton *Mod_gear, QPushButton *Mod_fin,
                            const std::array<QLineEdit *, storage::kGearFieldCount> &gearBoxes)
{
    // Captured by value, as the clicks come after this function has returned; the boxes must live
    // as long as the buttons.
    const auto setLocked = [gearBoxes, Mod_gear, Mod_fin](bool locked) {
        for (QLineEdit *box : gearBoxes)
            box->setReadOnly(locked);
        Mod_gear->setEnabled(locked);
        Mod_fin->setEnabled(!locked);
    };
    setLocked(true);
    QObject::connect(Mod_gear, &QPushButton::clicked, Mod_gear, [setLocked] { setLocked(false); });
    QObject::connect(Mod_fin, &QPushButton::clicked, Mod_fin, [setLocked] { setLocked(true); });
}

} // namespace settings
