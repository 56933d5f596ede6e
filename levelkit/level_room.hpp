#pragma once

#include <vector>

#include "engine/room.hpp"
#include "engine/runtime.hpp"
#include "levelkit/level_definition.hpp"

namespace levelkit {

// Where a level room's kit objects stand (top-left corners; every picture's origin is (0, 0)).
inline constexpr engine::Point kControllerAt{0, 0};
inline constexpr engine::Point kCheckButtonAt{104, 192};
inline constexpr engine::Point kEraseButtonAt{104, 272};
inline constexpr double kPaletteX = 512;
inline constexpr double paletteY(int row) { return cellPoint(row - 1); }  // row 1 to 4, beside the names

// The room of a level: its controller, check button, an empty cell on each cell to fill, a given
// cell on each other cell, its four palette tiles and the erase button, the level's extra instances,
// then the buttons the frame shares among all levels.
engine::RoomDef levelRoom(const LevelDefinition& level, const std::vector<engine::Placement>& sharedButtons);

// Every level's room, in the order of the list.
void addLevelRooms(engine::GameContent& game, const std::vector<LevelDefinition>& levels,
                   const std::vector<engine::Placement>& sharedButtons);

}  // namespace levelkit
