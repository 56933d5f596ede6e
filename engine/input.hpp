#pragma once

#include <optional>

#include "engine/geometry.hpp"

namespace engine {

constexpr int kBackKeyCode = 8;

struct Touch {
    bool held = false;
    bool pressed = false;  // went down in this step
    double rawX = 0;       // display pixels, independent of the view
    double rawY = 0;
    double roomX = 0;  // the same point through the view
    double roomY = 0;
};

// Everything the player did since the previous step.
struct StepInput {
    std::optional<Point> leftPress;    // room point
    std::optional<Point> leftRelease;  // room point
    int wheelUp = 0;
    int wheelDown = 0;
    Touch touch[2];
    bool backKey = false;  // key code 8 pressed in this step
};

}  // namespace engine
