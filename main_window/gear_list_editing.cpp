#include "main_window/gear_list_editing.h"

#include <QLineEdit>
#include <QPushButton>

namespace main_window {

void connectGearListEditing(QPushButton *Mod_gear, QPushButton *Mod_fin,
                            const std::array<QLineEdit *, storage::kGearFieldCount> &gearBoxes)
{
    const auto setLocked = [gearBoxes, Mod_gear, Mod_fin](bool locked) {
        for (QLineEdit *box : gearBoxes)
            box->setReadOnly(locked);
        // The other command first, so that the focus can pass to it from the one disabled.
        (locked ? Mod_gear : Mod_fin)->setEnabled(true);
        (locked ? Mod_fin : Mod_gear)->setEnabled(false);
    };
    setLocked(true);
    QObject::connect(Mod_gear, &QPushButton::clicked, Mod_gear, [setLocked] { setLocked(false); });
    QObject::connect(Mod_fin, &QPushButton::clicked, Mod_fin, [setLocked] { setLocked(true); });
}

} // namespace main_window
