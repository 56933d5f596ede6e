#pragma once

#include <iosfwd>
#include <string>
#include <unordered_set>
#include <vector>

#include "levelkit/level_definition.hpp"

namespace app {

// The kinds of the frame and the camera, which no level may name.
std::unordered_set<std::string> frameAndCameraKinds();

// Checks the levels' data before the game is built: every fault goes to err as one line naming the
// level and the field. True when there is none; the game does not start otherwise.
bool checkCatalogue(const std::vector<levelkit::LevelDefinition>& levels, std::ostream& err);

}  // namespace app
