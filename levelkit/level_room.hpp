#pragma once

#include <string_view>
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
// then the buttons the frame shares among all levels. The room carries its level.
engine::RoomDef levelRoom(const LevelDefinition& level, const std::vector<engine::Placement>& sharedButtons);

// Every level's room, in the order of the list. Throws std::invalid_argument when a room's name is
// already taken.
void addLevelRooms(engine::GameContent& game, const std::vector<LevelDefinition>& levels,
                   const std::vector<engine::Placement>& sharedButtons);

// The level a room was built for, its open given cells completed; none for a room that is no level's.
const LevelDefinition* levelOfRoom(const engine::RoomDef& room);
// The level of the game's room of that name, or none.
const LevelDefinition* levelOfRoom(const engine::GameContent& game, std::string_view room);

}  // namespace levelkit
