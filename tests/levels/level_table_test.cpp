// Every level of the catalogue, played in one game through the real step loop of the whole game,
// one after the other and all in one data folder, plus tables of what particular levels must show.
//
// New levels are picked up from levels::allLevels() by themselves. A level adds rows here for what
// is its own, typed apart from its block so that a slip in the block shows: right cells that show
// frame 3 (kFrame3Cells) and names drawn out of slot order (kNameOrders), which every level's play
// is held to; a palette tile that the pause does not block or blocks only in its sound
// (kPausedTiles), a tile whose kinds name another animal than it plays and draws (kNamedTiles), and
// levels that share one grid (kSharedGrids).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "frame/dialog.hpp"
#include "levels/levels.hpp"
#include "tests/app/game.hpp"
#include "tests/levelkit/fixture.hpp"

namespace {

using namespace levelkit;
using testsupport::eventsOf;
using testsupport::Harness;

const std::vector<LevelDefinition>& catalogue() { return levels::allLevels(); }

// The level of a room as the game runs it: its open given cells completed.
const LevelDefinition& playedLevel(Harness& h, const std::string& room)
{
    const LevelDefinition* level = levelOfRoom(h.rt().content(), room);
    if (!level)
        throw std::invalid_argument("no level in " + room);
    return *level;
}

const LevelDefinition& levelNamed(std::string_view room)
{
    for (const LevelDefinition& l : catalogue())
        if (l.room == room)
            return l;
    throw std::invalid_argument("no level in " + std::string(room));
}

void pressOn(Harness& h, const engine::Instance& i)
{
    const engine::Box box = h.rt().shapeOf(i);
    h.press((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    h.step();
}

void tapOn(Harness& h, const engine::Instance& i)
{
    const engine::Box box = h.rt().shapeOf(i);
    h.tap((box.left + box.right) / 2, (box.top + box.bottom) / 2);
}

// Column and row of the first cell to fill in reading order.
std::pair<int, int> firstCellToFill(const LevelDefinition& level)
{
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (level.grid[row][col].toFill)
                return {col, row};
    throw std::invalid_argument(level.name + " has no cell to fill");
}

// Right cells where a slot's animal shows frame 3 after a check; its other right cells show 0.
struct Frame3Row {
    const char* room;
    int slot;
    std::vector<engine::Point> cells;
};
const std::vector<Frame3Row> kFrame3Cells = {
    {"rm_2x2_8_AfricanDesert", 3, {{192, 256}, {320, 384}}},
    {"rm_2x2_10_AustralianSavanna", 2, {{256, 256}}},
};

// The frame a right animal shows after a check, by the table above.
int rightFrame(const LevelDefinition& level, int slot, double x, double y)
{
    for (const Frame3Row& row : kFrame3Cells)
        if (row.room == level.room && row.slot == slot)
            for (const engine::Point& p : row.cells)
                if (p.x == x && p.y == y)
                    return 3;
    return 0;
}

// Levels that draw their names out of slot order: the slots from top to bottom.
constexpr std::pair<const char*, std::array<int, 4>> kNameOrders[] = {
    {"rm_2x2_12_NorthAmericanTundra1", {1, 3, 2, 4}},
};

std::array<int, 4> nameOrder(const LevelDefinition& level)
{
    for (const auto& [room, order] : kNameOrders)
        if (room == level.room)
            return order;
    return {1, 2, 3, 4};
}

// The settings files in a folder, without the store's own hidden lock and temporary files.
std::set<std::string> filesIn(const std::filesystem::path& dir)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (const std::string name = entry.path().filename().string(); name[0] != '.')
            names.insert(name);
    return names;
}

bool drawsSprite(const engine::Runtime& rt, std::string_view sprite)
{
    const auto& list = rt.displayList();
    return std::any_of(list.begin(), list.end(), [&](const engine::DrawCommand& c) {
        const auto* s = std::get_if<engine::SpriteCommand>(&c);
        return s && s->sprite == sprite;
    });
}

const engine::TextCommand* textAt(const engine::Runtime& rt, double x, double y)
{
    for (const auto& c : rt.displayList())
        if (const auto* t = std::get_if<engine::TextCommand>(&c); t && t->x == x && t->y == y)
            return t;
    return nullptr;
}

// The room as it starts: one controller and check button, an empty cell on exactly the cells to
// fill, the four tiles, and every other cell showing the slot of one completion of the grid.
void expectStartingRoom(Harness& h, const LevelDefinition& level)
{
    EXPECT_EQ(h.count(level.controller), 1);
    EXPECT_EQ(h.count(level.checkButton), 1);
    EXPECT_EQ(h.count(level.emptyCell), level.cellsToFill);
    for (const SlotRow& s : level.slots)
        EXPECT_EQ(h.count(s.paletteTile), 1) << s.paletteTile;
    const std::vector<Slots> completions = completionsOf(level.grid, 2);
    ASSERT_EQ(completions.size(), 1u) << "every cell has a slot, and the grid keeps the Sudoku rule";
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            const GridCell& cell = level.grid[row][col];
            const double x = cellPoint(col), y = cellPoint(row);
            EXPECT_EQ(h.at(level.emptyCell, x, y) != nullptr, cell.toFill) << x << "," << y;
            if (cell.toFill)
                continue;
            const auto& list = h.rt().displayList();
            const bool shown = std::any_of(list.begin(), list.end(), [&](const engine::DrawCommand& c) {
                const auto* s = std::get_if<engine::SpriteCommand>(&c);
                return s && s->x == x && s->y == y && s->frame == kFrameGiven &&
                       s->sprite == level.slot(cell.slot).picture();
            });
            EXPECT_TRUE(shown) << "given cell " << x << "," << y;
        }
}

void expectTexts(Harness& h, const LevelDefinition& level)
{
    const std::array<int, 4> order = nameOrder(level);
    for (int row = 0; row < 4; ++row) {
        const engine::TextCommand* name = textAt(h.rt(), 586, 214 + 64 * row);
        ASSERT_NE(name, nullptr) << "row " << row;
        EXPECT_EQ(name->text, level.slot(order[row]).drawnName);
        EXPECT_EQ(name->colour, level.namesColour);
        EXPECT_EQ(name->font, kNamesFont);
        EXPECT_NE(h.at(level.slot(order[row]).paletteTile, kPaletteX + 1, paletteY(row + 1) + 1), nullptr)
            << "each tile stands beside its animal's name";
    }
    const engine::TextCommand* timer = textAt(h.rt(), 256, 64);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->text.starts_with("time: ")) << timer->text;
    EXPECT_EQ(timer->colour, level.timerColour);
    EXPECT_EQ(textAt(h.rt(), 192, 522), nullptr) << "no record yet";
    EXPECT_FALSE(drawsSprite(h.rt(), kDoneBoardSprite)) << "no board under a time not yet made";
}

