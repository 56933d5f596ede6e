#pragma once

#include "engine/geometry.hpp"

namespace levelkit {

// Where the level controller draws its texts, each from its top-left corner: the four animal names
// (row 0 to 3 from the top, each beside its palette tile), the timer line and, once the level is solved,
// "done in:".
constexpr engine::Point nameAt(int row) { return {586, 214 + 64.0 * row}; }
inline constexpr engine::Point kTimerAt{256, 64};
inline constexpr engine::Point kDoneAt{192, 522};

// The room boxes those texts stand in: the backgrounds' panels lie under them and the asset build
// measures the texts' contrast in them (tools/assets/level_colours.json carries them).
inline constexpr engine::Box kNamesBox{586, 205, 760, 440};
inline constexpr engine::Box kTimerBox{250, 60, 450, 95};
inline constexpr engine::Box kDoneBox{192, 518, 420, 550};

// Each text starts inside its box, so that moving one without the other does not compile.
constexpr bool startsIn(const engine::Point& p, const engine::Box& b)
{
    return p.x >= b.left && p.x < b.right && p.y >= b.top && p.y < b.bottom;
}
static_assert(startsIn(nameAt(0), kNamesBox) && startsIn(nameAt(3), kNamesBox));
static_assert(startsIn(kTimerAt, kTimerBox));
static_assert(startsIn(kDoneAt, kDoneBox));

}  // namespace levelkit
