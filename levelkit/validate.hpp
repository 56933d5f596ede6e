#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "levelkit/level_definition.hpp"

namespace levelkit {

// What is wrong with a level's data, one line per fault; empty when it is sound. Catches the slips
// a new level block can make: a grid that breaks the Sudoku rule or whose given cells the cells to
// fill do not force, a count of cells to fill that disagrees with the grid or the room's name, a
// kind name without its slot digits, a role kind that does not end in the level key and is not
// listed as named otherwise, a colour beyond blue-green-red, a sound that names no animal, a
// deviation aimed at no slot or at a cell that is not its slot's.
std::vector<std::string> problemsOf(const LevelDefinition& level);

// Every fault of the whole catalogue that its data shows, one line each, starting with the level's
// name and naming the field: each level's own problems, a room, settings file or kind name that two
// levels share, and a kind name that the rest of the game (otherKinds: the frame's and the camera's)
// already uses. The game refuses to start on any of them.
std::vector<std::string> catalogueProblems(const std::vector<LevelDefinition>& levels,
                                           const std::unordered_set<std::string>& otherKinds);

// What the assets hold, from their manifest.
struct AssetNames {
    std::set<std::string> sprites;
    std::map<std::string, std::string> sounds;  // each sound and what it says (empty: no name)
};

// Every fault of the catalogue against the assets, in the same form: a picture, sound or background
// that they lack, and a slot whose sound does not say its drawn name.
std::vector<std::string> assetProblems(const std::vector<LevelDefinition>& levels, const AssetNames& assets);

}  // namespace levelkit