void expectTileSounds(Harness& h, lktest::Player& p, const LevelDefinition& level)
{
    h.events();
    for (int n = 1; n <= 4; ++n)
        p.chooseTile(n);
    const auto sounds = eventsOf(h.events(), "sound");
    ASSERT_EQ(sounds.size(), 4u);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(sounds[n - 1]["sound"], level.slot(n).sound);
        EXPECT_EQ(sounds[n - 1]["priority"], 2);
    }
}

// All cells right but the first, which holds another slot: no win, and a check marks that one alone.
void expectOneWrongAnimalCaught(Harness& h, lktest::Player& p, const LevelDefinition& level, int col, int row)
{
    const int right = level.grid[row][col].slot;
    p.fillAll(right % 4 + 1, col, row);
    h.step(20);
    EXPECT_EQ(h.count(kWinDialog), 0);
    EXPECT_EQ(lktest::controller(h, level.controller).varInst, 0);
    p.check();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            if (!level.grid[r][c].toFill)
                continue;
            const engine::Instance* animal = p.cell(c, r);
            ASSERT_NE(animal, nullptr);
            const int slot = level.grid[r][c].slot;
            const int expected =
                (c == col && r == row) ? kFrameWrong : rightFrame(level, slot, cellPoint(c), cellPoint(r));
            EXPECT_EQ(animal->frame, expected) << "cell " << cellPoint(c) << "," << cellPoint(r);
        }
}

