#include "main_window/accessible_names.h"

#include <array>

namespace window {

namespace {

constexpr std::array<Wording, kRowBoxes> kColumns = {{
    {"numéro", "number"},
    {"A", "A"},
    {"B", "B"},
    {"C", "C"},
    {"D", "D"},
    {"écart en %", "deviation in %"},
    {"pas réel", "real pitch"},
}};

constexpr Wording kGearBox{"Engrenage %1", "Gear %1"};
constexpr Wording kPitchBox{"Pas", "Pitch"};
constexpr Wording kStartsBox{"Nombre de filets", "Number of starts"};
constexpr Wording kGridCell{"Résultat %1, %2", "Result %1, %2"};

} // namespace

QString gearBoxName(Language language, int position)
{
    return pick(kGearBox, language).arg(position);
}

QString pitchBoxName(Language language)
{
    return pick(kPitchBox, language);
}

QString startsBoxName(Language language)
{
    return pick(kStartsBox, language);
}

QString gridCellName(Language language, int row, RowBox column)
{
    return pick(kGridCell, language)
        .arg(row)
        .arg(pick(kColumns[static_cast<std::size_t>(column)], language));
}

} // namespace window
