#include "lathe_dialog/lathe_presets.h"

namespace lathe_dialog {

namespace {

using calculation::Lathe_field;

// A 7x mini-lathe as published charts of what fits describe it: A's shaft 88 mm from the lead
// screw, the stud 42 to 80 mm from it.
constexpr std::array<std::pair<Lathe_field, const char *>, 5> kMiniLathe{{
    {Lathe_field::Module, "1"},
    {Lathe_field::Distance, "88"},
    {Lathe_field::SlotMin, "42"},
    {Lathe_field::SlotMax, "80"},
    {Lathe_field::SpindleClearance, "4"},
}};
constexpr std::array<int, 14> kMiniLatheGears{20, 20, 30, 35, 40, 40, 45,
                                              50, 55, 57, 60, 65, 80, 80};

constexpr LathePreset kPresets[] = {
    {{QT_TRANSLATE_NOOP("gearcalc", "7x mini-lathe, 1.5 mm lead screw")},
     true,
     kMiniLathe,
     kMiniLatheGears},
    {{QT_TRANSLATE_NOOP("gearcalc", "7x mini-lathe, 16 TPI")}, false, kMiniLathe, kMiniLatheGears},
};

} // namespace

std::span<const LathePreset> lathePresets()
{
    return kPresets;
}

} // namespace lathe_dialog
