#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime.hpp"
#include "levelkit/levelkit.hpp"
#include "tests/support/harness.hpp"

namespace lktest {

inline constexpr std::string_view kDesert = "rm_2x2_12_AsianDesert";
// Its level holds the second check button obj_check.
inline constexpr std::string_view kAfricanDesert = "rm_2x2_8_AfricanDesert";
// A level of the tests' own that carries every kind of deviation.
inline constexpr std::string_view kDeviant = "rm_2x2_12_TestDeviant";
// A room that is no level's.
inline constexpr std::string_view kPlain = "rm_9_plain";

levelkit::LevelDefinition deviantLevel();

// Every level of the game, the deviant level, a plain room and the frame's kinds (the win dialog).
const engine::GameContent& levelGame();

// Pointer actions on a level room, each in a step of its own.
class Player {
public:
    Player(testsupport::Harness& h, levelkit::LevelDefinition level) : h_(h), level_(std::move(level)) {}
    void chooseTile(int slot);         // press on the slot's palette tile
    void pressCell(int col, int row);  // press on a grid cell
    void place(int slot, int col, int row)
    {
        chooseTile(slot);
        pressCell(col, row);
    }
    void check();  // press and release on the check button
    void pressErase();
    // Places the right animal on every cell to fill, in reading order; wrongSlot goes on (wrongCol, wrongRow).
    void fillAll(int wrongSlot = 0, int wrongCol = -1, int wrongRow = -1);
    engine::Instance* cell(int col, int row);  // whatever kit kind stands on the cell
    std::string kindAt(int col, int row);

private:
    testsupport::Harness& h_;
    levelkit::LevelDefinition level_;
};

// The texts of the last display list.
std::vector<engine::TextCommand> texts(const engine::Runtime& rt);
const engine::TextCommand* textStarting(const engine::Runtime& rt, std::string_view prefix);
std::string timeLine(const engine::Runtime& rt);          // "h:m:s" of the timer line
std::string clockOf(const levelkit::ControllerState& c);  // the timer as "h:m:s"
levelkit::ControllerState& controller(testsupport::Harness& h, std::string_view kind = "obj_ctrlAsD");

}  // namespace lktest
