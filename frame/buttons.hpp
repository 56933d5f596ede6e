#pragma once

#include "engine/runtime.hpp"

namespace frame {

// The heads-up and title buttons (quit, extra room, music, next, previous, restart, home, sound,
// play, credits) and the pause button, with the geometry of their pictures.
void registerButtonKinds(engine::GameContent& game);

}  // namespace frame
