#pragma once

#include <vector>

#include "engine/runtime.hpp"
#include "levelkit/level_definition.hpp"

namespace levels {

// Every level of the game, the Asian desert first, then each group in its order.
const std::vector<levelkit::LevelDefinition>& allLevels();

// The shared kit kinds, every level's kinds and pictures, and the kinds the level groups add.
void registerLevelKinds(engine::GameContent& game);

// Every level's room, in the order of allLevels(), each with the frame's shared buttons.
void addLevelRooms(engine::GameContent& game, const std::vector<engine::Placement>& sharedButtons);

}  // namespace levels
