// The result grid's shape, which the layout places: nine rows of seven boxes.
#pragma once

namespace window_layout {

inline constexpr int kGridRows = 9;

// The seven boxes of one grid row, left to right.
enum class RowBox { Numero, Gear_A, Gear_B, Gear_C, Gear_D, Marge, Real_pitch };
inline constexpr int kRowBoxes = 7;

} // namespace window_layout
