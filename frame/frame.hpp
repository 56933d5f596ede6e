#pragma once

#include <vector>

#include "engine/runtime.hpp"

namespace frame {

// Registers every kind of the frame (start-up controller, analytics and social start-up, the nine
// message dialogs and their three buttons, the scrolling rules text, the heads-up, title and pause
// buttons) and the geometry of their sprites.
void registerFrameKinds(engine::GameContent& game);

// Appends the rooms before the levels: the title room rm_1_Title, the rules room rm_2_rules and the
// how-to-play room rm_3_howto. The title room holds a pinch camera, whose kind the camera registers.
void addOpeningRooms(engine::GameContent& game);

// What every level room holds besides its level's own kinds: the start-up controller and the
// heads-up and pause buttons, laid out once for all levels.
std::vector<engine::Placement> levelRoomButtons();

// Appends the extra room rm_5ir_16_EuropeanTundra2, last in the room order.
void addExtraRoom(engine::GameContent& game);

}  // namespace frame
