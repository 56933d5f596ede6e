#pragma once

namespace engine {

// The game's global state, owned by the runtime. Real numbers holding whole values, as the game keeps them.
struct Globals {
    double paused = 0;
    double sounds = 1;
    double success = 0;
    double rate = 0;
    double number = 0;
};

}  // namespace engine
