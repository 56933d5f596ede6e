#pragma once

namespace engine {

struct Point {
    double x = 0;
    double y = 0;
};

// Axis-aligned box in room pixels; left/top inclusive, right/bottom exclusive.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool contains(double px, double py) const { return px >= left && px < right && py >= top && py < bottom; }
};

}  // namespace engine
