// Checking the placed animals against the level's grid.
#include <gtest/gtest.h>

#include "levelkit/bound_level.hpp"
#include "frame/frame.hpp"
#include "tests/levelkit/fixture.hpp"

namespace {

using namespace levelkit;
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

// A request per slot that has an animal placed, seen by a spy that looks on every release, after the
// check button has acted and before the animals answer.
TEST(Check, RequestsOnlyForSlotsWithAnAnimalPlaced)
{
    auto seen = std::make_shared<std::vector<std::string>>();
    engine::GameContent game;
    registerLevelKinds(game, {asianDesert()});
    frame::registerFrameKinds(game);
    auto spy = std::make_shared<engine::Behaviour>();
    spy->anyRelease = [seen](engine::Runtime& rt, engine::Instance&) {
        seen->clear();
        for (std::string_view m : kCheckMarkers)
            rt.forEach(m, [&](engine::Instance& i) {
                seen->push_back(std::string(m) + "@" + std::to_string(int(i.x)) + "," + std::to_string(int(i.y)));
            });
    };
    game.kinds.add({"obj_spy", "", spy, {}, 0});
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

}  // namespace
