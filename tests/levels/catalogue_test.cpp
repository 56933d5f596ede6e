// The catalogue of levels as a whole: each level sound, nothing shared between levels or with the
// frame, every picture and sound in the assets and saying its slot's name, and the asset build's
// level table in agreement.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <cstdio>
#include <map>
#include <set>

#include "camera/camera.hpp"
#include "frame/frame.hpp"
#include "levelkit/validate.hpp"
#include "levels/levels.hpp"
#include "tests/assets/assets.hpp"

namespace {

using namespace levelkit;

std::set<std::string> otherKinds()
{
    engine::GameContent others;
    frame::registerFrameKinds(others);
    camera::registerCameraKinds(others);
    std::set<std::string> names;
    for (const auto& [name, kind] : others.kinds.all())
        names.insert(name);
    return names;
}

AssetNames assetNames()
{
    AssetNames names;
    for (const auto& [name, entry] : assettest::manifest()["sprites"].items())
        names.sprites.insert(name);
    for (const auto& [name, entry] : assettest::manifest()["sounds"].items())
        names.sounds[name] = entry.value("says", "");
    return names;
}

std::vector<std::string> allProblems(const std::vector<LevelDefinition>& levels)
{
    std::vector<std::string> out = catalogueProblems(levels, otherKinds());
    const std::vector<std::string> assets = assetProblems(levels, assetNames());
    out.insert(out.end(), assets.begin(), assets.end());
    return out;
}

TEST(Catalogue, HasNoFault)
{
    for (const std::string& problem : allProblems(levels::allLevels()))
        ADD_FAILURE() << problem;
}

// Each fault named by its level and its field, once.
TEST(Catalogue, NamesEachFaultByLevelAndField)
{
    const std::vector<LevelDefinition>& all = levels::allLevels();
    ASSERT_GE(all.size(), 2u);
    struct Case {
        const char* what;
        std::function<void(LevelDefinition&)> spoil;  // applied to the second level
        std::string message;
    };
    const LevelDefinition& first = all[0];
    const LevelDefinition& second = all[1];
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
        std::vector<LevelDefinition> spoilt{first, second};
        c.spoil(spoilt[1]);
        const std::vector<std::string> problems = allProblems(spoilt);
        EXPECT_EQ(std::count(problems.begin(), problems.end(), c.message), 1) << c.what << "\n  got: " << [&] {
            std::string all;
            for (const auto& p : problems)
                all += p + "; ";
            return all;
        }();
    }
}

// The asset build reads its own table of levels (backgrounds, colours, animals) to make and check
// the pictures and sounds; it must say what the game's levels say.
TEST(Catalogue, AgreesWithTheAssetBuildsLevelTable)
{
    const auto table = nlohmann::json::parse(
        std::ifstream(std::filesystem::path(ANIMAL_SUDOKU_ASSET_TOOLS_DIR) / "level_colours.json"));
    auto hex = [](int bgr) {
        char s[8];
        std::snprintf(s, sizeof s, "#%02X%02X%02X", bgr & 255, (bgr >> 8) & 255, (bgr >> 16) & 255);
        return std::string(s);
    };
    std::map<std::string, nlohmann::json> rows;
    for (const auto& row : table["levels"])
        rows[row["room"].get<std::string>()] = row;
    std::set<std::string> levelRooms;
    for (const LevelDefinition& level : levels::allLevels())
        levelRooms.insert(level.room);
    for (const auto& [room, row] : rows) {
        if (room.starts_with("rm_2x2_")) {
            EXPECT_TRUE(levelRooms.contains(room)) << "the asset table has a level the game lacks: " << room;
        }
    }
    for (const LevelDefinition& level : levels::allLevels()) {
        SCOPED_TRACE(level.name);
        ASSERT_TRUE(rows.contains(level.room));
        const auto& row = rows[level.room];
        EXPECT_EQ(row["background"], level.background);
        EXPECT_EQ(row["names_colour"], hex(level.namesColour));
        EXPECT_EQ(row["timer_colour"], hex(level.timerColour));
        ASSERT_EQ(row["animals"].size(), 4u);
        for (int n = 1; n <= 4; ++n) {
            const auto& animal = row["animals"][n - 1];
            EXPECT_EQ(animal["slot"], n);
            EXPECT_EQ(animal["name"], level.slot(n).drawnName);
            EXPECT_EQ(animal["sound"], level.slot(n).sound);
            EXPECT_EQ(animal["sprite"], level.slot(n).picture());
        }
    }
}

}  // namespace
