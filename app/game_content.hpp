#pragma once

#include "engine/runtime.hpp"

namespace app {

// Every kind, picture shape and room of the game, in the room order.
engine::GameContent buildGame();

}  // namespace app
