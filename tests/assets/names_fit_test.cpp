// Every animal name a level draws fits its panel: measured with the names' own face and size, a name
// drawn at x 586 ends inside the names region, whose panel stands inside a 4:3 view (768 wide).
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <fstream>
#include <string>
#include <vector>

#include "levels/levels.hpp"
#include "tests/assets/assets.hpp"

namespace {

constexpr int kNamesX = 586;
constexpr int kNarrowestView = 768;
// The names panel runs 6 pixels past the region's right end (tools/assets/gen_backgrounds.js).
constexpr int kPanelPastRegion = 6;

const nlohmann::json& levelColours()
{
    static const nlohmann::json j = nlohmann::json::parse(std::ifstream(LEVEL_COLOURS_JSON));
    return j;
}

TEST(NamesFit, EveryLevelsNamesEndInsideTheirPanel)
{
    const int regionRight = levelColours()["regions"]["names"][2].get<int>();
    EXPECT_LE(regionRight + kPanelPastRegion, kNarrowestView) << "the names panel is cut at 4:3";

    // The catalogue in the code and the asset list of all fifty levels both count.
    std::vector<std::string> names;
    for (const auto& level : levels::allLevels())
        for (const auto& slot : level.slots)
            names.push_back(slot.drawnName);
    for (const auto& level : levelColours()["levels"])
        for (const auto& animal : level["animals"])
            names.push_back(animal["name"].get<std::string>());
    ASSERT_GE(levelColours()["levels"].size(), 50u);

    const auto& font = assettest::manifest()["fonts"]["fnt_names"];
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    TTF_Font* face =
        TTF_OpenFont((assettest::kAssets / font["file"].get<std::string>()).c_str(), font["size"].get<int>());
    ASSERT_NE(face, nullptr) << TTF_GetError();
    std::string widest;
    int widestW = 0;
    for (const std::string& name : names) {
        int w = 0, h = 0;
        ASSERT_EQ(TTF_SizeUTF8(face, name.c_str(), &w, &h), 0) << name;
        EXPECT_LE(kNamesX + w, regionRight) << '"' << name << "\" is " << w << " pixels wide";
        if (w > widestW) {
            widestW = w;
            widest = name;
        }
    }
    RecordProperty("widest", widest + " " + std::to_string(widestW) + " px");
    TTF_CloseFont(face);
    TTF_Quit();
}

}  // namespace
