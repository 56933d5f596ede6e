// Checking the placed animals against the level's grid.
#include <gtest/gtest.h>

#include "frame/frame.hpp"
#include "levelkit/bound_level.hpp"
#include "levels/groups.hpp"
#include "levels/levels.hpp"
#include "tests/levelkit/fixture.hpp"

namespace {

using namespace levelkit;
using lktest::kAfricanDesert;
using lktest::kDesert;

bool anyCheckMarker(testsupport::Harness& h)
{
    for (std::string_view m : kCheckMarkers)
        if (h.count(m) > 0)
            return true;
    return false;
}

// The frame the last display list drew at a cell point.
int drawnFrame(const engine::Runtime& rt, double x, double y)
{
    for (const auto& c : rt.displayList())
        if (const auto* s = std::get_if<engine::SpriteCommand>(&c); s && s->x == x && s->y == y)
            return s->frame;
    return -1;
}

TEST(Check, AllFilledWithOneWrongMarksThatOneAndDoesNotWin)
{
    const LevelDefinition level = asianDesert();
    testsupport::Harness h(lktest::levelGame(), kDesert);
    lktest::Player p(h, level);
    p.fillAll(/*wrongSlot=*/1, /*col=*/3, /*row=*/3);  // a baboon where the gecko belongs
    h.step(20);
    EXPECT_EQ(h.count("obj_message2"), 0);
    EXPECT_EQ(h.rt().globals().number, 0);

    const auto bound = bindLevel(level);
    for (int round = 0; round < 2; ++round) {
        p.check();
        EXPECT_FALSE(anyCheckMarker(h)) << "a check leaves nothing behind";
        for (const CellToFill& c : bound->cellsToFill) {
            const bool wrong = c.x == 384 && c.y == 384;
            EXPECT_EQ(h.at(wrong ? "obj_baboon_111" : level.slot(c.slot).placedAnimal, c.x, c.y)->frame, wrong ? 1 : 0)
                << c.x << "," << c.y << " round " << round;
        }
    }
    EXPECT_EQ(h.count("obj_message2"), 0);
}

TEST(Check, MarksAreDrawnInTheStepOfTheReleaseAndLastUntilTheCellChanges)
{
    testsupport::Harness h(lktest::levelGame(), kDesert);
    lktest::Player p(h, asianDesert());
    p.place(1, 2, 0);  // baboon, right
    p.place(3, 0, 0);  // gecko, right
    p.place(1, 1, 0);  // baboon where the dragonfly belongs
    h.press(136, 224);
    h.step();
    EXPECT_EQ(h.first("obj_checkAsD")->frame, 1);
    h.release(136, 224);
    h.step();
    EXPECT_EQ(h.first("obj_checkAsD")->frame, 0);
    EXPECT_EQ(drawnFrame(h.rt(), 320, 192), 0);
    EXPECT_EQ(drawnFrame(h.rt(), 192, 192), 0);
    EXPECT_EQ(drawnFrame(h.rt(), 256, 192), 1);

    p.place(4, 1, 0);  // the wrong one mended
    EXPECT_EQ(p.cell(1, 0)->frame, 0);
    p.place(2, 0, 0);  // a right one spoilt: unmarked until the next check
    EXPECT_EQ(p.cell(0, 0)->frame, 0);
    p.check();
    EXPECT_EQ(p.cell(0, 0)->frame, 1);
    EXPECT_EQ(p.cell(1, 0)->frame, 0);
}

TEST(Check, NothingWhilePausedOrOnAReleaseElsewhere)
{
    testsupport::Harness h(lktest::levelGame(), kDesert);
    lktest::Player p(h, asianDesert());
    p.place(1, 1, 0);  // wrong
    h.press(136, 224);
    h.step();
    h.release(600, 500);
    h.step();
    EXPECT_EQ(h.first("obj_checkAsD")->frame, 0);
    EXPECT_EQ(p.cell(1, 0)->frame, 0);

    h.rt().globals().paused = 1;
    h.press(136, 224);
    h.step();
    EXPECT_EQ(h.first("obj_checkAsD")->frame, 1) << "the frames follow the pointer while paused";
    h.release(136, 224);
    h.step();
    EXPECT_EQ(p.cell(1, 0)->frame, 0);
    EXPECT_FALSE(anyCheckMarker(h));
}

// A spy that looks on every release, after the check buttons have acted and before the animals
// answer, and writes down the check requests it sees.
std::shared_ptr<std::vector<std::string>> addRequestSpy(engine::GameContent& game)
{
    auto seen = std::make_shared<std::vector<std::string>>();
    auto spy = std::make_shared<engine::Behaviour>();
    spy->anyRelease = [seen](engine::Runtime& rt, engine::Instance&) {
        seen->clear();
        for (std::string_view m : kCheckMarkers)
            rt.forEach(m, [&](engine::Instance& i) {
                seen->push_back(std::string(m) + "@" + std::to_string(int(i.x)) + "," + std::to_string(int(i.y)));
            });
    };
    game.kinds.add({"obj_spy", "", spy, {}, 0});
    return seen;
}

const LevelDefinition& africanDesert() { return *levelOfRoom(lktest::levelGame(), kAfricanDesert); }

// A request per slot that has an animal placed.
TEST(Check, RequestsOnlyForSlotsWithAnAnimalPlaced)
{
    engine::GameContent game;
    registerLevelKinds(game, {asianDesert()});
    frame::registerFrameKinds(game);
    auto seen = addRequestSpy(game);
    game.rooms.add(levelRoom(asianDesert(), {{"obj_spy", 0, 0}}));

    testsupport::Harness h(game, kDesert);
    lktest::Player p(h, asianDesert());
    p.check();
    EXPECT_TRUE(seen->empty());
    p.place(1, 2, 0);
    p.place(3, 0, 0);
    p.place(3, 3, 3);
    p.check();
    EXPECT_EQ(*seen, (std::vector<std::string>{"obj_check_1@104,192", "obj_check_3@104,192"}));
    EXPECT_FALSE(anyCheckMarker(h));
}

// The deviant level shows frame 3 on its listed right meerkat cell, 0 on its other right one.
TEST(Check, Frame3OnTheListedRightCells)
{
    const LevelDefinition level = lktest::deviantLevel();
    testsupport::Harness h(lktest::levelGame(), lktest::kDeviant);
    lktest::Player p(h, level);
    p.place(3, 0, 0);  // right, listed
    p.place(3, 3, 3);  // right, not listed
    p.place(3, 1, 0);  // wrong
    p.check();
    EXPECT_EQ(p.cell(0, 0)->frame, 3);
    EXPECT_EQ(p.cell(3, 3)->frame, 0);
    EXPECT_EQ(p.cell(1, 0)->frame, 1);
}

// The African desert's meerkat: frame 3 on both listed right cells, frame 1 on another cell to fill.
TEST(Check, AfricanDesertMeerkatShowsFrame3OnItsListedCells)
{
    testsupport::Harness h(lktest::levelGame(), kAfricanDesert);
    lktest::Player p(h, africanDesert());
    p.place(3, 0, 1);  // (192, 256), right
    p.place(3, 2, 3);  // (320, 384), right
    p.place(3, 1, 0);  // (256, 192), where the fox belongs
    p.place(4, 0, 0);  // (192, 192), the ostrich, right
    p.check();
    EXPECT_EQ(p.cell(0, 1)->frame, 3);
    EXPECT_EQ(p.cell(2, 3)->frame, 3);
    EXPECT_EQ(p.cell(1, 0)->frame, 1);
    EXPECT_EQ(p.cell(0, 0)->frame, 0);
}

// Every African level's own check button keeps the pause: nothing while paused, a check after.
TEST(Check, AfricanLevelsOwnCheckButtonsDoNothingWhilePaused)
{
    for (const LevelDefinition& level : levels::africa()) {
        testsupport::Harness h(lktest::levelGame(), level.room);
        lktest::Player p(h, level);
        int col = 0, row = 0;
        while (!level.grid[row][col].toFill)
            col = (col + 1) % 4, row += col == 0 ? 1 : 0;
        p.place(level.grid[row][col].slot % 4 + 1, col, row);  // a wrong animal
        h.rt().globals().paused = 1;
        p.check();
        EXPECT_EQ(p.cell(col, row)->frame, 0) << level.name;
        h.rt().globals().paused = 0;
        p.check();
        EXPECT_EQ(p.cell(col, row)->frame, 1) << level.name;
    }
}

// obj_check, beside the African desert's own check button: while paused its release still asks,
// and the animals are marked by the drawing of that same step.
TEST(SecondCheckButton, ChecksWhilePausedBeforeAnythingIsDrawn)
{
    testsupport::Harness h(lktest::levelGame(), kAfricanDesert);
    lktest::Player p(h, africanDesert());
    p.place(1, 0, 0);  // an antelope where the ostrich belongs
    p.place(3, 0, 1);  // a right meerkat on a listed cell
    h.rt().globals().paused = 1;
    p.check();  // the level's own button: nothing
    EXPECT_EQ(drawnFrame(h.rt(), 192, 192), 0);
    EXPECT_EQ(drawnFrame(h.rt(), 192, 256), 0);

    engine::Instance* second = h.first("obj_check");
    ASSERT_NE(second, nullptr);
    h.press(second->x + 32, second->y + 32);
    h.step();
    EXPECT_EQ(second->frame, 1);
    h.release(second->x + 32, second->y + 32);
    h.step();
    EXPECT_EQ(second->frame, 0);
    EXPECT_EQ(drawnFrame(h.rt(), 192, 192), 1);
    EXPECT_EQ(drawnFrame(h.rt(), 192, 256), 3);
    EXPECT_FALSE(anyCheckMarker(h));
}

// Bound to the African desert's animals wherever it stands: in the Asian desert, with the Asian
// animals placed, it asks for nothing.
TEST(SecondCheckButton, AsksOnlyForTheAfricanDesertsAnimals)
{
    engine::GameContent game;
    levels::registerLevelKinds(game);
    frame::registerFrameKinds(game);
    auto seen = addRequestSpy(game);
    game.rooms.add(levelRoom(asianDesert(), {{"obj_spy", 0, 0}, {"obj_check", 24, 192}}));
    game.rooms.add(levelRoom(africanDesert(), {{"obj_spy", 0, 0}}));

    testsupport::Harness asian(game, kDesert);
    lktest::Player p(asian, asianDesert());
    p.place(1, 1, 0);  // wrong
    p.place(3, 0, 0);  // right
    asian.tap(56, 224);
    EXPECT_TRUE(seen->empty());
    EXPECT_FALSE(anyCheckMarker(asian));
    EXPECT_EQ(p.cell(1, 0)->frame, 0);

    testsupport::Harness african(game, kAfricanDesert);
    lktest::Player q(african, africanDesert());
    q.place(2, 3, 2);
    q.place(4, 2, 2);
    african.rt().globals().paused = 1;
    african.tap(56, 224);
    EXPECT_EQ(*seen, (std::vector<std::string>{"obj_check_2@24,192", "obj_check_4@24,192"}));
}

}  // namespace
