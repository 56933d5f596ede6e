#pragma once

#include <cstdint>

namespace engine {

// The part of the room that is shown, and where on the drawing surface it goes.
struct View {
    bool enabled = true;
    bool visible = true;
    double x = 0;
    double y = 0;
    double w = 1024;
    double h = 576;
    double portX = 0;
    double portY = 0;
    double portW = 1024;
    double portH = 576;
};

// Sizes owned by the front end (display, last frame) and those the game asks for (surface, interface, window).
struct Screen {
    int displayW = 1024;
    int displayH = 576;
    int surfaceW = 1024;
    int surfaceH = 576;
    int interfaceW = 1024;
    int interfaceH = 576;
    int windowW = 1024;
    int windowH = 576;
    std::int64_t lastFrameMicros = 33333;

    // The game is played in landscape: a display taller than wide (a phone held upright) is taken as
    // that display turned, so the view and window rules always see the longer side as the width. One
    // narrower than 4:3 (5:4, square) is laid out in its 4:3 part, which everything the game places fits:
    // that part is shown whole and centred, with bands above and below, and raw touch points are its pixels.
    void setDisplay(int w, int h)
    {
        displayW = w >= h ? w : h;
        displayH = w >= h ? h : w;
        if (3 * displayW < 4 * displayH)
            displayH = 3 * displayW / 4;  // rounded down: the view is never narrower than 768
    }
};

}  // namespace engine