TEST(EveryLevel, StartsChecksWinsAndRecordsInTurn)
{
    Harness h(gametest::game(), catalogue().front().room);
    std::set<std::string> files;
    for (const LevelDefinition& def : catalogue()) {
        SCOPED_TRACE(def.name);
        ASSERT_EQ(h.rt().room().name, def.room) << "the win's OK leads to the next level";
        const LevelDefinition& level = playedLevel(h, def.room);
        lktest::Player p(h, level);
        h.step();
        expectStartingRoom(h, level);
        EXPECT_EQ(lktest::controller(h, level.controller).done, 0) << "a level starts unsolved";
        expectTexts(h, level);
        expectTileSounds(h, p, level);

        const auto [col, row] = firstCellToFill(level);
        expectOneWrongAnimalCaught(h, p, level, col, row);

        p.place(level.grid[row][col].slot, col, row);
        h.step(9);
        EXPECT_EQ(h.count(kWinDialog), 0) << "not before 10 steps";
        h.step();
        ASSERT_EQ(h.count(kWinDialog), 1) << "10 steps after the last placement";

        const ControllerState& c = lktest::controller(h, level.controller);
        files.insert({level.settingsFile, std::string(kSuccessFile)});
        EXPECT_EQ(filesIn(h.dataDir()), files) << "a win writes its own record and the count of wins";
        EXPECT_EQ(h.setting(level.settingsFile, "var_td", "done"), 1);
        EXPECT_EQ(h.setting(level.settingsFile, "var_td", "timers"), c.timer1);
        EXPECT_EQ(h.setting(level.settingsFile, "var_td", "timerm"), c.timer2);
        EXPECT_EQ(h.setting(level.settingsFile, "var_td", "timerh"), c.timer3);
        h.step();
        const engine::TextCommand* done = textAt(h.rt(), 192, 522);
        ASSERT_NE(done, nullptr);
        EXPECT_EQ(done->text, "done in:" + lktest::clockOf(c));
        EXPECT_EQ(done->colour, kRed);
        EXPECT_TRUE(drawsSprite(h.rt(), kDoneBoardSprite));

        for (int i = 0; i < 40 && h.count(frame::kOkButton) == 0; ++i)
            h.step();
        ASSERT_EQ(h.count(frame::kOkButton), 1);
        tapOn(h, *h.first(frame::kOkButton));
        h.step();
    }
    EXPECT_EQ(h.rt().room().name, "rm_5ir_16_EuropeanTundra2") << "the extra room follows the last level";
}

// A record with done 1 on disk, however it got there, shows its time in red from the start.
TEST(EveryLevel, AStoredRecordShowsDoneInRed)
{
    Harness h(gametest::game(), catalogue().front().room);
    for (std::size_t i = 0; i < catalogue().size(); ++i) {
        auto file = h.store().open(catalogue()[i].settingsFile);
        file->writeReal("var_td", "timers", double(i % 60));
        file->writeReal("var_td", "timerm", 2);
        file->writeReal("var_td", "timerh", 0);
        file->writeReal("var_td", "done", 1);
        file->close();
    }
    for (std::size_t i = 0; i < catalogue().size(); ++i) {
        SCOPED_TRACE(catalogue()[i].name);
        h.rt().gotoRoom(catalogue()[i].room);
        h.step(2);
        ASSERT_EQ(h.rt().room().name, catalogue()[i].room);
        const engine::TextCommand* done = textAt(h.rt(), 192, 522);
        ASSERT_NE(done, nullptr);
        EXPECT_EQ(done->text, "done in:0:2:" + std::to_string(i % 60));
        EXPECT_EQ(done->colour, kRed);
        EXPECT_EQ(done->font, kNamesFont);
    }
}

// Palette tiles that the pause does not block, or blocks only in their sound; and, beside each, a
// tile of the same level that keeps the kit's rule.
struct PausedTile {
    const char* room;
    int slot;
    bool sounds;   // a press while paused, with sounds on, plays the slot's sound
    bool chooses;  // ... and makes the choice
};
constexpr PausedTile kPausedTiles[] = {
    {"rm_2x2_4_AsianRainForest2", 4, true, true},
    {"rm_2x2_4_AsianRainForest2", 1, false, false},
    {"rm_2x2_10_AsianRainForest3", 1, false, true},
    {"rm_2x2_10_AsianRainForest3", 2, false, false},
    {"rm_2x2_8_AsianTaiga", 3, false, false},
    {"rm_2x2_10_AfricanRainForest3", 3, true, true},
    {"rm_2x2_10_AfricanRainForest3", 1, false, false},
    {"rm_2x2_8_AfricanSavanna3", 4, true, true},
    {"rm_2x2_8_AfricanSavanna3", 2, false, false},
    {"rm_2x2_10_AfricanSavanna4", 4, true, true},
    {"rm_2x2_10_AfricanSavanna4", 3, false, false},
    {"rm_2x2_4_AfricanTemperateForest", 1, false, false},
    // The two American rain forests: every tile, the first and the last here, chooses silently.
    {"rm_2x2_10_CARF", 1, false, true},
    {"rm_2x2_10_CARF", 4, false, true},
    {"rm_2x2_12_SouthAmericanRF", 1, false, true},
    {"rm_2x2_12_SouthAmericanRF", 4, false, true},
    {"rm_2x2_12_GreenlandIce", 4, false, false},
    {"rm_2x2_12_AustralianRainForest", 4, false, true},
    {"rm_2x2_12_AustralianRainForest", 1, false, true},
    {"rm_2x2_10_AustralianSavanna", 3, false, false},
};

