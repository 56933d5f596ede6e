#pragma once

#include "levelkit/level_definition.hpp"

namespace levelkit {

// The first level, and the model every other level's definition follows.
LevelDefinition asianDesert();

}  // namespace levelkit
