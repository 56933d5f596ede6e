// The catalogue of levels as a whole: each level sound, nothing shared between levels or with the
// frame, every picture and sound in the assets and saying its slot's name, and the asset build's
// table of the levels made from the catalogue.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>

#include "app/catalogue_check.hpp"
#include "levelkit/validate.hpp"
#include "levels/levels.hpp"
#include "tests/assets/assets.hpp"
#include "tools/level_table/level_table.hpp"

namespace {

using namespace levelkit;

// Gathers the names the asset manifest offers in the form assetProblems expects: a set of sprite
// names, and a map from each sound to the words it says. The catalogue's pictures, backgrounds and
// sounds are looked up against these.
AssetNames assetNames()
{
    AssetNames names;
    for (const auto& [name, entry] : assettest::manifest()["sprites"].items())
        names.sprites.insert(name);
    // A sound whose entry has no "says" field is still listed, with empty words, so it counts as
    // present in the assets instead of making the lookup throw.
    for (const auto& [name, entry] : assettest::manifest()["sounds"].items())
        names.sounds[name] = entry.value("says", "");
    return names;
}

// Joins two independent checks: the levels against each other and against the frame and camera
// kinds, then the levels against the assets. Both always run, so a fault found by the first never
// hides one found by the second.
std::vector<std::string> allProblems(const std::vector<LevelDefinition>& levels)
{
    std::vector<std::string> out = catalogueProblems(levels, app::frameAndCameraKinds());
    const std::vector<std::string> assets = assetProblems(levels, assetNames());
    out.insert(out.end(), assets.begin(), assets.end());
    return out;
}

TEST(Catalogue, HasNoFault)
{
    // One failure per problem, so a single run lists them all instead of stopping at the first.
    for (const std::string& problem : allProblems(levels::allLevels()))
        ADD_FAILURE() << problem;
}

// Each fault named by its level and its field, once.
TEST(Catalogue, NamesEachFaultByLevelAndField)
{
    const std::vector<LevelDefinition>& all = levels::allLevels();
    // The cases need a first level to borrow values from and a second to spoil; an assert stops
    // the test before all[1] could be read out of range.
    ASSERT_GE(all.size(), 2u);
    struct Case {
        const char* what;
        std::function<void(LevelDefinition&)> spoil;  // applied to the second level
        std::string message;
    };
    const LevelDefinition& first = all[0];
    const LevelDefinition& second = all[1];
    // Slots are indexed from 0 here but numbered from 1 in the messages, so slots[2] is reported
    // as slot 3. A slot's picture follows from its sound: snd_unicorn asks for spr_unicorn, which
    // is why the picture case spoils the sound field.
    const Case cases[] = {
        {"room", [&](LevelDefinition& l) { l.room = first.room; },
         second.name + ": room " + first.room + " is also " + first.name + "'s"},
        {"settings file", [&](LevelDefinition& l) { l.settingsFile = first.settingsFile; },
         second.name + ": settings file " + first.settingsFile + " is also " + first.name + "'s"},
        {"a kind of another level", [&](LevelDefinition& l) { l.slots[2].placedAnimal = first.slots[2].placedAnimal; },
         second.name + ": slot 3 placed animal " + first.slots[2].placedAnimal + " is also " + first.name + "'s"},
        {"a kind of the frame", [](LevelDefinition& l) { l.controller = "controller"; },
         second.name + ": level controller controller is a kind of the frame or camera"},
        {"a kind of the camera", [](LevelDefinition& l) { l.checkButton = "ob_pinch_controller1"; },
         second.name + ": check button ob_pinch_controller1 is a kind of the frame or camera"},
        {"picture", [](LevelDefinition& l) { l.slots[0].sound = "snd_unicorn"; },
         second.name + ": slot 1 picture spr_unicorn is not in the assets"},
        {"sound", [](LevelDefinition& l) { l.slots[3].sound = "snd_unicorn"; },
         second.name + ": slot 4 sound snd_unicorn is not in the assets"},
        {"a sound that says another name", [&](LevelDefinition& l) { l.slots[1].sound = first.slots[0].sound; },
         second.name + ": slot 2 sound " + first.slots[0].sound + " says \"" + first.slots[0].drawnName +
             "\", not its drawn name \"" + second.slots[1].drawnName + "\""},
        {"background", [](LevelDefinition& l) { l.background = "bg_moon"; },
         second.name + ": background 'bg_moon' is not in the assets"},
        {"a level's own fault", [](LevelDefinition& l) { l.cellsToFill = 9; },
         second.name + ": a level fills 4, 8, 10 or 12 cells"},
    };
    for (const Case& c : cases) {
        // Fresh copies for each case, so one case's fault never reaches the next and the shared
        // catalogue stays unchanged.
        std::vector<LevelDefinition> spoilt{first, second};
        c.spoil(spoilt[1]);
        const std::vector<std::string> problems = allProblems(spoilt);
        // Exactly one match is wanted: 0 means the fault was missed, 2 that it was reported twice.
        // Other problems caused by the same change are allowed, and the whole list is printed on
        // failure.
        EXPECT_EQ(std::count(problems.begin(), problems.end(), c.message), 1) << c.what << "\n  got: " << [&] {
            std::string all;
            for (const auto& p : problems)
                all += p + "; ";
            return all;
        }();
    }
}

// The game's own check at start: nothing said of the real catalogue, one line for each fault otherwise.
TEST(Catalogue, TheGameChecksItAtStartWithOneLineAFault)
{
    std::ostringstream said;
    EXPECT_TRUE(app::checkCatalogue(levels::allLevels(), said));
    EXPECT_EQ(said.str(), "");
    std::vector<LevelDefinition> spoilt{levels::allLevels()[0], levels::allLevels()[1]};
    spoilt[1].settingsFile = spoilt[0].settingsFile;
    // One above white, 16777215, the largest value that fits three channels of 0 to 255.
    spoilt[1].namesColour = kWhite + 1;
    std::ostringstream faults;
    EXPECT_FALSE(app::checkCatalogue(spoilt, faults));
    // The whole output is compared, so the prefix, the line ends and the order count too: the
    // colour fault comes before the shared settings file, although it was set after it.
    EXPECT_EQ(faults.str(), "animal-sudoku: " + spoilt[1].name +
                                ": names colour 16777216 is no colour: its blue, green and red are each 0 to 255\n"
                                "animal-sudoku: " +
                                spoilt[1].name + ": settings file " + spoilt[0].settingsFile + " is also " +
                                spoilt[0].name + "'s\n");
}

// The asset build reads the levels (backgrounds, colours, animals) from a table made from the
// catalogue; a level changed without remaking the table is named here by its room and field.
TEST(Catalogue, TheAssetBuildsLevelTableIsMadeFromIt)
{
    const std::filesystem::path file = std::filesystem::path(ANIMAL_SUDOKU_ASSET_TOOLS_DIR) / "level_colours.json";
    // Binary mode keeps line ends as they are on disk, since the comparison below is byte for
    // byte.
    std::ifstream in(file, std::ios::binary);
    const std::string committed{std::istreambuf_iterator<char>(in), {}};
    const std::string made = leveltable::assetTable(levels::allLevels());
    if (committed == made)
        return;
    std::string differences;
    // Parsing without exceptions turns a missing or malformed file into a discarded value; the
    // test then still fails with the remake message, only without a list of differences.
    const nlohmann::json was = nlohmann::json::parse(committed, nullptr, false);
    const nlohmann::json is = nlohmann::json::parse(made);
    if (!was.is_discarded())
        for (const auto& change : nlohmann::json::diff(was, is)) {
            const nlohmann::json::json_pointer at(change["path"].get<std::string>());
            std::string where = at.to_string();
            // "/levels/12/names_colour" names the room of row 12
            const std::size_t row = where.find('/', 8);
            if (where.starts_with("/levels/") && row != std::string::npos) {
                const std::size_t index = std::stoul(where.substr(8, row - 8));
                // The index is looked up in the newly made table, so a row that exists only in the
                // file keeps its numeric path.
                if (index < is["levels"].size())
                    where = is["levels"][index]["room"].get<std::string>() + where.substr(row);
            }
            // A path may exist on one side only, when a row or field was added or removed; that
            // side prints "none".
            differences += "\n  " + where + ": " + (was.contains(at) ? was[at].dump() : "none") + " in the file, " +
                           (is.contains(at) ? is[at].dump() : "none") + " from the levels";
        }
    // Reached whenever the bytes differ, even if both parse to equal JSON and the list is empty,
    // as with a change of spacing alone.
    ADD_FAILURE() << file.string() << " is not what the levels give; remake it with "
                  << "`cmake --build build-tests --target level_colours`" << differences;
}

}  // namespace
