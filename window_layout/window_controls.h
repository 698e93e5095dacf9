// The main window's controls that its code drives, captions or places others in, each held by
// its own type; the layout table says which entry fills which, so nothing is looked up by name.
#pragma once

#include "calculation/result_table.h"
#include "window_layout/grid_rows.h"

#include <array>

// Pointers need only the names of these types, so a file that calls a control's methods must
// include its header itself.
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace window_layout {

class LineWidget;
class RecordNavigator;
class ShapeWidget;

using GearBoxes = std::array<QLineEdit *, calculation::kGearSlots>;
using GridBoxes = std::array<std::array<QLineEdit *, kRowBoxes>, kGridRows>;

// Borrowed pointers: the struct deletes nothing, so the widgets must outlive its use. The entries
// start null and stay so until they are set from outside, which must happen before one is
// dereferenced. A copy of the struct points at the same widgets.
struct WindowControls
{
    QFrame *Frame3 = nullptr;
    QRadioButton *Option5 = nullptr;
    QRadioButton *Option6 = nullptr;
    QLabel *lang = nullptr;
    QLabel *Avert = nullptr;
    QPushButton *Sortir = nullptr;

    QLabel *GS = nullptr;
    // The braces make every pointer null; without them, a struct declared with no initialiser
    // would hold indeterminate pointers here.
    GearBoxes Gear_set{};
    RecordNavigator *Data1 = nullptr;
    QLabel *Set_position = nullptr;
    QPushButton *Set_add = nullptr;
    QPushButton *Set_delete = nullptr;
    QPushButton *Mod_gear = nullptr;
    QPushButton *Mod_fin = nullptr;

    QLabel *LSP = nullptr;
    QFrame *Frame1 = nullptr;
    QRadioButton *mm = nullptr;
    QRadioButton *tpi = nullptr;
    QLabel *LSP_CHOIX = nullptr;
    QLabel *LSP_other = nullptr;
    QPushButton *Lathe_edit = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *TTC = nullptr;
    QLineEdit *Pitch = nullptr;
    QFrame *Frame2 = nullptr;
    QRadioButton *Metr = nullptr;
    QRadioButton *Impe = nullptr;
    QLabel *FILET_CHOIX = nullptr;
    QPushButton *Recent_pitches = nullptr;
    QPushButton *Calcul = nullptr;
    QLabel *Pr = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Starts_caption = nullptr;
    QLineEdit *Starts = nullptr;
    QLabel *Starts_lead = nullptr;
    QPushButton *Chart = nullptr;
    QLabel *Thread_names = nullptr;
    QPushButton *Identify = nullptr;

    QLabel *RP = nullptr;
    // Indexed as rows[r][b], the row first, with r below kGridRows and b below kRowBoxes, both
    // from 0.
    GridBoxes rows{}; // row r's box b is "<rowBoxName(b)>_<r>"
    ShapeWidget *temoin_attend = nullptr;
    ShapeWidget *temoin_OK = nullptr;
    QScrollBar *VScroll1 = nullptr;
    QLabel *No_result = nullptr;
    QLabel *Unmounted = nullptr;
    QLabel *Shown_for = nullptr;

    QFrame *Frame4 = nullptr;
    QLabel *Label2_1 = nullptr;
    QLabel *Label2_2 = nullptr;
    QLabel *Label2_3 = nullptr;
    QLabel *Label2_4 = nullptr;
};

} // namespace window_layout
