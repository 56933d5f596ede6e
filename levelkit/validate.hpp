#pragma once

#include <string>
#include <vector>

#include "levelkit/level_definition.hpp"

namespace levelkit {

// What is wrong with a level's data, one line per fault; empty when it is sound. Catches the slips
// a new level block can make: a grid that breaks the Sudoku rule, a count of cells to fill that
// disagrees with the grid or the room's name, a kind name without its slot digits, a picture that
// does not follow the sound, a deviation aimed at no slot or at a cell that is not its slot's.
std::vector<std::string> problemsOf(const LevelDefinition& level);

}  // namespace levelkit
