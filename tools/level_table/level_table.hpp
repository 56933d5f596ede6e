#pragma once

#include <string>
#include <vector>

#include "levelkit/level_definition.hpp"

namespace leveltable {

// The asset build's table of the levels (tools/assets/level_colours.json) as the catalogue gives it:
// each level room's background, the colours of its names and timer line (RGB hex) and its four
// animals, with the regions of the room that the asset checks measure the texts' contrast in.
std::string assetTable(const std::vector<levelkit::LevelDefinition>& levels);

}  // namespace leveltable
