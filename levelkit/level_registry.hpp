#pragma once

#include <vector>

#include "engine/runtime.hpp"
#include "levelkit/level_definition.hpp"

namespace levelkit {

// The kinds and pictures every level shares: obj_check_1 to obj_check_4, obj_erase, obj_erase_1
// and obj_given. Once per game.
void registerSharedKinds(engine::GameContent& game);

// One level's fifteen kinds, named as its definition names them, and its pictures' shapes.
// Throws std::invalid_argument when a name is already taken.
void registerLevel(engine::GameContent& game, const LevelDefinition& level);

// A check button of a kind of its own that checks the level's placed animals in whatever room it
// stands, and also while paused. Once per game; throws std::invalid_argument when the name is taken.
void registerSecondCheckButton(engine::GameContent& game, const std::string& kind, const LevelDefinition& level);

// The shared kinds and then every level's.
void registerLevelKinds(engine::GameContent& game, const std::vector<LevelDefinition>& levels);

// Resumes the level timer of the current room's level, if the room is a level's: the pause button
// calls this right after setting `paused` to 0.
void resumeLevel(engine::Runtime& rt);

}  // namespace levelkit