TEST(LevelRows, PausedTiles)
{
    for (const PausedTile& row : kPausedTiles) {
        SCOPED_TRACE(std::string(row.room) + " slot " + std::to_string(row.slot));
        Harness h(gametest::game(), row.room);
        const LevelDefinition& level = playedLevel(h, row.room);
        lktest::Player p(h, level);
        h.rt().globals().paused = 1;
        h.events();
        p.chooseTile(row.slot);
        const auto sounds = eventsOf(h.events(), "sound");
        EXPECT_EQ(sounds.size(), row.sounds ? 1u : 0u);
        if (row.sounds && !sounds.empty()) {
            EXPECT_EQ(sounds[0]["sound"], level.slot(row.slot).sound);
        }
        EXPECT_EQ(h.count(level.slot(row.slot).selectionMarker), row.chooses ? 1 : 0);
        // A cell takes a choice made while paused, the pause notwithstanding.
        const auto [col, r] = firstCellToFill(level);
        p.pressCell(col, r);
        EXPECT_EQ(p.kindAt(col, r), row.chooses ? level.slot(row.slot).placedAnimal : level.emptyCell);
    }
}

// Tiles whose kinds are named otherwise than the animal they play and draw.
struct NamedTile {
    const char* room;
    const char* tile;
    const char* sound;
    const char* drawnName;
    const char* marker = nullptr;  // where the marker is named otherwise than the tile
    const char* placed = nullptr;
};
const NamedTile kNamedTiles[] = {
    {"rm_2x2_4_AsianGrassland", "obj_hazeldormouse_3", "snd_hedgehog", "hedgehog"},
    {"rm_2x2_4_AsianGrassland", "obj_squirrelAsG_4", "snd_jerboa", "jerboa"},
    {"rm_2x2_4_AsianGrassland3", "obj_geckoAsG3_1", "snd_mallardduck", "mallard duck"},
    {"rm_2x2_4_AsianGrassland3", "obj_wolfAsG3_4", "snd_scorpion", "scorpion"},
    {"rm_2x2_8_AsianSavanna", "obj_racoon_1", "snd_racoon", "raccoon"},
    {"rm_2x2_8_AsianSavanna", "obj_commonkingfisherAsS_2", "snd_quail", "quail"},
    {"rm_2x2_8_AsianSavanna", "obj_treeshrewAsS_4", "snd_civet", "civet"},
    {"rm_2x2_10_AsianSavanna2", "obj_bengaltiger_1", "snd_leopard", "leopard"},
    {"rm_2x2_10_AsianSavanna2", "obj_crocodileAsS2_2", "snd_hoopoe", "hoopoe"},
    {"rm_2x2_10_AsianSavanna2", "obj_waterbuffaloAsS2_4", "snd_fox", "fox"},
    {"rm_2x2_10_AsianTundra", "obj_arcicterna_1", "snd_arctictern", "arctic tern", "obj_arcticterna_11",
     "obj_arcticterna_111"},
    {"rm_2x2_8_AfricanDesert", "obk_meerkat_3", "snd_meerkat", "meerkat", "obj_meerkat_33", "obj_meerkat_333"},
    {"rm_2x2_10_AfricanDesert3", "obj_crocodile_1", "snd_scorpion", "scorpion"},
    {"rm_2x2_10_AfricanDesert3", "obj_woodpecker_4", "snd_hoopoe", "hoopoe"},
    {"rm_2x2_12_AfricanRainForest2", "obj_mongooseAfRF2_4", "snd_blackwidowspider", "black widow spider"},
    {"rm_2x2_10_AfricanRainForest3", "obj_baboonAfRF3_1", "snd_civet", "civet"},
    {"rm_2x2_8_AfricanSavanna3", "obj_civetAfS3_1", "snd_mongoose", "mongoose"},
    {"rm_2x2_10_AfricanSavanna4", "obj_frogAfS3_1", "snd_crocodile", "crocodile", "obj_frogAfS4_11",
     "obj_frogAfS4_111"},
    {"rm_2x2_10_AfricanSavanna4", "obj_squirrelAfS4_4", "snd_lion", "lion"},
    {"rm_2x2_4_AfricanTemperateForest", "obj_leopardAfTF_1", "snd_ladybug", "ladybug"},
    {"rm_2x2_4_AfricanTemperateForest", "obj_mongooseAfTF_2", "snd_ant", "ant"},
    {"rm_2x2_12_NorthAmericanSavanna", "obj_raccoon_2", "snd_racoon", "raccoon"},
    {"rm_2x2_12_NorthAmericanTaiga", "obj_mallaradduck_3", "snd_mallardduck", "mallard duck", "obj_mallardduck_33",
     "obj_mallardduck_333"},
    // Drawn in the third and second rows.
    {"rm_2x2_12_NorthAmericanTundra1", "obj_polarbear_2", "snd_polarbear", "polar bear"},
    {"rm_2x2_12_NorthAmericanTundra1", "obj_arcticwolf_3", "snd_arcticwolf", "arctic wolf"},
    {"rm_2x2_12_AustralianGrassland", "obj_antAusG_1", "snd_cockatoo", "cockatoo"},
    {"rm_2x2_12_AustralianGrassland", "obj_opposumAusG_2", "snd_wombat", "wombat"},
    {"rm_2x2_12_AustralianGrassland", "obj_kangarooAusG_3", "snd_emu", "emu"},
};

