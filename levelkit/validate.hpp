#pragma once

#include <set>
#include <string>
#include <vector>

#include "levelkit/level_definition.hpp"

namespace levelkit {

// What is wrong with a level's data, one line per fault; empty when it is sound. Catches the slips
// a new level block can make: a grid that breaks the Sudoku rule or whose given cells the cells to
// fill do not force, a count of cells to fill that disagrees with the grid or the room's name, a
// kind name without its slot digits, a sound that names no animal, a deviation aimed at no slot or
// at a cell that is not its slot's.
std::vector<std::string> problemsOf(const LevelDefinition& level);

// What a catalogue of levels is checked against: the rest of the game and its assets.
struct GameNames {
    std::set<std::string> otherKinds;  // the frame's and the camera's kinds
    std::set<std::string> sprites;     // pictures in the asset manifest
    std::set<std::string> sounds;      // sounds in the asset manifest
};

// Every fault of the whole catalogue, one line each, starting with the level's name and naming the
// field: each level's own problems, a room, settings file or kind name that two levels share, a
// kind name the frame or camera already uses, and a picture, sound or background the assets lack.
std::vector<std::string> catalogueProblems(const std::vector<LevelDefinition>& levels, const GameNames& game);

}  // namespace levelkit
