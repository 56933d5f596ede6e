#include "levelkit/validate.hpp"

#include <set>
#include <variant>

namespace levelkit {

namespace {

bool endsWith(const std::string& s, const std::string& tail)
{
    return s.size() > tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool holdsEachSlotOnce(const std::array<int, 4>& slots)
{
    std::set<int> seen(slots.begin(), slots.end());
    return seen == std::set<int>{1, 2, 3, 4};
}

void checkGrid(const LevelDefinition& l, std::vector<std::string>& out)
{
    int toFill = 0;
    for (int i = 0; i < 4; ++i) {
        std::array<int, 4> row{}, col{}, region{};
        for (int j = 0; j < 4; ++j) {
            row[j] = l.grid[i][j].slot;
            col[j] = l.grid[j][i].slot;
            region[j] = l.grid[(i / 2) * 2 + j / 2][(i % 2) * 2 + j % 2].slot;
            toFill += l.grid[i][j].toFill ? 1 : 0;
        }
        if (!holdsEachSlotOnce(row))
            out.push_back("grid row " + std::to_string(i) + " breaks the Sudoku rule");
        if (!holdsEachSlotOnce(col))
            out.push_back("grid column " + std::to_string(i) + " breaks the Sudoku rule");
        if (!holdsEachSlotOnce(region))
            out.push_back("grid region " + std::to_string(i) + " breaks the Sudoku rule");
    }
    if (toFill != l.cellsToFill)
        out.push_back("the grid has " + std::to_string(toFill) + " cells to fill, the level says " +
                      std::to_string(l.cellsToFill));
    if (l.cellsToFill != 4 && l.cellsToFill != 8 && l.cellsToFill != 10 && l.cellsToFill != 12)
        out.push_back("a level fills 4, 8, 10 or 12 cells");
    if (l.room.rfind("rm_2x2_" + std::to_string(l.cellsToFill) + "_", 0) != 0)
        out.push_back("the room's name does not carry the count of cells to fill");
}

void checkNames(const LevelDefinition& l, std::vector<std::string>& out)
{
    std::set<std::string> kinds{l.checkButton, l.controller, l.emptyCell};
    if (kinds.size() != 3 || kinds.contains(""))
        out.push_back("check button, controller and empty cell need three names");
    for (const std::string* s : {&l.name, &l.room, &l.settingsFile})
        if (s->empty())
            out.push_back("a name, room and settings file are needed");
    for (int n = 1; n <= 4; ++n) {
        const SlotRow& s = l.slot(n);
        const std::string d = std::to_string(n);
        if (!endsWith(s.paletteTile, "_" + d) || !endsWith(s.selectionMarker, "_" + d + d) ||
            !endsWith(s.placedAnimal, "_" + d + d + d))
            out.push_back("slot " + d + "'s kinds do not end in its digits");
        if (s.drawnName.empty())
            out.push_back("slot " + d + " has no drawn name");
        if (s.sound.rfind("snd_", 0) != 0 || s.sprite != "spr_" + s.sound.substr(4))
            out.push_back("slot " + d + "'s picture is not spr_ and its sound's animal");
        kinds.insert({s.paletteTile, s.selectionMarker, s.placedAnimal});
    }
    if (kinds.size() != 15)
        out.push_back("the level's fifteen kinds need fifteen names");
}

bool slotOk(int slot, bool allowAll) { return (allowAll && slot == 0) || (slot >= 1 && slot <= 4); }

void checkDeviations(const LevelDefinition& l, std::vector<std::string>& out)
{
    for (const Deviation& d : l.deviations) {
        if (const auto* t = std::get_if<TileWithoutPauseTest>(&d); t && !slotOk(t->slot, true))
            out.push_back("a tile deviation names no slot");
        if (const auto* t = std::get_if<TilePauseAroundSoundOnly>(&d); t && !slotOk(t->slot, true))
            out.push_back("a tile deviation names no slot");
        if (const auto* o = std::get_if<NamesInOrder>(&d); o && !holdsEachSlotOnce(o->slots))
            out.push_back("the names' order is not a permutation of the slots");
        if (const auto* f = std::get_if<Frame3OnRightCells>(&d)) {
            if (!slotOk(f->slot, false)) {
                out.push_back("a frame 3 deviation names no slot");
                continue;
            }
            for (const engine::Point& p : f->cells) {
                bool right = false;
                for (int r = 0; r < 4; ++r)
                    for (int c = 0; c < 4; ++c)
                        right = right || (cellPoint(c) == p.x && cellPoint(r) == p.y && l.grid[r][c].toFill &&
                                          l.grid[r][c].slot == f->slot);
                if (!right)
                    out.push_back("a frame 3 cell is not a cell to fill of its slot");
            }
        }
    }
}

}  // namespace

std::vector<std::string> problemsOf(const LevelDefinition& level)
{
    std::vector<std::string> out;
    checkGrid(level, out);
    checkNames(level, out);
    checkDeviations(level, out);
    return out;
}

}  // namespace levelkit
