/*
 * Turns a level definition into a BoundLevel that handlers share read-only. bindLevel copies the
 * definition, lists the cells to fill and folds the deviations into plain fields; rightFrame and
 * cellAt then answer by cell point.
 */
#include "levelkit/bound_level.hpp"

#include <type_traits>

namespace levelkit {

namespace {

// Joins lambdas into one visitor; a deviation type that no lambda accepts fails to compile.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Slot 0 means all four tiles; slot 3 sets index 2, and slot 5 throws.
void setTiles(std::array<TilePause, 4>& tiles, int slot, TilePause pause)
{
    if (slot == 0)
        tiles.fill(pause);
    else
        tiles.at(static_cast<std::size_t>(slot - 1)) = pause;
}

}  // namespace

std::shared_ptr<const BoundLevel> bindLevel(const LevelDefinition& def)
{
    auto level = std::make_shared<BoundLevel>();
    level->def = def;
    level->def.grid = completeGrid(def.grid);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (const GridCell& cell = def.grid[row][col]; cell.toFill)
                level->cellsToFill.push_back({cellPoint(col), cellPoint(row), cell.slot});
    // Applied in list order: a later pause deviation replaces an earlier one for the same tile,
    // while frame 3 cells add up.
    for (const Deviation& deviation : def.deviations)
        std::visit(
            Overloaded{
                [&](const TileWithoutPauseTest& d) { setTiles(level->tilePause, d.slot, TilePause::NotTested); },
                [&](const TilePauseAroundSoundOnly& d) { setTiles(level->tilePause, d.slot, TilePause::SoundOnly); },
                [&](const Frame3OnRightCells& d) {
                    auto& cells = level->frame3Cells.at(static_cast<std::size_t>(d.slot - 1));
                    cells.insert(cells.end(), d.cells.begin(), d.cells.end());
                },
                [&](const NamesInOrder& d) { level->nameOrder = d.slots; },
                [&](const TicksArmedAtCreation&) { level->ticksArmedAtCreation = true; },
            },
            deviation);
    return level;
}

// Coordinates are compared exactly, so a deviation's points must equal the cell points.
int BoundLevel::rightFrame(int slot, double x, double y) const
{
    for (const engine::Point& p : frame3Cells.at(static_cast<std::size_t>(slot - 1)))
        if (p.x == x && p.y == y)
            return 3;
    return 0;
}

// Columns give x and rows give y; a point inside a cell but off its cell point finds nothing.
std::optional<GridCell> BoundLevel::cellAt(double x, double y) const
{
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (cellPoint(col) == x && cellPoint(row) == y)
                return def.grid[row][col];
    return std::nullopt;
}

}  // namespace levelkit
