// Where the frame's rooms stand in the game and what they hold. Positions are top-left corners.
#include "frame/frame.hpp"
#include "frame/names.hpp"

namespace frame {

namespace {

// Every room holds a start-up controller, so each room starts unpaused with the animal sounds on.
const engine::Placement kController{"controller", 0, 0};

}  // namespace

void addOpeningRooms(engine::GameContent& game)
{
    // The title map is larger than the view at every zoom; the pinch camera, created after the
    // start-up controller, sets the view from the display and starts where the map hint shows.
    // At 4:3 the view starts at x 128 to 896: the buttons stand inside that, the play button above
    // the "North America" label (x 365 to 925, y 375 to 455) and the row below it, left of it.
    game.rooms.add({std::string(kTitleRoom),
                    2560,
                    1440,
                    "bg_worldmap",
                    {kController,
                     {"anlytics", 0, 0},
                     {"facebookinit", 0, 0},
                     {"ob_pinch_controller1", 512, 288},
                     {"obj_play", 432, 16},
                     {"obj_credits", 144, 496},
                     {"obj_music", 224, 496},
                     {"obj_mir", 304, 496},
                     {"obj_vloseTitle", 696, 16}}});
    game.rooms.add({std::string(kRulesRoom),
                    1024,
                    576,
                    "bg_grassland_plain",
                    // Right of the rules text (x 50 to 579) and inside a 4:3 view.
                    {kController, {"obj_play", 592, 96}, {"obj_rgame", 696, 16}}});
    // The rules dialog's OK opens the how-to-play dialog, whose OK goes on to the first level.
    game.rooms.add({std::string(kHowToRoom),
                    1024,
                    576,
                    "bg_grassland_plain",
                    {kController, {"obj_message1", 512, 288}, {"obj_rgame", 24, 16}}});
}

std::vector<engine::Placement> levelRoomButtons()
{
    // Nothing a player presses lies right of x 760: a 4:3 display shows 768 of the 1024.
    return {kController,
            {"obj_rgame", 24, 16},
            {"obj_restart", 104, 16},
            {"obj_music", 536, 16},
            {"obj_sound", 616, 16},
            {"obj_close", 696, 16},
            {"obj_paused", 104, 352},
            {"obj_previous", 24, 496},
            {"obj_next", 696, 496}};
}

void addExtraRoom(engine::GameContent& game)
{
    game.rooms.add({std::string(kExtraRoom),
                    1024,
                    576,
                    "bg_tundra_plain",
                    {kController,
                     {"obj_message4", 848, 288},
                     {"obj_message5", 848, 288},
                     {"obj_rgame", 24, 16},
                     {"obj_previous", 24, 496},
                     {"obj_music", 536, 16},
                     {"obj_sound", 616, 16},
                     {"obj_close", 696, 16}}});
}

}  // namespace frame
