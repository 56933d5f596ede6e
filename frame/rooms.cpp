#include "frame/frame.hpp"
#include "frame/names.hpp"

namespace frame {

void addTitleAndRulesRooms(engine::GameContent& game)
{
    // The title map is larger than the view; the camera lets the player look around it.
    game.rooms.add({std::string(kTitleRoom), 2560, 1440, "bg_worldmap",
                    {{"controller", 0, 0}, {"anlytics", 0, 0}, {"facebookinit", 0, 0}}});
    game.rooms.add({std::string(kRulesRoom), 1024, 576, "bg_grassland", {{"controller", 0, 0}}});
}

}  // namespace frame
