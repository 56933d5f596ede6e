#include "app/game_content.hpp"

#include "camera/camera.hpp"
#include "frame/frame.hpp"
#include "levels/levels.hpp"

namespace app {

engine::GameContent buildGame()
{
    engine::GameContent game;
    frame::registerFrameKinds(game);
    camera::registerCameraKinds(game);
    levels::registerLevelKinds(game);

    // The room order: title, rules and how-to-play, the levels in the order of the catalogue, the extra room.
    frame::addOpeningRooms(game);
    levels::addLevelRooms(game, frame::levelRoomButtons());
    frame::addExtraRoom(game);
    return game;
}

}  // namespace app
