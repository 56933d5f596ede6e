#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.hpp"

namespace levelkit {

// One animal of a level. Every name is the level's own, letter for letter: the kit never derives
// one from another, so a slot's kinds may name another animal than its sound and drawn name.
struct SlotRow {
    std::string drawnName;        // drawn beside the grid by the level controller
    std::string sound;            // played by the palette tile
    std::string paletteTile;      // kind, ends in the slot digit (_1)
    std::string selectionMarker;  // kind, ends in the slot digit twice (_11)
    std::string placedAnimal;     // kind, ends in the slot digit three times (_111)
    std::string sprite;           // picture of the tile, marker, placed animal and given cell: spr_ + the sound's animal
};

// One of the 16 cells: a cell the player fills, or one given in advance, and the slot that belongs there.
struct GridCell {
    bool toFill = false;
    int slot = 0;  // 1 to 4
};
constexpr GridCell fill(int slot) { return {true, slot}; }
constexpr GridCell given(int slot) { return {false, slot}; }

// Rows from the top (y 192, 256, 320, 384), each with its columns from the left (x 192 ... 384).
using Grid = std::array<std::array<GridCell, 4>, 4>;

constexpr double kGridOrigin = 192;
constexpr double kCellSize = 64;
constexpr double cellPoint(int index) { return kGridOrigin + kCellSize * index; }

// The only ways a level departs from the kit.
// A slot of 0 in the two tile deviations means all four tiles of the level.
struct TileWithoutPauseTest {
    int slot = 0;
};
struct TilePauseAroundSoundOnly {
    int slot = 0;
};
struct Frame3OnRightCells {
    int slot = 0;
    std::vector<engine::Point> cells;  // cell points
};
struct NamesInOrder {
    std::array<int, 4> slots{1, 2, 3, 4};  // slots drawn from top to bottom
};
struct TicksArmedAtCreation {};

using Deviation =
    std::variant<TileWithoutPauseTest, TilePauseAroundSoundOnly, Frame3OnRightCells, NamesInOrder, TicksArmedAtCreation>;

// Colours are blue-green-red integers; a level given in red, green and blue parts uses rgb().
constexpr int rgb(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }
constexpr int kWhite = 16777215;
constexpr int kBlack = 0;
constexpr int kRed = 255;
constexpr int kDarkBlue = 8388608;

// Everything that makes one level; the kit runs every level from this alone.
struct LevelDefinition {
    std::string name;          // plain name, never shown
    std::string levelKey;      // the suffix of the three role kinds' names, for reference only
    std::string room;
    std::string checkButton;   // kind
    std::string controller;    // kind
    std::string emptyCell;     // kind
    std::string settingsFile;  // level record, no extension
    int cellsToFill = 0;
    int namesColour = kWhite;
    int timerColour = kBlack;
    std::array<SlotRow, 4> slots;
    Grid grid{};
    std::vector<Deviation> deviations;
    // Room data of ours.
    std::string background;  // sprite drawn under the room

    const SlotRow& slot(int n) const { return slots.at(static_cast<std::size_t>(n - 1)); }
};

}  // namespace levelkit
