// Level data, the registry of levels and the room a level is built into.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <type_traits>

#include "frame/frame.hpp"
#include "levels/levels.hpp"
#include "tests/levelkit/fixture.hpp"

namespace {

using namespace levelkit;
using lktest::kDesert;

// A colour given in parts takes each part within 0 to 255, or the level does not compile.
template <int R, int G, int B>
concept ColourParts = requires
{
    typename std::integral_constant<int, rgb(R, G, B)>;
};
// A part outside 0 to 255 leaves rgb() without a constant value, which makes the concept false
// instead of stopping the build, so the refusal itself can be asserted.
static_assert(ColourParts<16, 57, 254> && ColourParts<0, 0, 0> && ColourParts<255, 255, 255>);
// Each refused colour has exactly one bad part, in turn blue (354), red (256) and green (-1), so a
// missing bound on a single part would show here.
static_assert(!ColourParts<16, 57, 354> && !ColourParts<256, 0, 0> && !ColourParts<0, -1, 0>);

// The whole catalogue is checked in tests/levels; here the models the kit's own tests play on.
TEST(LevelData, TheDesertComesFirstAndTheTestLevelIsSound)
{
    EXPECT_EQ(levels::allLevels().front().room, kDesert);
    EXPECT_EQ(problemsOf(asianDesert()), std::vector<std::string>{});
    EXPECT_EQ(problemsOf(lktest::deviantLevel()), std::vector<std::string>{});
}

// Each case spoils one thing in a fresh copy of the desert and expects problemsOf to report it.
// The copy matters: a fault left over from an earlier case could otherwise supply the expected
// message.
TEST(LevelData, FaultsOfANewBlockAreNamed)
{
    struct Case {
        // Only printed when the case fails; the match is made on the problem text below.
        const char* what;
        void (*spoil)(LevelDefinition&);
        // A piece of the expected message, not the whole of it, so rewording the rest of a message
        // does not break the case.
        const char* problem;
    };
    // Slots and cells are indexed from 0 here while the messages count slots from 1, so slots[1]
    // is reported as slot 2. Grid rows and columns keep their index from 0 in the messages. The
    // grid is addressed row first: grid[1][0] is the second row's first cell, at point (192, 256).
    const Case cases[] = {
        {"two gecko in a row", [](LevelDefinition& l) { l.grid[0][1] = fill(3); }, "grid row 0"},
        {"count disagrees", [](LevelDefinition& l) { l.cellsToFill = 10; }, "the grid has 12 cells to fill"},
        {"room lacks count", [](LevelDefinition& l) { l.room = "rm_2x2_10_AsianDesert"; }, "room's name"},
        {"tile digit", [](LevelDefinition& l) { l.slots[1].paletteTile = "obj_bactriancamel_1"; }, "slot 2's kinds"},
        {"sound", [](LevelDefinition& l) { l.slots[0].sound = "baboon"; }, "slot 1's sound"},
        {"given cell the rule breaks", [](LevelDefinition& l) { l.grid[1][0] = given(3); }, "grid column 0"},
        {"given and open mixed", [](LevelDefinition& l) { l.grid[1][0] = open(); }, "all open"},
        {"givens not forced",
         [](LevelDefinition& l) {
             // Rows 1 to 3 become given and only row 0 stays to fill. One row alone can be
             // continued in several ways, and that is the problem expected. Row 0 itself is no
             // issue, as each column lacks just one animal.
             for (int row = 1; row < 4; ++row)
                 for (GridCell& cell : l.grid[row])
                     cell = given(cell.slot);
             // The count and the room's name follow the changed grid, 4 cells instead of 12, so
             // that the case does not rest on a disagreement between them.
             l.cellsToFill = 4;
             l.room = "rm_2x2_4_AsianDesert";
         },
         "several completions"},
        {"open but forced",
         [](LevelDefinition& l) { l.grid[1][0] = l.grid[1][2] = l.grid[2][1] = l.grid[2][3] = open(); },
         "force the given cells"},
        {"shared name", [](LevelDefinition& l) { l.slots[3].placedAnimal = "obj_gecko_333"; }, "slot 4's kinds"},
        {"names order",
         [](LevelDefinition& l) {
             // Slot 1 appears twice and slot 4 not at all, so the order is no permutation of the
             // four slots.
             l.deviations = {NamesInOrder{{1, 1, 2, 3}}};
         },
         "permutation"},
        {"frame 3 on a wrong cell",
         [](LevelDefinition& l) {
             // Point (256, 192) is column 1 of row 0, but slot 3, the gecko, belongs in column 0
             // of that row, at (192, 192).
             l.deviations = {Frame3OnRightCells{3, {{256, 192}}}};
         },
         "frame 3 cell"},
        {"tile slot", [](LevelDefinition& l) { l.deviations = {TileWithoutPauseTest{5}}; }, "names no slot"},
        {"role kind off the key", [](LevelDefinition& l) { l.emptyCell = "obj_emptyAsd"; },
         "empty cell obj_emptyAsd is not obj_emptyAsD, its prefix and the level key"},
        {"keyed kind listed as named otherwise", [](LevelDefinition& l) { l.namedOtherwise = {"obj_ctrlAsD"}; },
         "level controller obj_ctrlAsD is listed as named otherwise"},
        {"named otherwise, but no role kind", [](LevelDefinition& l) { l.namedOtherwise = {"obj_ctrlAsDD"}; },
         "lists obj_ctrlAsDD, which is none"},
        {"colour past white", [](LevelDefinition& l) { l.timerColour = kWhite + 1; },
         "timer colour 16777216 is no colour"},
        {"negative colour", [](LevelDefinition& l) { l.namesColour = -1; }, "names colour -1 is no colour"},
    };
    // One fault may break several rules at once, so the wanted message only has to be among the
    // problems. Extra problems do not fail a case; the unspoilt desert is checked for having none
    // in the test above.
    for (const Case& c : cases) {
        LevelDefinition level = asianDesert();
        c.spoil(level);
        const auto problems = problemsOf(level);
        bool named = false;
        for (const std::string& p : problems)
            named = named || p.find(c.problem) != std::string::npos;
        EXPECT_TRUE(named) << c.what;
    }
}

// The deviant level shows that the search does not build on kind names: its controller is
// obj_ctrlTestDev, although its key is TD. Rooms without a level give a null pointer, which
// callers must test for.
TEST(LevelRegistry, FindsTheLevelOfARoomByItsRoomField)
{
    const engine::GameContent& game = lktest::levelGame();
    const LevelDefinition* desert = levelOfRoom(game, kDesert);
    ASSERT_NE(desert, nullptr);
    EXPECT_EQ(desert->controller, "obj_ctrlAsD");
    ASSERT_NE(levelOfRoom(game, lktest::kDeviant), nullptr);
    EXPECT_EQ(levelOfRoom(game, lktest::kDeviant)->controller, "obj_ctrlTestDev");
    EXPECT_EQ(levelOfRoom(game, lktest::kPlain), nullptr);
    EXPECT_EQ(levelOfRoom(game, "rm_1_Title"), nullptr);
}

// Kind names are taken as the slot rows spell them. The deviant level's third tile is
// obk_meerkatTD_3 while its marker is obj_meerkatTD_33, so a name derived from the marker or the
// slot number would miss the tile.
TEST(LevelRegistry, NamesComeFromTheDataAndTakenNamesAreRefused)
{
    const engine::GameContent& game = lktest::levelGame();
    for (const char* name :
         {"obj_checkAsD", "obj_ctrlAsD", "obj_emptyAsD", "obj_baboon_1", "obj_bactriancamel_22", "obj_dragonfly_444",
          "obk_meerkatTD_3", "obj_meerkatTD_33", "obj_check_1", "obj_check_4", "obj_erase", "obj_erase_1", "obj_given"})
        EXPECT_NE(game.kinds.find(name), nullptr) << name;
    // The regular spelling must not exist beside the irregular one.
    EXPECT_EQ(game.kinds.find("obj_meerkatTD_3"), nullptr);
    const engine::SpriteInfo* gecko = game.sprites.find("spr_gecko");
    ASSERT_NE(gecko, nullptr);
    EXPECT_EQ(gecko->frames, 5);
    EXPECT_EQ(game.sprites.find("spr_erase_1")->frames, 4);

    // A separate content object is used because the shared one is const. The first call takes the
    // desert's names, so registering the same level again has to throw.
    engine::GameContent again;
    registerLevelKinds(again, {asianDesert()});
    EXPECT_THROW(registerLevel(again, asianDesert()), std::invalid_argument);
}

TEST(LevelRoom, HoldsTheKitOnItsLayoutThenTheSharedButtons)
{
    // The second argument stands for buttons shared by the level rooms. One placement is enough to
    // see that they come after all of the kit's own.
    const engine::RoomDef room = levelRoom(asianDesert(), {{"obj_paused", 104, 352}});
    EXPECT_EQ(room.name, kDesert);
    EXPECT_EQ(room.width, 1024);
    EXPECT_EQ(room.height, 576);
    EXPECT_EQ(room.background, "bg_desert");
    // Collects the points of one kind in placement order, so the comparisons below check the order
    // of the instances as well as their places.
    auto at = [&](const std::string& kind) {
        std::vector<std::pair<double, double>> out;
        for (const auto& p : room.instances)
            if (p.kind == kind)
                out.emplace_back(p.x, p.y);
        return out;
    };
    using P = std::vector<std::pair<double, double>>;
    EXPECT_EQ(at("obj_ctrlAsD").size(), 1u);
    EXPECT_EQ(at("obj_checkAsD"), (P{{104, 192}}));
    EXPECT_EQ(at("obj_erase"), (P{{104, 272}}));
    // Cells lie 64 apart from (192, 192), so these are columns 0 and 2 of row 1, then columns 1
    // and 3 of row 2. With the 12 empty cells they make up the 16 cells of the grid.
    EXPECT_EQ(at("obj_given"), (P{{192, 256}, {320, 256}, {256, 320}, {384, 320}}));
    EXPECT_EQ(at("obj_emptyAsD").size(), 12u);
    // The palette stands in one column at x 512, a tile every 64 down: slot 1 at 192 and slot 4 at
    // 192 + 3 * 64 = 384.
    EXPECT_EQ(at("obj_baboon_1"), (P{{512, 192}}));
    EXPECT_EQ(at("obj_dragonfly_4"), (P{{512, 384}}));
    EXPECT_EQ(room.instances.back().kind, "obj_paused");
}

// The African desert's room holds obj_check, with the check button's picture, where no picture of
// the kit, the grid or the frame's buttons lies; no other room holds one.
TEST(LevelRoom, OnlyTheAfricanDesertHoldsTheSecondCheckButtonClearOfAllElse)
{
    const engine::GameContent& game = lktest::levelGame();
    EXPECT_EQ(game.kinds.get("obj_check").sprite, "spr_checkbtn");
    // Gives left, top, right and bottom of what an instance covers, or nothing for a kind without
    // a picture. A given cell is measured as a whole cell, because it shows its slot's animal and
    // not a picture of its own kind.
    auto boxOf = [&](const engine::Placement& p) -> std::optional<std::array<double, 4>> {
        const engine::Kind* kind = game.kinds.find(p.kind);
        const engine::SpriteInfo* sprite = kind ? game.sprites.find(kind->sprite) : nullptr;
        if (p.kind == "obj_given")
            return std::array<double, 4>{p.x, p.y, p.x + kCellSize, p.y + kCellSize};
        if (!sprite)
            return std::nullopt;
        return std::array<double, 4>{p.x, p.y, p.x + sprite->width, p.y + sprite->height};
    };
    // The rooms are built with the frame's real buttons, since those too must stay clear of
    // obj_check.
    for (const LevelDefinition& level : levels::allLevels()) {
        const engine::RoomDef room = levelRoom(level, frame::levelRoomButtons());
        int held = 0;
        for (const engine::Placement& check : room.instances) {
            if (check.kind != "obj_check")
                continue;
            ++held;
            // Throws if obj_check has no picture, which fails the test instead of passing it
            // without a comparison.
            const auto box = boxOf(check).value();
            for (const engine::Placement& other : room.instances) {
                // The button is told from the others by address, not by kind, so a second
                // obj_check in the room would still be compared with it.
                const auto o = boxOf(other);
                if (&other == &check || !o)
                    continue;
                // Two boxes are clear of each other when one ends before the other begins on at
                // least one axis. Edges that merely touch count as clear.
                EXPECT_TRUE(box[2] <= (*o)[0] || (*o)[2] <= box[0] || box[3] <= (*o)[1] || (*o)[3] <= box[1])
                    << level.room << ": obj_check overlaps " << other.kind;
            }
        }
        EXPECT_EQ(held, level.room == lktest::kAfricanDesert ? 1 : 0) << level.room;
    }
}

TEST(LevelRoom, GivenCellsShowTheirSlotsAnimalAndTakeNoPress)
{
    testsupport::Harness h(lktest::levelGame(), kDesert);
    lktest::Player p(h, asianDesert());
    h.step();
    int shown = 0;
    for (const auto& c : h.rt().displayList())
        if (const auto* s = std::get_if<engine::SpriteCommand>(&c); s && s->frame == kFrameGiven) {
            // Every sprite drawn with the given frame is counted, so a given look on any other
            // cell would push the total past 4.
            ++shown;
            if (s->x == 192 && s->y == 256) {
                EXPECT_EQ(s->sprite, "spr_bactriancamel");
            }
            if (s->x == 384 && s->y == 320) {
                EXPECT_EQ(s->sprite, "spr_baboon");
            }
        }
    EXPECT_EQ(shown, 4);

    // A press on a given cell neither uses up a choice nor changes the cell, erase mode or not.
    p.chooseTile(1);
    // Column 0 of row 1 is the given cell at (192, 256). The choice is still held afterwards if
    // its marker obj_baboon_11 remains.
    p.pressCell(0, 1);
    EXPECT_EQ(h.count("obj_baboon_11"), 1);
    p.pressErase();
    p.pressCell(0, 1);
    EXPECT_EQ(h.count("obj_baboon_11"), 1);
    EXPECT_EQ(h.count("obj_given"), 4);
    EXPECT_EQ(h.count("obj_baboon_111"), 0);
    EXPECT_EQ(h.count("obj_emptyAsD"), 12);
}

TEST(LevelRoom, MarkersDrawOverTilesAndTheIndicatorOverTheEraseButton)
{
    testsupport::Harness h(lktest::levelGame(), kDesert);
    lktest::Player p(h, asianDesert());
    p.chooseTile(2);
    p.pressErase();
    // The indices are positions in the display list, where a later entry is drawn over an earlier
    // one. The value -1 means not found.
    int tile = -1, marker = -1, button = -1, indicator = -1, i = 0;
    for (const auto& c : h.rt().displayList()) {
        if (const auto* s = std::get_if<engine::SpriteCommand>(&c)) {
            // Tile and marker share picture and place, and only the frame tells them apart. The
            // test on x leaves out the given cells, which show the same camel further left, in the
            // grid.
            if (s->sprite == "spr_bactriancamel" && s->x == 512)
                (s->frame == kFrameSelected ? marker : tile) = i;
            if (s->sprite == "spr_erase")
                button = i;
            if (s->sprite == "spr_erase_1")
                indicator = i;
        }
        ++i;
    }
    // Without this check a missing tile, at -1, would let any marker pass the comparison. A
    // missing marker needs no check of its own, as -1 is never greater than a found index.
    ASSERT_GE(tile, 0);
    EXPECT_GT(marker, tile);
    ASSERT_GE(button, 0);
    EXPECT_GT(indicator, button);
}

}  // namespace
