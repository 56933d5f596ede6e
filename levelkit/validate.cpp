/*
 * Checks level definitions and gathers the problems as sentences, rather than stopping at the
 * first. problemsOf judges one level by itself. catalogueProblems runs it on each level of a list
 * and adds names that clash between levels or with kinds from elsewhere, while assetProblems
 * compares the levels with the pictures and sounds at hand. The checks read the level and append
 * to a shared list, so an empty list means that none of them found anything.
 */
#include "levelkit/validate.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace levelkit {

namespace {

bool endsWith(const std::string& s, const std::string& tail)
{
    // The size test keeps the subtraction from wrapping round. It is strict, so a name that is
    // nothing but the tail does not pass.
    return s.size() > tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool holdsEachSlotOnce(const std::array<int, 4>& slots)
{
    // Bit n stands for slot n, so the full set is bits 1 to 4. Four entries can set all four bits
    // only if they all differ: {1, 2, 2, 4} leaves bit 3 clear and fails, and so does a set
    // holding a 0.
    unsigned seen = 0;
    for (int slot : slots)
        if (slot >= 1 && slot <= 4)
            seen |= 1u << slot;
    return seen == 0b11110;
}

// Rows, columns and regions of a grid whose every cell has a slot.
void checkSudokuRule(const Grid& g, std::vector<std::string>& out)
{
    for (int i = 0; i < 4; ++i) {
        std::array<int, 4> row{}, col{}, region{};
        for (int j = 0; j < 4; ++j) {
            row[j] = g[i][j].slot;
            col[j] = g[j][i].slot;
            // i picks the region and j the cell in it, both in reading order. For i = 2 and j = 3
            // this is row 3, column 1, the last cell of the lower left region.
            region[j] = g[(i / 2) * 2 + j / 2][(i % 2) * 2 + j % 2].slot;
        }
        if (!holdsEachSlotOnce(row))
            out.push_back("grid row " + std::to_string(i) + " breaks the Sudoku rule");
        if (!holdsEachSlotOnce(col))
            out.push_back("grid column " + std::to_string(i) + " breaks the Sudoku rule");
        if (!holdsEachSlotOnce(region))
            out.push_back("grid region " + std::to_string(i) + " breaks the Sudoku rule");
    }
}

// A grid either gives every given cell its slot, and then its cells to fill must force exactly
// those, or leaves them all open, and then its cells to fill must admit more than one completion.
void checkGrid(const LevelDefinition& l, std::vector<std::string>& out)
{
    int toFill = 0, open = 0;
    // A copy whose given cells are emptied below, so that the search shows what the cells to fill
    // force on their own.
    Grid onlyToFill = l.grid;
    for (auto& row : onlyToFill)
        for (GridCell& cell : row) {
            if (cell.toFill && (cell.slot < 1 || cell.slot > 4))
                out.push_back("a cell to fill names no slot");
            toFill += cell.toFill ? 1 : 0;
            open += !cell.toFill && cell.slot == 0 ? 1 : 0;
            // Must follow the count of open cells, which would otherwise take every given cell for
            // an open one.
            if (!cell.toFill)
                cell.slot = 0;
        }
    // Two completions are enough to tell none, one and several apart, so the search need not go
    // further.
    const std::size_t completions = completionsOf(onlyToFill, 2).size();
    // No completion needs no message of its own in this branch: a full grid that keeps the rule is
    // itself a completion, so checkSudokuRule has then already reported it.
    if (open == 0) {
        checkSudokuRule(l.grid, out);
        if (completions > 1)
            out.push_back("the cells to fill admit several completions: leave the given cells open");
    } else if (open != 16 - toFill) {
        // 16 - toFill is the count of given cells. With 8 cells to fill, 3 open cells of the 8
        // given ones is a mixture and ends here.
        out.push_back("a grid gives all its given cells or leaves them all open");
    } else if (completions == 0) {
        out.push_back("the cells to fill admit no completion");
    } else if (completions == 1) {
        out.push_back("the cells to fill force the given cells: give them");
    }
    if (toFill != l.cellsToFill)
        out.push_back("the grid has " + std::to_string(toFill) + " cells to fill, the level says " +
                      std::to_string(l.cellsToFill));
    if (l.cellsToFill != 4 && l.cellsToFill != 8 && l.cellsToFill != 10 && l.cellsToFill != 12)
        out.push_back("a level fills 4, 8, 10 or 12 cells");
    // rfind from position 0 can match only at the start of the name. The closing underscore keeps
    // a count from matching the front of a longer number.
    if (l.room.rfind("rm_2x2_" + std::to_string(l.cellsToFill) + "_", 0) != 0)
        out.push_back("the room's name does not carry the count of cells to fill");
}

void checkNames(const LevelDefinition& l, std::vector<std::string>& out)
{
    std::array<std::string_view, 15> kinds{l.checkButton, l.controller, l.emptyCell};
    // The search for an empty name stops after three entries, since the other twelve are still
    // empty at this point.
    if (kinds[0] == kinds[1] || kinds[0] == kinds[2] || kinds[1] == kinds[2] ||
        std::find(kinds.begin(), kinds.begin() + 3, "") != kinds.begin() + 3)
        out.push_back("check button, controller and empty cell need three names");
    for (const std::string* s : {&l.name, &l.room, &l.settingsFile})
        if (s->empty())
            out.push_back("a name, room and settings file are needed");
    for (int n = 1; n <= 4; ++n) {
        const SlotRow& s = l.slot(n);
        const std::string d = std::to_string(n);
        // Slot 2 needs _2, _22 and _222. The underscore belongs to the tail, so a name ending in
        // _22 does not pass for one ending in _2.
        if (!endsWith(s.paletteTile, "_" + d) || !endsWith(s.selectionMarker, "_" + d + d) ||
            !endsWith(s.placedAnimal, "_" + d + d + d))
            out.push_back("slot " + d + "'s kinds do not end in its digits");
        if (s.drawnName.empty())
            out.push_back("slot " + d + " has no drawn name");
        // The search for a further underscore starts behind the prefix: snd_gecko passes, while
        // snd_gecko_2 and a bare snd_ do not.
        if (s.sound.size() <= 4 || !s.sound.starts_with("snd_") || s.sound.find('_', 4) != std::string::npos)
            out.push_back("slot " + d + "'s sound is not snd_ and an animal");
        // Entries 0 to 2 hold the role kinds, so slot 1 takes 3 to 5 and slot 4 takes 12 to 14.
        const std::size_t at = 3 * static_cast<std::size_t>(n);
        kinds[at] = s.paletteTile;
        kinds[at + 1] = s.selectionMarker;
        kinds[at + 2] = s.placedAnimal;
    }
    // Brings equal names side by side for adjacent_find. The entries lose their places, so this
    // has to come after the last use by index.
    std::sort(kinds.begin(), kinds.end());
    if (std::adjacent_find(kinds.begin(), kinds.end()) != kinds.end())
        out.push_back("the level's fifteen kinds need fifteen names");
}

// Each role kind is its prefix and the level key, unless the level lists it as named otherwise.
void checkKey(const LevelDefinition& l, std::vector<std::string>& out)
{
    if (l.levelKey.empty())
        out.push_back("a level key is needed");
    struct Role {
        const char* field;
        std::string_view prefix;
        const std::string& name;
    };
    const auto& otherwise = l.namedOtherwise;
    for (const Role& r :
         {Role{"check button", "obj_check", l.checkButton}, Role{"level controller", "obj_ctrl", l.controller},
          Role{"empty cell", "obj_empty", l.emptyCell}}) {
        // The prefix is tested before substr, which throws when it starts past the end of the
        // name. With the key _7, only obj_check_7 is a keyed check button.
        const bool keyed =
            r.name.starts_with(r.prefix) && std::string_view(r.name).substr(r.prefix.size()) == l.levelKey;
        const bool listed = std::find(otherwise.begin(), otherwise.end(), r.name) != otherwise.end();
        if (!keyed && !listed)
            out.push_back(r.field + (" " + r.name) + " is not " + std::string(r.prefix) + l.levelKey +
                          ", its prefix and the level key");
        // Keeps the list down to real exceptions: a name that follows the key may not stand in it.
        if (keyed && listed)
            out.push_back(r.field + (" " + r.name) + " is listed as named otherwise, but ends in the level key");
    }
    for (const std::string& name : otherwise)
        if (name != l.checkButton && name != l.controller && name != l.emptyCell)
            out.push_back("named otherwise lists " + name + ", which is none of the level's role kinds");
}

// A colour is blue, green and red of 0 to 255 each.
void checkColours(const LevelDefinition& l, std::vector<std::string>& out)
{
    using Colour = std::pair<const char*, int>;
    // Three parts of 0 to 255 fill exactly the range 0 to kWhite, so one comparison at each end
    // covers all three.
    for (const auto& [field, colour] : {Colour{"names colour", l.namesColour}, Colour{"timer colour", l.timerColour}})
        if (colour < 0 || colour > kWhite)
            out.push_back(field + (" " + std::to_string(colour)) +
                          " is no colour: its blue, green and red are each 0 to 255");
}

// allowAll admits slot 0, which stands for all four tiles and has a meaning only in the tile
// deviations.
bool slotOk(int slot, bool allowAll) { return (allowAll && slot == 0) || (slot >= 1 && slot <= 4); }

void checkDeviations(const LevelDefinition& l, std::vector<std::string>& out)
{
    // get_if gives null for a type the variant does not hold, so at most one of these tests
    // applies to a deviation.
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
                // Without a valid slot the cells cannot be judged, so one message stands for the
                // whole deviation.
                continue;
            }
            for (const engine::Point& p : f->cells) {
                bool right = false;
                // x is matched with the column and y with the row, so the point (256, 192) is row
                // 0, column 1. Comparing doubles for equality works because cell points are whole
                // numbers; a point slightly off matches no cell.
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
    // No check relies on an earlier one having passed, so a level with a broken grid still has its
    // names and colours judged.
    std::vector<std::string> out;
    checkGrid(level, out);
    checkNames(level, out);
    checkKey(level, out);
    checkColours(level, out);
    checkDeviations(level, out);
    return out;
}

std::vector<std::string> catalogueProblems(const std::vector<LevelDefinition>& levels,
                                           const std::unordered_set<std::string>& otherKinds)
{
    std::vector<std::string> out;
    // Each name and the level that took it first; the names live in the levels.
    std::unordered_map<std::string_view, const LevelDefinition*> rooms, files, kinds;
    rooms.reserve(levels.size());
    files.reserve(levels.size());
    // Three role kinds and three kinds for each of the four slots make 15 a level.
    kinds.reserve(15 * levels.size());
    auto claim = [&](auto& taken, const LevelDefinition& l, auto&& field, const std::string& name) {
        // emplace leaves an existing entry as it is, so a third level with the same name is also
        // reported against the first. A level that uses one kind name twice is reported against
        // itself.
        const auto [at, fresh] = taken.emplace(name, &l);
        if (!fresh)
            out.push_back(l.name + ": " + field() + " " + name + " is also " + at->second->name + "'s");
    };
    auto kind = [&](const LevelDefinition& l, auto&& field, const std::string& name) {
        // A name found here is still claimed below, so two levels that both take it also get the
        // message about each other.
        if (otherKinds.contains(name))
            out.push_back(l.name + ": " + field() + " " + name + " is a kind of the frame or camera");
        claim(kinds, l, field, name);
    };
    // The field's text is wrapped in a callable, so that it is built only when there is a problem
    // to report.
    auto named = [](const char* field) { return [field] { return std::string(field); }; };
    for (const LevelDefinition& l : levels) {
        for (const std::string& p : problemsOf(l))
            out.push_back(l.name + ": " + p);
        claim(rooms, l, named("room"), l.room);
        claim(files, l, named("settings file"), l.settingsFile);
        kind(l, named("check button"), l.checkButton);
        kind(l, named("level controller"), l.controller);
        kind(l, named("empty cell"), l.emptyCell);
        for (int n = 1; n <= 4; ++n) {
            const SlotRow& s = l.slot(n);
            auto slot = [n](const char* role) {
                return [n, role] { return "slot " + std::to_string(n) + " " + role; };
            };
            kind(l, slot("palette tile"), s.paletteTile);
            kind(l, slot("selection marker"), s.selectionMarker);
            kind(l, slot("placed animal"), s.placedAnimal);
        }
    }
    return out;
}

std::vector<std::string> assetProblems(const std::vector<LevelDefinition>& levels, const AssetNames& assets)
{
    std::vector<std::string> out;
    for (const LevelDefinition& l : levels) {
        for (int n = 1; n <= 4; ++n) {
            const SlotRow& s = l.slot(n);
            const std::string slot = l.name + ": slot " + std::to_string(n) + " ";
            // The picture's name comes from the sound, not from the kinds: snd_gecko asks for
            // spr_gecko.
            if (!assets.sprites.contains(s.picture()))
                out.push_back(slot + "picture " + s.picture() + " is not in the assets");
            // The map gives the text that goes with a sound, which must equal the drawn name
            // letter for letter, capitals included.
            const auto sound = assets.sounds.find(s.sound);
            if (sound == assets.sounds.end())
                out.push_back(slot + "sound " + s.sound + " is not in the assets");
            else if (sound->second != s.drawnName)
                out.push_back(slot + "sound " + s.sound + " says \"" + sound->second + "\", not its drawn name \"" +
                              s.drawnName + "\"");
        }
        // An empty background counts as a problem here, although registerLevel accepts one and
        // merely adds no sprite for it.
        if (l.background.empty() || !assets.sprites.contains(l.background))
            out.push_back(l.name + ": background '" + l.background + "' is not in the assets");
    }
    return out;
}

}  // namespace levelkit
