#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "levelkit/level_definition.hpp"

namespace levelkit {

// How the pause acts on one palette tile.
enum class TilePause {
    Blocks,     // the kit's rule: a press while paused does nothing
    NotTested,  // a press while paused still sounds and chooses
    SoundOnly,  // a press while paused chooses without a sound
};

struct CellToFill {
    double x = 0;
    double y = 0;
    int slot = 0;
};

// A level definition with its deviations resolved once, for the handlers to ask cheaply.
struct BoundLevel {
    LevelDefinition def;
    std::vector<CellToFill> cellsToFill;
    std::array<TilePause, 4> tilePause{TilePause::Blocks, TilePause::Blocks, TilePause::Blocks, TilePause::Blocks};
    std::array<int, 4> nameOrder{1, 2, 3, 4};
    bool ticksArmedAtCreation = false;
    std::array<std::vector<engine::Point>, 4> frame3Cells;

    const SlotRow& slot(int n) const { return def.slot(n); }
    TilePause pauseOfTile(int slot) const { return tilePause.at(static_cast<std::size_t>(slot - 1)); }
    // The frame a right animal of the slot shows after a check at that cell point.
    int rightFrame(int slot, double x, double y) const;
    // The grid cell whose point this is, or none.
    std::optional<GridCell> cellAt(double x, double y) const;
};

std::shared_ptr<const BoundLevel> bindLevel(const LevelDefinition& def);

// What every kind of a level carries: its level and, for the slot roles, its slot (else 0).
struct LevelRole {
    std::shared_ptr<const BoundLevel> level;
    int slot = 0;
};

}  // namespace levelkit
