// The Australian, Antarctic and ocean levels beyond what every level is played for: a check of one
// slot over every cell to fill, and an animal whose slot has no cell to fill. The expected cells are
// written out here, not read from the levels' grids, so a slip in a block shows.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "levels/levels.hpp"
#include "tests/levelkit/fixture.hpp"

namespace {

using namespace levelkit;
using Point = std::pair<int, int>;  // a cell point (x, y)

const LevelDefinition& levelOf(std::string_view room)
{
    for (const LevelDefinition& l : levels::allLevels())
        if (l.room == room)
            return l;
    throw std::invalid_argument("no level " + std::string(room));
}

int col(const Point& p) { return (p.first - 192) / 64; }
int row(const Point& p) { return (p.second - 192) / 64; }

// With the slot's animal on every cell to fill, a check shows the listed frame on the listed cells
// and frame 1 on all the others.
TEST(AustraliaOceans, ACheckMarksTheSlotsAnimalsOnEveryCellToFill)
{
    struct Case {
        const char* room;
        int slot;
        std::map<Point, int> right;  // cell -> frame; every other cell to fill shows 1
    };
    const Case cases[] = {
        {"rm_2x2_8_AustralianDesert", 4, {{{384, 320}, 0}, {{256, 384}, 0}}},
        {"rm_2x2_12_AustralianGrassland", 3, {{{192, 256}, 0}, {{256, 320}, 0}, {{320, 384}, 0}}},
        {"rm_2x2_12_AustralianGrassland", 1, {{{192, 192}, 0}, {{384, 256}, 0}, {{256, 384}, 0}}},
        // All four bats are given: a bat is wrong on every cell to fill.
        {"rm_2x2_8_AustralianGrassland2", 1, {}},
        {"rm_2x2_8_AustralianGrassland2", 3, {{{192, 192}, 0}, {{320, 256}, 0}, {{256, 320}, 0}, {{384, 384}, 0}}},
        {"rm_2x2_12_AustralianRainForest", 1, {{{192, 192}, 0}, {{320, 256}, 0}, {{256, 320}, 0}}},
        // The frilled lizard shows frame 3 at (256, 256) alone.
        {"rm_2x2_10_AustralianSavanna", 2, {{{256, 256}, 3}, {{320, 192}, 0}, {{192, 384}, 0}}},
        {"rm_2x2_10_AustralianSavanna", 1, {{{384, 256}, 0}, {{256, 320}, 0}}},
        {"rm_2x2_12_AustralianTemperateForest", 4, {{{384, 192}, 0}, {{192, 256}, 0}, {{256, 320}, 0}}},
        {"rm_2x2_8_AntarcticaIce", 1, {{{320, 192}, 0}, {{192, 384}, 0}}},
        {"rm_2x2_12_ArcticOcean", 3, {{{320, 192}, 0}, {{192, 256}, 0}, {{384, 384}, 0}}},
        {"rm_2x2_8_AtlanticOcean", 1, {{{256, 256}, 0}, {{320, 384}, 0}}},
        // All four clownfish are given.
        {"rm_2x2_8_IndianOcean", 1, {}},
        {"rm_2x2_8_IndianOcean", 4, {{{320, 192}, 0}, {{256, 256}, 0}, {{384, 320}, 0}, {{192, 384}, 0}}},
        {"rm_2x2_8_PacificOcean", 4, {{{256, 256}, 0}}},
        {"rm_2x2_12_SouthernOcean", 1, {{{320, 256}, 0}, {{384, 320}, 0}, {{192, 384}, 0}}},
    };
    for (const Case& c : cases) {
        const LevelDefinition& level = levelOf(c.room);
        testsupport::Harness h(lktest::levelGame(), c.room);
        lktest::Player p(h, level);
        std::vector<Point> cells;
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 4; ++k)
                if (level.grid[r][k].toFill) {
                    cells.emplace_back(192 + 64 * k, 192 + 64 * r);
                    p.place(c.slot, k, r);
                }
        p.check();
        for (const auto& [cell, frame] : c.right)
            EXPECT_TRUE(level.grid[row(cell)][col(cell)].toFill) << c.room << " " << cell.first << "," << cell.second;
        for (const Point& cell : cells) {
            const auto listed = c.right.find(cell);
            EXPECT_EQ(p.kindAt(col(cell), row(cell)), level.slot(c.slot).placedAnimal) << c.room;
            EXPECT_EQ(p.cell(col(cell), row(cell))->frame, listed == c.right.end() ? 1 : listed->second)
                << c.room << " slot " << c.slot << " at " << cell.first << "," << cell.second;
        }
    }
}

// Where all of a slot's animals are given, one on a cell to fill is never right: it keeps the win away
// until the right animal overwrites it, and then the win writes the level's own record.
TEST(AustraliaOceans, AnAnimalWithoutACellToFillKeepsTheWinAway)
{
    struct Case {
        const char* room;
        int wrong;
        Point at;
        int right;
        const char* record;
    };
    const Case cases[] = {
        {"rm_2x2_8_AustralianGrassland2", 1, {256, 256}, 2, "australiang2"},  // a bat for the butterfly
        {"rm_2x2_8_IndianOcean", 1, {192, 192}, 2, "indianocean"},            // a clownfish for the starfish
    };
    for (const Case& c : cases) {
        const LevelDefinition& level = levelOf(c.room);
        testsupport::Harness h(lktest::levelGame(), c.room);
        lktest::Player p(h, level);
        p.fillAll(c.wrong, col(c.at), row(c.at));
        h.step(20);
        EXPECT_EQ(h.count("obj_message2"), 0) << c.room;
        EXPECT_EQ(h.setting(c.record, "var_td", "done"), -1) << c.room;
        p.place(c.right, col(c.at), row(c.at));
        h.step(10);
        EXPECT_EQ(h.count("obj_message2"), 1) << c.room;
        EXPECT_EQ(h.setting(c.record, "var_td", "done"), 1) << c.room;
    }
}

}  // namespace
