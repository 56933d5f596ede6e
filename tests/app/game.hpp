#pragma once

#include "app/game_content.hpp"
#include "tests/support/harness.hpp"

namespace gametest {

inline const engine::GameContent& game()
{
    static const engine::GameContent content = app::buildGame();
    return content;
}

inline constexpr const char* kDesert = "rm_2x2_12_AsianDesert";

// Where the heads-up buttons of a level room are pressed (their middles).
struct Spot {
    double x, y;
};
inline constexpr Spot kHome{56, 48}, kRestart{136, 48}, kMusic{568, 48}, kSound{648, 48}, kClose{728, 48},
    kPause{136, 384}, kPrevious{56, 528}, kNext{728, 528}, kCheck{136, 224}, kErase{136, 304};
inline constexpr Spot kElsewhere{900, 560};

}  // namespace gametest
