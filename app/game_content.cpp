#include "app/game_content.hpp"

namespace app {

engine::GameContent buildGame()
{
    engine::GameContent game;
    return game;
}

}  // namespace app