TEST(LevelRows, NamedTilesPlayAndDrawTheirSlotsAnimal)
{
    for (const NamedTile& row : kNamedTiles) {
        SCOPED_TRACE(row.tile);
        Harness h(gametest::game(), row.room);
        const LevelDefinition& level = playedLevel(h, row.room);
        h.step();
        ASSERT_NE(h.first(row.tile), nullptr);
        h.events();
        pressOn(h, *h.first(row.tile));
        const auto sounds = eventsOf(h.events(), "sound");
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0]["sound"], row.sound);
        int slot = 0;
        for (int n = 1; n <= 4; ++n)
            if (level.slot(n).paletteTile == row.tile)
                slot = n;
        const std::array<int, 4> order = nameOrder(level);
        const int drawnRow = int(std::find(order.begin(), order.end(), slot) - order.begin());
        const engine::TextCommand* name = textAt(h.rt(), 586, 214 + 64 * drawnRow);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text, row.drawnName);
        if (row.marker) {
            EXPECT_EQ(h.count(row.marker), 1);
            lktest::Player p(h, level);
            const auto [col, r] = firstCellToFill(level);
            p.pressCell(col, r);
            EXPECT_EQ(p.kindAt(col, r), row.placed);
        }
    }
}

TEST(LevelRows, Frame3OnListedRightCells)
{
    for (const Frame3Row& row : kFrame3Cells) {
        SCOPED_TRACE(row.room);
        Harness h(gametest::game(), row.room);
        const LevelDefinition& level = playedLevel(h, row.room);
        lktest::Player p(h, level);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                if (level.grid[r][c].toFill && level.grid[r][c].slot == row.slot)
                    p.place(row.slot, c, r);
        p.check();
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                if (!level.grid[r][c].toFill || level.grid[r][c].slot != row.slot)
                    continue;
                const bool listed = std::any_of(row.cells.begin(), row.cells.end(), [&](const engine::Point& pt) {
                    return pt.x == cellPoint(c) && pt.y == cellPoint(r);
                });
                EXPECT_EQ(p.cell(c, r)->frame, listed ? 3 : 0) << cellPoint(c) << "," << cellPoint(r);
            }
    }
}

// Levels that share one grid: the same cells to fill with the same slots, the same given cells.
constexpr std::pair<const char*, const char*> kSharedGrids[] = {
    {"rm_2x2_10_AsianSavanna2", "rm_2x2_10_EuropeanTemperateForest"},
    {"rm_2x2_12_EuropeanSavanna", "rm_2x2_12_NorthAmericanTaiga"},
};

TEST(LevelRows, SharedGrids)
{
    for (const auto& [a, b] : kSharedGrids) {
        const Grid& ga = levelNamed(a).grid;
        const Grid& gb = levelNamed(b).grid;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                EXPECT_EQ(ga[r][c].toFill, gb[r][c].toFill) << a << " " << b << " " << r << "," << c;
                EXPECT_EQ(ga[r][c].slot, gb[r][c].slot) << a << " " << b << " " << r << "," << c;
            }
    }
}

}  // namespace
