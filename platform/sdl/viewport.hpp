#pragma once

#include "engine/geometry.hpp"
#include "engine/view.hpp"

namespace sdlfront {

// Where the port lands in a window (or its pixel buffer) of the given size: scaled to fit with its aspect
// kept and centred, leaving bars on two sides.
struct Letterbox {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    double scale = 1;  // window units per port pixel
};

Letterbox fitPort(const engine::View& view, double windowW, double windowH);

// A room point to the window, through the view and the letterboxed port.
engine::Point roomToWindow(const engine::View& view, const Letterbox& box, double roomX, double roomY);
// A window point to the room (the inverse of roomToWindow).
engine::Point windowToRoom(const engine::View& view, const Letterbox& box, double winX, double winY);
// A window point to raw display pixels: its place in the shown port, scaled to the display's size.
engine::Point windowToDisplay(const Letterbox& box, double winX, double winY, int displayW, int displayH);

}  // namespace sdlfront
