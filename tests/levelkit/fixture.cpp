/*
 * Builds the game content the level tests share and drives a level room the way a player would.
 * The content is made once, from all levels plus a deviant variant of the desert, and handed out
 * as const. Player turns slots and grid cells into pointer presses and finds instances through the
 * names in its own copy of the level, so that copy must describe the room the harness runs. The
 * remaining functions read results back, from the display list for drawn text and from the
 * controller instance for the timer.
 */
#include "tests/levelkit/fixture.hpp"

#include <stdexcept>

#include "frame/frame.hpp"
#include "levels/levels.hpp"

namespace lktest {

using namespace levelkit;

LevelDefinition deviantLevel()
{
    // Starts from the desert, so whatever is not replaced below stays the desert's, above all the
    // grid with its 12 cells to fill. The room's name has to keep that 12.
    LevelDefinition l = asianDesert();
    l.name = "Test deviant";
    l.levelKey = "TD";
    l.room = std::string(kDeviant);
    l.checkButton = "obj_checkTD";
    l.controller = "obj_ctrlTestDev";
    l.emptyCell = "obj_emptyTD";
    // The key TD would make the controller obj_ctrlTD. Since it is called otherwise, it must be
    // listed here or problemsOf would object.
    l.namedOtherwise = {l.controller};  // as a level may name one of its role kinds
    l.settingsFile = "testdeviant";
    l.namesColour = kDarkBlue;
    l.timerColour = kDarkBlue;
    // Kinds named after other animals than their sounds, and a tile named unlike its marker, as some levels do.
    l.slots = {{
        {"scorpion", "snd_scorpion", "obj_crocodileTD_1", "obj_crocodileTD_11", "obj_crocodileTD_111"},
        {"leopard", "snd_leopard", "obj_leopardTD_2", "obj_leopardTD_22", "obj_leopardTD_222"},
        {"meerkat", "snd_meerkat", "obk_meerkatTD_3", "obj_meerkatTD_33", "obj_meerkatTD_333"},
        {"hoopoe", "snd_hoopoe", "obj_woodpeckerTD_4", "obj_woodpeckerTD_44", "obj_woodpeckerTD_444"},
    }};
    // Slots count from 1 here. The frame 3 cell (192, 192) is the top left one, where slot 3
    // belongs, and the names order uses each slot once; both are needed for the level to count as
    // sound.
    l.deviations = {
        TileWithoutPauseTest{1},    TilePauseAroundSoundOnly{2}, Frame3OnRightCells{3, {{192, 192}}},
        NamesInOrder{{4, 3, 2, 1}}, TicksArmedAtCreation{},
    };
    return l;
}

namespace {

// The first instance of the kind in the room; a test that finds none fails with a message, not a crash.
engine::Instance& present(testsupport::Harness& h, std::string_view kind)
{
    if (engine::Instance* i = h.first(kind))
        return *i;
    throw std::runtime_error("no " + std::string(kind) + " in the room " + h.rt().room().name);
}

engine::GameContent build()
{
    engine::GameContent game;
    levels::registerLevelKinds(game);
    registerLevel(game, deviantLevel());
    frame::registerFrameKinds(game);  // the win dialog
    levels::addLevelRooms(game, {});
    game.rooms.add(levelRoom(deviantLevel(), {}));
    game.rooms.add({std::string(kPlain), 1024, 576, "", {}});
    return game;
}

}  // namespace

// Built on the first call and kept until the program ends, so references to it stay valid across
// tests. As all tests share it, it has to stay const.
const engine::GameContent& levelGame()
{
    static const engine::GameContent game = build();
    return game;
}

void Player::chooseTile(int slot)
{
    // The tile's place is read from the room, not from the layout, so a missing tile throws here
    // with its name. Adding 32 aims at the middle of a 64 wide tile.
    const engine::Instance& tile = present(h_, level_.slot(slot).paletteTile);
    h_.press(tile.x + 32, tile.y + 32);
    h_.step();
}

void Player::pressCell(int col, int row)
{
    // One function serves both axes because the grid starts at 192 on each: column 1, row 2 is
    // pressed at (288, 352).
    h_.press(cellPoint(col) + 32, cellPoint(row) + 32);
    h_.step();
}

void Player::check() { h_.tap(kCheckButtonAt.x + 32, kCheckButtonAt.y + 32); }

void Player::pressErase()
{
    h_.press(kEraseButtonAt.x + 32, kEraseButtonAt.y + 32);
    h_.step();
}

// Follows the level's data and not the state of the room, so it expects the cells to be empty.
// With the default column and row of -1 no cell matches and every animal is right.
void Player::fillAll(int wrongSlot, int wrongCol, int wrongRow)
{
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (level_.grid[row][col].toFill)
                place(col == wrongCol && row == wrongRow ? wrongSlot : level_.grid[row][col].slot, col, row);
}

engine::Instance* Player::cell(int col, int row)
{
    // One unit inside the cell's corner, so that the point belongs to this cell and not to a
    // neighbour sharing the edge.
    const double x = cellPoint(col) + 1, y = cellPoint(row) + 1;
    if (auto* i = h_.at(level_.emptyCell, x, y))
        return i;
    // Only the empty kind and the four placed kinds are looked for, so a given cell yields null.
    for (const SlotRow& s : level_.slots)
        if (auto* i = h_.at(s.placedAnimal, x, y))
            return i;
    return nullptr;
}

std::string Player::kindAt(int col, int row)
{
    engine::Instance* i = cell(col, row);
    return i ? i->kind->name : "";
}

// Returns copies, which outlive later steps, unlike the pointer from textStarting.
std::vector<engine::TextCommand> texts(const engine::Runtime& rt)
{
    std::vector<engine::TextCommand> out;
    for (const auto& c : rt.displayList())
        if (const auto* t = std::get_if<engine::TextCommand>(&c))
            out.push_back(*t);
    return out;
}

// The pointer leads into the runtime's display list, so use it before the list changes. It is null
// if no text has the prefix, and the first match wins.
const engine::TextCommand* textStarting(const engine::Runtime& rt, std::string_view prefix)
{
    for (const auto& c : rt.displayList())
        if (const auto* t = std::get_if<engine::TextCommand>(&c); t && t->text.starts_with(prefix))
            return t;
    return nullptr;
}

std::string timeLine(const engine::Runtime& rt)
{
    const engine::TextCommand* t = textStarting(rt, "time: ");
    // Drops the 6 characters of the prefix: "time: 0:1:5" gives "0:1:5".
    return t ? t->text.substr(6) : "";
}

std::string clockOf(const ControllerState& c)
{
    // Fractions are cut off and nothing is padded with zeros, so the result can be compared with
    // timeLine.
    return std::to_string(int(c.timer3)) + ":" + std::to_string(int(c.timer2)) + ":" + std::to_string(int(c.timer1));
}

// The reference is to the live state, so a test can change it as well as read it. Rooms other than
// the desert must name their own controller, or present throws.
ControllerState& controller(testsupport::Harness& h, std::string_view kind)
{
    return present(h, kind).as<ControllerState>();
}

}  // namespace lktest
