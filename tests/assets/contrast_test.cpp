// Each level's names and timer line read on its background: WCAG contrast of at least 4.5:1 against
// every pixel under the texts.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "levels/levels.hpp"
#include "tests/assets/assets.hpp"

namespace {

double linear(double c)
{
    c /= 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(int r, int g, int b) { return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b); }

double ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// Colours are blue-green-red integers.
double luminanceOf(int bgr) { return luminance(bgr & 255, (bgr >> 8) & 255, (bgr >> 16) & 255); }

struct Region {
    int left, top, right, bottom;
};
constexpr Region kNames{586, 205, 800, 440};  // the four names at x 586, y 214 to 406
constexpr Region kTimer{250, 60, 450, 95};    // "time: h:m:s" at (256, 64)

double worstContrast(SDL_Surface* image, Region r, int colour)
{
    const double text = luminanceOf(colour);
    double worst = 1e9;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            Uint8 red, green, blue;
            const auto* row = static_cast<const Uint8*>(image->pixels) + y * image->pitch;
            SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + x * 4), image->format, &red, &green, &blue);
            worst = std::min(worst, ratio(text, luminance(red, green, blue)));
        }
    return worst;
}

TEST(Contrast, LevelTextsReadOnTheirBackgrounds)
{
    const auto& sprites = assettest::manifest()["sprites"];
    for (const auto& level : levels::allLevels()) {
        SCOPED_TRACE(level.room + " on " + level.background);
        ASSERT_TRUE(sprites.contains(level.background));
        const auto file = assettest::kAssets / sprites[level.background]["file"].get<std::string>();
        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(image, nullptr);
        EXPECT_GE(worstContrast(image, kNames, level.namesColour), 4.5);
        EXPECT_GE(worstContrast(image, kTimer, level.timerColour), 4.5);
        SDL_FreeSurface(image);
    }
}

}  // namespace
