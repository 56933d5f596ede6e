#pragma once

#include <vector>

#include "engine/runtime.hpp"
#include "levelkit/level_definition.hpp"

namespace levels {

// The level groups, one file each; a new level is one more block in its group's list.
std::vector<levelkit::LevelDefinition> asiaEurope();
std::vector<levelkit::LevelDefinition> africa();
std::vector<levelkit::LevelDefinition> americas();
std::vector<levelkit::LevelDefinition> australiaOceans();

// Kinds a group adds beside its levels' own: the African second check button obj_check.
void registerAfricaKinds(engine::GameContent& game);

}  // namespace levels
