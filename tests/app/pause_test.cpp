// The pause in a level room: what it blocks, what it lets through, and the resume of the timer.
#include <gtest/gtest.h>

#include "levelkit/levelkit.hpp"
#include "tests/app/game.hpp"
#include "tests/levelkit/fixture.hpp"

namespace {

using namespace gametest;
using testsupport::eventsOf;
using testsupport::Harness;

class Paused : public testing::Test {
protected:
    Harness h{game(), kDesert};
    lktest::Player player{h, levelkit::asianDesert()};

    void tap(Spot s) { h.tap(s.x, s.y); }
    void togglePause() { tap(kPause); }
    levelkit::ControllerState& timer() { return lktest::controller(h); }
    engine::Instance& button(const char* kind) { return *h.first(kind); }
};

TEST_F(Paused, TheTimerStopsAtItsNextTickAndTheResumeAddsASecondAtOnce)
{
    h.step(40);  // the first tick came at step 30, the next is due at 60
    togglePause();
    ASSERT_EQ(h.rt().globals().paused, 1);
    EXPECT_EQ(button("obj_paused").frame, 2);
    h.step(100);
    EXPECT_EQ(timer().timer1, 1);
    EXPECT_FALSE(h.rt().alarmArmed(*h.first("obj_ctrlAsD"), 1)) << "a tick while paused arms nothing";

    h.press(kPause.x, kPause.y);
    h.step();
    h.release(kPause.x, kPause.y);
    h.step();  // the resume runs in this step's input, before the ticks
    EXPECT_EQ(h.rt().globals().paused, 0);
    EXPECT_EQ(button("obj_paused").frame, 0);
    EXPECT_EQ(timer().timer1, 2);
    h.step(29);
    EXPECT_EQ(timer().timer1, 2);
    h.step(1);
    EXPECT_EQ(timer().timer1, 3) << "the seconds tick is armed for 30 steps by the resume";
}

TEST_F(Paused, BlockedControlsStillShowTheirFrames)
{
    player.place(1, 0, 0);  // a wrong baboon on (192, 192): a check would mark it 1
    togglePause();
    h.events();

    player.chooseTile(3);
    EXPECT_EQ(h.count("obj_gecko_33"), 0);
    player.pressErase();
    EXPECT_EQ(h.count("obj_erase_1"), 0);
    player.check();
    EXPECT_EQ(player.cell(0, 0)->frame, 0) << "no check while paused";
    EXPECT_TRUE(eventsOf(h.events(), "sound").empty());

    const auto controllerId = h.first("obj_ctrlAsD")->id;
    for (auto [kind, spot] : {std::pair{"obj_next", kNext},
                              {"obj_previous", kPrevious},
                              {"obj_restart", kRestart},
                              {"obj_rgame", kHome},
                              {"obj_checkAsD", kCheck}}) {
        h.press(spot.x, spot.y);
        h.step();
        EXPECT_EQ(button(kind).frame, 1) << kind;
        h.release(spot.x, spot.y);
        h.step();
        EXPECT_EQ(button(kind).frame, 0) << kind;
        EXPECT_EQ(h.rt().room().name, kDesert) << kind;
        EXPECT_EQ(h.first("obj_ctrlAsD")->id, controllerId) << kind << ": no restart";
    }
}

TEST_F(Paused, CellsTakeAChoiceAndErasingWorks)
{
    player.place(1, 2, 0);
    player.pressErase();   // erase mode on before the pause
    player.chooseTile(4);  // and a choice
    togglePause();

    player.pressCell(1, 0);  // the choice is taken
    EXPECT_EQ(player.kindAt(1, 0), "obj_dragonfly_444");
    player.pressCell(2, 0);  // a placed animal is cleared
    EXPECT_EQ(player.kindAt(2, 0), "obj_emptyAsD");
}

TEST_F(Paused, ALevelCompletedWhilePausedIsWon)
{
    // Every cell but (384, 384), whose slot is 3, then the gecko chosen before the pause.
    const auto& level = levelkit::asianDesert();
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (level.grid[row][col].toFill && !(row == 3 && col == 3))
                player.place(level.grid[row][col].slot, col, row);
    player.chooseTile(3);
    togglePause();
    const double standing = timer().timer1;
    player.pressCell(3, 3);
    h.step(9);
    EXPECT_EQ(h.count("obj_message2"), 0);
    h.step(1);
    EXPECT_EQ(h.count("obj_message2"), 1);
    EXPECT_EQ(h.setting("asiandesert", "var_td", "done"), 1);
    EXPECT_EQ(h.setting("asiandesert", "var_td", "timers"), standing);
}

TEST(PauseButton, AReleaseElsewhereLeavesItPressedAndSwitchesNothing)
{
    Harness h(game(), kDesert);
    h.press(kPause.x, kPause.y);
    h.step();
    h.release(kElsewhere.x, kElsewhere.y);
    h.step();
    EXPECT_EQ(h.first("obj_paused")->frame, 1);
    EXPECT_EQ(h.rt().globals().paused, 0);
}

TEST(PauseButton, InARoomThatIsNoLevelsItOnlySwitches)
{
    Harness h(game(), "rm_2_rules");
    h.rt().create("obj_paused", 300, 300);
    h.tap(310, 310);
    EXPECT_EQ(h.rt().globals().paused, 1);
    EXPECT_EQ(h.first("obj_paused")->frame, 2);
    h.tap(310, 310);
    EXPECT_EQ(h.rt().globals().paused, 0);
    EXPECT_EQ(h.first("obj_paused")->frame, 0);
}

}  // namespace
