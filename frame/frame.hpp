#pragma once

#include "engine/runtime.hpp"

namespace frame {

// Registers every kind of the frame (start-up controller, analytics and social start-up, the nine
// message dialogs and their three buttons, the scrolling rules text) and the geometry of their sprites.
void registerFrameKinds(engine::GameContent& game);

// Appends the title room rm_1_Title and the rules room rm_2_rules, in that order.
void addTitleAndRulesRooms(engine::GameContent& game);

}  // namespace frame
