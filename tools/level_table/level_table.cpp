/*
 * Turns the level definitions into one JSON text: fixed regions and a shared colour first, then a
 * row per level in the order given. Colours pass through one helper that reorders their bytes, and
 * boxes through another that flattens them to four integers.
 */
#include "tools/level_table/level_table.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>

#include "levelkit/level_texts.hpp"

namespace leveltable {

namespace {

// The lowest byte is red, so 255 gives "#FF0000" and 0xFF0000 gives "#0000FF". The buffer fits
// exactly: "#", six digits and the terminating null.
std::string hex(int bgr)
{
    char s[8];
    std::snprintf(s, sizeof s, "#%02X%02X%02X", bgr & 255, (bgr >> 8) & 255, (bgr >> 16) & 255);
    return s;
}

std::array<int, 4> corners(const engine::Box& b)
{
    // The casts drop any fraction, so 10.9 becomes 10.
    return {static_cast<int>(b.left), static_cast<int>(b.top), static_cast<int>(b.right), static_cast<int>(b.bottom)};
}

}  // namespace

std::string assetTable(const std::vector<levelkit::LevelDefinition>& levels)
{
    // ordered_json keeps keys in insertion order, so the order of the assignments below is the
    // order in the output.
    nlohmann::ordered_json table;
    table["about"] =
        "Made from the game's levels (levels/) by tools/level_table; remade with `cmake --build BUILD "
        "--target level_colours`, never edited by hand. Per level room: its background, the colour of "
        "the animal names and of the timer line (RGB hex), and its four animals. The asset build checks "
        "the contrast of both colours on the background; \"done in:\" is drawn in pure red (#FF0000).";
    // Where the level controller draws the names, the timer line and "done in:", as boxes (left, top,
    // right, bottom) that the backgrounds' panels stand under.
    table["regions"] = {{"names", corners(levelkit::kNamesBox)},
                        {"timer", corners(levelkit::kTimerBox)},
                        {"done", corners(levelkit::kDoneBox)}};
    table["done_colour"] = hex(levelkit::kRed);
    // rows refers to an element inside table; adding another key to table while rows is in use
    // could move that element and leave the reference dangling.
    auto& rows = table["levels"] = nlohmann::ordered_json::array();
    for (const levelkit::LevelDefinition& level : levels) {
        nlohmann::ordered_json animals = nlohmann::ordered_json::array();
        // Slots are numbered from 1, and that number is also written out.
        for (int n = 1; n <= 4; ++n) {
            const levelkit::SlotRow& slot = level.slot(n);
            animals.push_back(
                {{"slot", n}, {"name", slot.drawnName}, {"sound", slot.sound}, {"sprite", slot.picture()}});
        }
        rows.push_back({{"room", level.room},
                        {"background", level.background},
                        {"names_colour", hex(level.namesColour)},
                        {"timer_colour", hex(level.timerColour)},
                        {"animals", animals}});
    }
    return table.dump(1) + "\n";
}

}  // namespace leveltable
