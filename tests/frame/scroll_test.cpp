// The scrolling rules text of the rules room.
#include <gtest/gtest.h>

#include <vector>

#include "tests/frame/frame_game.hpp"

using frametest::frameGame;
using testsupport::Harness;

namespace {

// Follows the text through its whole life: it starts at y 550, moves up 1.5 a step, leaves the
// room and is replaced by a second kind that stands still at y 0. Positions are checked on both
// sides of the edge, so a change of speed or of the leaving rule shows up at an exact step.
TEST(RulesText, ScrollsUpLeavesTheRoomAndIsReplacedAtTheTop)
{
    Harness h(frameGame(), "rm_2_rules");
    ASSERT_EQ(h.count("obj_scroll"), 1);
    EXPECT_EQ(h.first("obj_scroll")->x, 50);
    EXPECT_EQ(h.first("obj_scroll")->y, 550);
    h.step();
    EXPECT_DOUBLE_EQ(h.first("obj_scroll")->y, 548.5);
    // With the step above this makes 366 moves of 1.5, which is 549, so y goes from 550 to 1. One
    // more move gives -0.5, the first position above the room.
    h.step(365);
    EXPECT_NEAR(h.first("obj_scroll")->y, 1, 1e-9);  // still inside
    h.step();                                        // the 367th move leaves the room
    EXPECT_NEAR(h.first("obj_scroll")->y, -0.5, 1e-9);
    EXPECT_EQ(h.count("obj_scroll1"), 0);
    // The copy appears one step after y turns negative, and the old text is still counted beside
    // it. It is gone only after the next step, so exactly one step has both.
    h.step();
    ASSERT_EQ(h.count("obj_scroll1"), 1);
    EXPECT_EQ(h.first("obj_scroll1")->x, 50);
    EXPECT_EQ(h.first("obj_scroll1")->y, 0);
    EXPECT_EQ(h.count("obj_scroll"), 1);
    h.step();
    EXPECT_EQ(h.count("obj_scroll"), 0);
    h.step(30);
    EXPECT_EQ(h.count("obj_scroll1"), 1);
    EXPECT_EQ(h.first("obj_scroll1")->y, 0) << "the standing copy does not move";

    // A restart begins the scroll again.
    h.rt().restartRoom();
    // The restart takes effect as this step ends, so the new text has not moved yet and still
    // stands at 550.
    h.step();
    EXPECT_EQ(h.count("obj_scroll1"), 0);
    ASSERT_EQ(h.count("obj_scroll"), 1);
    EXPECT_EQ(h.first("obj_scroll")->y, 550);
}

TEST(RulesText, DrawsItsEighteenLinesInBlackAtTheirOffsets)
{
    // Each pair holds a line's offset below the moving text's y and its exact wording. Leading and
    // trailing spaces count, as the texts are compared whole.
    const std::vector<std::pair<double, std::string>> lines = {
        {0, "                               RULES:"},
        {40, "Fill in the empty cells with the given images on the side"},
        {70, "Each row, column and region must contain all the"},
        {100, "images."},
        {130, "No two images in the same row, column or region can"},
        {160, "be the same."},
        {200, "                         HOW TO PLAY:"},
        {240, "Choose the image on the side by touching it and then"},
        {270, "touch the cell you want to fill in."},
        {300, "You can replace a filled cell by simply choosing another "},
        {330, "image and then touch the cell."},
        {360, "You can delete the filled cells by activating the Erase "},
        {390, "button."},
        {420, "Touch the Erase button for activation and touch again for"},
        {450, "deactivation."},
        {480, "Use the check button to see if the cells are filled in "},
        {510, "correctly."},
        {540, "If you want to start over, touch the Restart button."},
    };
    Harness h(frameGame(), "rm_2_rules");
    h.step(2);  // the moving text stands at y 547
    std::vector<engine::TextCommand> drawn;
    for (const auto& c : h.rt().displayList())
        if (auto* t = std::get_if<engine::TextCommand>(&c))
            drawn.push_back(*t);
    // This has to stop the test on a mismatch, because the loop below indexes both lists with the
    // same i.
    ASSERT_EQ(drawn.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i].second);
        EXPECT_EQ(drawn[i].text, lines[i].second);
        EXPECT_EQ(drawn[i].x, 50);
        EXPECT_DOUBLE_EQ(drawn[i].y, 547 + lines[i].first);
        EXPECT_EQ(drawn[i].colour, 0);
        EXPECT_EQ(drawn[i].font, "fnt_rules");
        EXPECT_EQ(drawn[i].halign, engine::HAlign::Left);
        EXPECT_EQ(drawn[i].valign, engine::VAlign::Top);
        EXPECT_EQ(drawn[i].scale, 1);
        EXPECT_EQ(drawn[i].wrapWidth, -1);
    }
}

}  // namespace
