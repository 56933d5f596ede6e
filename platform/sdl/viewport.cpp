/*
 * Plain arithmetic between window, room and display: fitPort places the view's port in a window,
 * and the other functions take its Letterbox to map points. Nothing is clamped, so a point on the
 * bars maps outside the shown area. Divisors that are zero or less are replaced by a fixed result.
 */
#include "platform/sdl/viewport.hpp"

#include <algorithm>

namespace sdlfront {

Letterbox fitPort(const engine::View& view, double windowW, double windowH)
{
    const double pw = view.portW > 0 ? view.portW : 1;
    const double ph = view.portH > 0 ? view.portH : 1;
    Letterbox box;
    // The smaller ratio fits both sides: a 1024x576 port in a 2048x864 window gives min(2, 1.5) =
    // 1.5, leaving 256 at left and right.
    box.scale = std::max(0.0, std::min(windowW / pw, windowH / ph));
    box.w = pw * box.scale;
    box.h = ph * box.scale;
    box.x = (windowW - box.w) / 2;
    box.y = (windowH - box.h) / 2;
    return box;
}

engine::Point roomToWindow(const engine::View& view, const Letterbox& box, double roomX, double roomY)
{
    const double sx = view.w > 0 ? view.portW / view.w : 1;
    const double sy = view.h > 0 ? view.portH / view.h : 1;
    return {box.x + (roomX - view.x) * sx * box.scale, box.y + (roomY - view.y) * sy * box.scale};
}

engine::Point windowToRoom(const engine::View& view, const Letterbox& box, double winX, double winY)
{
    const double px = box.scale > 0 ? (winX - box.x) / box.scale : 0;
    const double py = box.scale > 0 ? (winY - box.y) / box.scale : 0;
    const double sx = view.portW > 0 ? view.w / view.portW : 1;
    const double sy = view.portH > 0 ? view.h / view.portH : 1;
    return {view.x + px * sx, view.y + py * sy};
}

engine::Point windowToDisplay(const Letterbox& box, double winX, double winY, int displayW, int displayH)
{
    const double u = box.w > 0 ? (winX - box.x) / box.w : 0;
    const double v = box.h > 0 ? (winY - box.y) / box.h : 0;
    return {u * displayW, v * displayH};
}

}  // namespace sdlfront
