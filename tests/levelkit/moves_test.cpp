// Choosing, placing, overwriting and erasing animals.
#include <gtest/gtest.h>

#include "tests/levelkit/fixture.hpp"

namespace {

using namespace levelkit;
using lktest::kDesert;
using testsupport::eventsOf;

const LevelDefinition& desert()
{
    static const LevelDefinition level = asianDesert();
    return level;
}

// Sums over all slots and counts doubles, so 0 means that no choice of any kind is left.
int markers(testsupport::Harness& h, const LevelDefinition& level)
{
    int n = 0;
    for (const SlotRow& s : level.slots)
        n += h.count(s.selectionMarker);
    return n;
}

// Every combination of current choice, erase mode and cell pressed, on cell (192, 192), where the
// gecko belongs. A placed cell holds a baboon that a check has marked wrong (frame 1).
TEST(Moves, OutcomeOfAPressOnACell)
{
    struct Row {
        int choice;  // 0: none
        bool erase;
        bool placed;
        const char* becomes;
        int frame;  // of the cell afterwards, -1 for an empty cell
    };
    // Two rules show in the table. Erase mode matters only on a placed cell, where it wins over a
    // choice and clears; on an empty cell the choice is placed as usual. Without a choice or erase
    // mode the cell keeps its animal and its check mark.
    const Row rows[] = {
        {0, false, false, "obj_emptyAsD", -1}, {2, false, false, "obj_bactriancamel_222", 0},
        {0, true, false, "obj_emptyAsD", -1},  {2, true, false, "obj_bactriancamel_222", 0},
        {0, false, true, "obj_baboon_111", 1}, {2, false, true, "obj_bactriancamel_222", 0},
        {1, false, true, "obj_baboon_111", 0},  // the own slot's choice clears the check mark
        {0, true, true, "obj_emptyAsD", -1},   {2, true, true, "obj_emptyAsD", -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "choice " << r.choice << " erase " << r.erase << " placed " << r.placed);
        testsupport::Harness h(lktest::levelGame(), kDesert);
        lktest::Player p(h, desert());
        if (r.placed) {
            // Slot 1 is wrong on this cell, so the check marks it with frame 1. A later frame of 0
            // then proves that the press replaced the animal or cleared the mark.
            p.place(1, 0, 0);
            p.check();
            ASSERT_EQ(p.cell(0, 0)->frame, 1);
        }
        if (r.erase)
            p.pressErase();
        // The choice comes last in the setup, because placing the baboon above would have used it
        // up.
        if (r.choice)
            p.chooseTile(r.choice);
        p.pressCell(0, 0);
        EXPECT_EQ(p.kindAt(0, 0), r.becomes);
        if (r.frame >= 0) {
            EXPECT_EQ(p.cell(0, 0)->frame, r.frame);
        }
        // Holds even where erase mode cleared the cell: the choice is spent although nothing was
        // placed.
        EXPECT_EQ(markers(h, desert()), 0) << "the choice is used up, or there was none";
        EXPECT_EQ(h.rt().exists("obj_erase_1"), r.erase) << "the erase mode stays as it was";
    }
}

TEST(Moves, ATileChoosesItsSlotAndDropsTheOthers)
{
    testsupport::Harness h(lktest::levelGame(), kDesert);
    lktest::Player p(h, desert());
    // Reading the events also empties them, so the list compared below holds only what the two
    // tile presses caused.
    h.events();
    p.chooseTile(1);
    p.chooseTile(3);
    EXPECT_EQ(h.count("obj_baboon_11"), 0);
    ASSERT_EQ(h.count("obj_gecko_33"), 1);
    const engine::Instance* marker = h.first("obj_gecko_33");
    // The marker lies exactly on its tile: slot 3 is at 192 + 2 * 64 = 320.
    EXPECT_EQ(marker->x, 512);
    EXPECT_EQ(marker->y, 320);
    EXPECT_EQ(marker->frame, kFrameSelected);
    // The marker has to stand still, or it would run on from the selected frame into others.
    EXPECT_EQ(marker->animSpeed, 0);
    EXPECT_EQ(eventsOf(h.events(), "sound"),
              (nlohmann::json::array({{{"sound", "snd_baboon"}, {"priority", 2}, {"loop", false}},
                                      {{"sound", "snd_gecko"}, {"priority", 2}, {"loop", false}}})));
    p.pressCell(1, 1);
    EXPECT_EQ(p.kindAt(1, 1), "obj_gecko_333");
}

TEST(Moves, TwoPressesOnATileMakeTwoMarkersThatOnePlacementUsesUp)
{
    testsupport::Harness h(lktest::levelGame(), kDesert);
    lktest::Player p(h, desert());
    p.chooseTile(4);
    p.chooseTile(4);
    // A tile drops the markers of the other slots but not its own, so a second press adds one.
    EXPECT_EQ(h.count("obj_dragonfly_44"), 2);
    p.pressCell(1, 0);
    EXPECT_EQ(h.count("obj_dragonfly_44"), 0);
    EXPECT_EQ(p.kindAt(1, 0), "obj_dragonfly_444");
    // If one of the two markers had survived, this press would place a second dragonfly.
    p.pressCell(2, 0);
    EXPECT_EQ(p.kindAt(2, 0), "obj_emptyAsD");
}

TEST(Moves, SoundsOffChoosesSilently)
{
    testsupport::Harness h(lktest::levelGame(), kDesert);
    lktest::Player p(h, desert());
    // Only the sound depends on this setting; the marker must appear all the same.
    h.rt().globals().sounds = 0;
    h.events();
    p.chooseTile(2);
    EXPECT_EQ(h.count("obj_bactriancamel_22"), 1);
    EXPECT_TRUE(eventsOf(h.events(), "sound").empty());
}

TEST(Moves, ThePauseBlocksTilesAndEraseButtonButNotCells)
{
    testsupport::Harness h(lktest::levelGame(), kDesert);
    lktest::Player p(h, desert());
    // Animal, choice and erase mode are all set up before the pause, since tiles and erase button
    // no longer react once it is on.
    p.place(1, 2, 0);
    p.chooseTile(3);
    p.pressErase();
    h.rt().globals().paused = 1;
    h.events();

    p.chooseTile(2);
    EXPECT_EQ(h.count("obj_bactriancamel_22"), 0);
    // A blocked tile does nothing at all, so it must not drop the earlier choice either.
    EXPECT_EQ(h.count("obj_gecko_33"), 1);
    EXPECT_TRUE(eventsOf(h.events(), "sound").empty());
    p.pressErase();
    EXPECT_TRUE(h.rt().exists("obj_erase_1")) << "the erase button does not switch while paused";

    // This cell is empty, so erase mode does not interfere and the gecko is placed.
    p.pressCell(0, 0);  // the choice made before the pause
    EXPECT_EQ(p.kindAt(0, 0), "obj_gecko_333");
    p.pressCell(2, 0);  // erase mode still clears
    EXPECT_EQ(p.kindAt(2, 0), "obj_emptyAsD");
}

TEST(Moves, EraseButtonSwitchesTheIndicatorAtItsPlace)
{
    testsupport::Harness h(lktest::levelGame(), kDesert);
    lktest::Player p(h, desert());
    p.pressErase();
    const engine::Instance* indicator = h.first("obj_erase_1");
    ASSERT_NE(indicator, nullptr);
    // The indicator takes the erase button's own point, which is why the drawing order of the two
    // matters.
    EXPECT_EQ(indicator->x, 104);
    EXPECT_EQ(indicator->y, 272);
    EXPECT_DOUBLE_EQ(indicator->animSpeed, 0.2);
    EXPECT_EQ(h.first("obj_erase")->frame, 0) << "no pressed frame";
    p.pressErase();
    EXPECT_FALSE(h.rt().exists("obj_erase_1"));
}

TEST(Moves, AClearedCellCountsAsEmptyAgain)
{
    testsupport::Harness h(lktest::levelGame(), kDesert);
    lktest::Player p(h, desert());
    p.place(3, 0, 0);
    // The global number counts the cells still empty: 12 at the start, 11 after one placement, and
    // 12 again once the cell is cleared.
    EXPECT_EQ(h.rt().globals().number, 11);
    p.pressErase();
    p.pressCell(0, 0);
    EXPECT_EQ(h.rt().globals().number, 12);
    // Switches erase mode off again, so that the last press meets a plain empty cell.
    p.pressErase();
    p.pressCell(0, 0);  // no choice, no erase mode
    EXPECT_EQ(p.kindAt(0, 0), "obj_emptyAsD");
}

// The deviant level: its slot 1 tile has no pause test, slot 2's tests it around the sound only,
// and its kinds name other animals than the sounds and names of their slots.
TEST(Moves, TileDeviationsAndNamesFromTheSlotRows)
{
    const LevelDefinition level = lktest::deviantLevel();
    testsupport::Harness h(lktest::levelGame(), lktest::kDeviant);
    lktest::Player p(h, level);
    h.events();
    p.chooseTile(1);
    EXPECT_EQ(h.count("obj_crocodileTD_11"), 1);
    EXPECT_EQ(eventsOf(h.events(), "sound")[0]["sound"], "snd_scorpion");

    // Slot 1's tile ignores the pause completely: a second marker appears and the sound plays.
    h.rt().globals().paused = 1;
    p.chooseTile(1);
    EXPECT_EQ(h.count("obj_crocodileTD_11"), 2);
    EXPECT_EQ(eventsOf(h.events(), "sound").size(), 1u);

    // Slot 2's tile tests the pause for its sound alone. It still sets its marker and drops both
    // of slot 1's, but silently.
    p.chooseTile(2);
    EXPECT_EQ(h.count("obj_leopardTD_22"), 1);
    EXPECT_EQ(h.count("obj_crocodileTD_11"), 0);
    EXPECT_TRUE(eventsOf(h.events(), "sound").empty());

    p.chooseTile(3);  // the kit's rule: blocked
    EXPECT_EQ(h.count("obj_meerkatTD_33"), 0);
    EXPECT_EQ(h.count("obj_leopardTD_22"), 1);

    // With the pause lifted the same tile works, which shows that the pause alone had blocked it.
    h.rt().globals().paused = 0;
    p.chooseTile(3);
    EXPECT_EQ(eventsOf(h.events(), "sound")[0]["sound"], "snd_meerkat");
    p.pressCell(0, 0);
    EXPECT_EQ(p.kindAt(0, 0), "obj_meerkatTD_333");
}

}  // namespace
