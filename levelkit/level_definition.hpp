#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/room.hpp"

namespace levelkit {

// One animal of a level. Every name is the level's own, letter for letter: the kit never derives
// one kind's name from another, so a slot's kinds may name another animal than its sound and drawn name.
struct SlotRow {
    std::string drawnName;        // drawn beside the grid by the level controller
    std::string sound;            // played by the palette tile
    std::string paletteTile;      // kind, ends in the slot digit (_1)
    std::string selectionMarker;  // kind, ends in the slot digit twice (_11)
    std::string placedAnimal;     // kind, ends in the slot digit three times (_111)

    // The picture of the tile, marker, placed animal and given cell: the animal the slot sounds
    // like, whatever its kinds are called (snd_gecko is drawn as spr_gecko).
    std::string picture() const { return "spr_" + (sound.starts_with("snd_") ? sound.substr(4) : sound); }
};

// One of the 16 cells: a cell the player fills, or one given in advance, and the slot that belongs there.
// A given cell of slot 0 is open: the cells to fill do not force it, and the kit shows it as the
// first completion of the grid (see completeGrid).
struct GridCell {
    bool toFill = false;
    int slot = 0;  // 1 to 4; 0 for an open given cell
};
constexpr GridCell fill(int slot) { return {true, slot}; }
constexpr GridCell given(int slot) { return {false, slot}; }
constexpr GridCell open() { return {false, 0}; }

// Rows from the top (y 192, 256, 320, 384), each with its columns from the left (x 192 ... 384).
using Grid = std::array<std::array<GridCell, 4>, 4>;
using Slots = std::array<std::array<int, 4>, 4>;  // a slot for every cell, rows first

// Every way to give the grid's given cells slots so that each row, column and 2x2 region holds
// slots 1 to 4 once, the cells to fill and the given cells with a slot staying as they are; in
// reading order, the smallest slots first. Stops after `limit` completions.
std::vector<Slots> completionsOf(const Grid& grid, std::size_t limit);

// The grid with its open cells given the first completion's slots; unchanged when it has none.
Grid completeGrid(const Grid& grid);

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

using Deviation = std::variant<TileWithoutPauseTest, TilePauseAroundSoundOnly, Frame3OnRightCells, NamesInOrder,
                               TicksArmedAtCreation>;

// Not constexpr: a colour part beyond 0..255 given to rgb() names this in the compiler's error.
void aColourPartIsNotWithin0To255();

// Colours are blue-green-red integers, 0 to 16777215; a level given in red, green and blue parts
// uses rgb(), whose parts are each 0 to 255 or the level does not compile.
consteval int rgb(int red, int green, int blue)
{
    for (int part : {red, green, blue})
        if (part < 0 || part > 255)
            aColourPartIsNotWithin0To255();
    return red | (green << 8) | (blue << 16);
}
constexpr int kWhite = 16777215;
constexpr int kBlack = 0;
constexpr int kRed = 255;
constexpr int kDarkBlue = 8388608;

// Everything that makes one level; the kit runs every level from this alone.
struct LevelDefinition {
    std::string name;      // plain name, never shown
    std::string levelKey;  // ends the three role kinds' names: obj_check, obj_ctrl and obj_empty and the key
    std::string room;
    std::string checkButton;  // kind
    std::string controller;   // kind
    std::string emptyCell;    // kind
    // Those of the three role kinds that the level names otherwise than their prefix and its key.
    std::vector<std::string> namedOtherwise{};
    std::string settingsFile;  // level record, no extension
    int cellsToFill = 0;
    int namesColour = kWhite;
    int timerColour = kBlack;
    std::array<SlotRow, 4> slots;
    Grid grid{};
    std::vector<Deviation> deviations{};  // none where the level follows the kit
    // Room data of ours.
    std::string background;                           // sprite drawn under the room
    std::vector<engine::Placement> extraInstances{};  // what else the room holds, beside the kit and the shared buttons

    const SlotRow& slot(int n) const { return slots.at(static_cast<std::size_t>(n - 1)); }
};

}  // namespace levelkit
