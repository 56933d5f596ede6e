#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/sdl/session.hpp"
#include "test_assets.hpp"
#include "tests/support/harness.hpp"

namespace {

using sdltest::pixel;
using sdltest::Rgb;

bool near(Rgb a, Rgb b, int tolerance = 24)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

constexpr Rgb kBeige{0xE8, 0xD8, 0xB0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlue{0x20, 0x40, 0xF0};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kMagenta{255, 0, 255};

bool reddish(Rgb c) { return c.r > 150 && c.g < 110 && c.b < 110; }

int countReddish(SDL_Surface* s, int left, int top, int right, int bottom)
{
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            n += reddish(pixel(s, x, y)) ? 1 : 0;
    return n;
}

// The miniature level in a real renderer under the offscreen driver, with a blue 40x20 sprite of origin
// (20, 10) drawn at twice its size at (800, 100).
class SdlRender : public ::testing::Test {
protected:
    void open(const std::filesystem::path& assets)
    {
        auto scaled = std::make_shared<engine::Behaviour>();
        scaled->draw = [](engine::Runtime& rt, engine::Instance&) { rt.drawSprite("spr_centre", 0, 800, 100, 2, 2); };
        game.kinds.add({"obj_scaled", "", scaled, {}, 0});
        engine::RoomDef room = game.rooms.at(0);
        room.instances.push_back({"obj_scaled", 0, 0});
        game.rooms = engine::RoomOrder{};
        game.rooms.add(room);

        sdlfront::RunOptions options;
        options.displaySet = true;
        options.assetDir = assets;
        options.dataDir = data.path();
        session = std::make_unique<sdlfront::Session>(game, options, log);
        std::string error;
        ASSERT_TRUE(session->open(error)) << error;
    }
    SDL_Surface* shoot(const char* name)
    {
        session->pumpEvents();
        session->step({});
        const auto file = data.path() / name;
        std::string error;
        EXPECT_TRUE(session->renderToPng(file, error)) << error;
        if (shot)
            SDL_FreeSurface(shot);
        shot = IMG_Load(file.c_str());
        return shot;
    }
    void TearDown() override
    {
        if (shot)
            SDL_FreeSurface(shot);
        session.reset();
    }

    testsupport::TempDir data;
    std::ostringstream log;
    engine::GameContent game = sdltest::miniLevel();
    std::unique_ptr<sdlfront::Session> session;
    SDL_Surface* shot = nullptr;
};

TEST_F(SdlRender, SpritesTextAndPlaceholders)
{
    sdltest::writeAssets(data.path() / "assets");
    open(data.path() / "assets");
    SDL_Surface* s = shoot("frame.png");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->w, 1024);
    ASSERT_EQ(s->h, 576);
    EXPECT_TRUE(near(pixel(s, 50, 300), kBeige));
    EXPECT_TRUE(near(pixel(s, 224, 224), kWhite)) << "empty cell";
    EXPECT_TRUE(near(pixel(s, 193, 193), Rgb{128, 128, 128})) << "cell border";
    // Scaled about its origin: 80x40 around (800, 100).
    EXPECT_TRUE(near(pixel(s, 762, 82), kBlue));
    EXPECT_TRUE(near(pixel(s, 837, 117), kBlue));
    EXPECT_TRUE(near(pixel(s, 757, 100), kBeige));
    EXPECT_TRUE(near(pixel(s, 843, 100), kBeige));
    EXPECT_TRUE(near(pixel(s, 800, 123), kBeige));
    // The timer line in red (255 in blue-green-red order) right of and below (256, 64), nothing red elsewhere.
    EXPECT_GT(countReddish(s, 256, 64, 420, 94), 30);
    EXPECT_EQ(countReddish(s, 200, 0, 256, 64), 0);
    EXPECT_EQ(countReddish(s, 256, 100, 420, 140), 0);
    // spr_nothing has no picture: its 40x30 box outlined in magenta at (600, 400).
    EXPECT_TRUE(near(pixel(s, 600, 415), kMagenta, 8));
    EXPECT_TRUE(near(pixel(s, 639, 415), kMagenta, 8));

    shoot("again.png");
    const std::string warnings = log.str();
    EXPECT_NE(warnings.find("spr_nothing"), std::string::npos);
    EXPECT_EQ(warnings.find("spr_nothing"), warnings.rfind("spr_nothing")) << "one warning per name:\n" << warnings;
}

TEST_F(SdlRender, ViewAndLetterbox)
{
    sdltest::writeAssets(data.path() / "assets");
    open(data.path() / "assets");
    // The player makes the window wider than the port: bars left and right.
    SDL_SetWindowSize(session->window(), 1200, 576);
    SDL_Surface* s = shoot("wide.png");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->w, 1200);
    EXPECT_TRUE(near(pixel(s, 40, 300), kBlack));
    EXPECT_TRUE(near(pixel(s, 1160, 300), kBlack));
    EXPECT_TRUE(near(pixel(s, 88 + 50, 300), kBeige));
    EXPECT_TRUE(near(pixel(s, 88 + 224, 224), kWhite));
    // A 5:4 window: bands above and below, the port scaled by 5/8 to 640x360 from y 76.
    SDL_SetWindowSize(session->window(), 640, 512);
    s = shoot("tall.png");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->h, 512);
    EXPECT_TRUE(near(pixel(s, 320, 72), kBlack));
    EXPECT_TRUE(near(pixel(s, 320, 512 - 72), kBlack));
    EXPECT_TRUE(near(pixel(s, 320, 80), kBeige));
    EXPECT_TRUE(near(pixel(s, 224 * 5 / 8, 76 + 224 * 5 / 8), kWhite));
    SDL_FreeSurface(shot);
    shot = nullptr;

    // Half the room shown in the whole port: everything twice as big, from the view's corner.
    SDL_SetWindowSize(session->window(), 1024, 576);
    session->pumpEvents();
    session->step({});
    engine::View& v = session->runtime().view();
    v.x = 128;
    v.y = 128;
    v.w = 512;
    v.h = 288;
    const auto file = data.path() / "zoom.png";
    std::string error;
    ASSERT_TRUE(session->renderToPng(file, error)) << error;
    shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr);
    // The cell at (192, 192) lands at ((192 - 128) * 2, ...) = (128, 128), 128 pixels wide.
    EXPECT_TRUE(near(pixel(shot, 120, 200), kBeige));
    EXPECT_TRUE(near(pixel(shot, 140, 200), kWhite));
    EXPECT_TRUE(near(pixel(shot, 240, 240), kWhite));
    EXPECT_TRUE(near(pixel(shot, 252, 200), Rgb{128, 128, 128})) << "the border, 8 pixels wide now";
}

TEST_F(SdlRender, NoAssetsAtAllStillDraws)
{
    open(data.path() / "nothing-here");
    SDL_Surface* s = shoot("bare.png");
    ASSERT_NE(s, nullptr);
    // Every picture is a placeholder: the empty cell's 64x64 box is outlined.
    EXPECT_TRUE(near(pixel(s, 192, 220), kMagenta, 8));
    EXPECT_TRUE(near(pixel(s, 255, 220), kMagenta, 8));
    // One line says why, none follows for each picture, sound or font.
    EXPECT_EQ(log.str(), "animal-sudoku: asset folder " + (data.path() / "nothing-here").string() +
                             " is missing or not a folder; playing with placeholders\n");
}

// A picture of the assets folder, each pixel coloured by colour(x, y), and a manifest that holds only it.
template <typename Colour>
void writeOnlyPicture(const std::filesystem::path& assets, const std::string& name, int w, int h, Colour colour)
{
    std::filesystem::create_directories(assets / "sprites");
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgb c = colour(x, y);
            auto* px = static_cast<Uint8*>(picture->pixels) + y * picture->pitch + x * 3;
            px[0] = static_cast<Uint8>(c.r);
            px[1] = static_cast<Uint8>(c.g);
            px[2] = static_cast<Uint8>(c.b);
        }
    ASSERT_EQ(IMG_SavePNG(picture, (assets / "sprites" / (name + ".png")).c_str()), 0);
    SDL_FreeSurface(picture);
    std::ofstream(assets / "manifest.json")
        << R"({"sprites": {")" << name << R"(": {"file": "sprites/)" << name << R"(.png"}}})";
}

sdlfront::RunOptions optionsWith(const std::filesystem::path& assets, const std::filesystem::path& data)
{
    sdlfront::RunOptions options;
    options.displaySet = true;
    options.assetDir = assets;
    options.dataDir = data;
    return options;
}

// The first room's pictures are made textures only as far as the first frame samples them when it draws
// them pixel for pixel: a picture larger than the window, drawn off its corner, shows the same in that
// frame as in the next (when its texture is whole), and a scaled draw of it in the same frame needs it all.
TEST(SdlRenderLarge, APictureDrawnInPartShowsAsWhole)
{
    testsupport::TempDir data;
    const auto assets = data.path() / "assets";
    // 1600x900, opaque, every pixel told apart by its place: red x % 256, green y % 256, blue x / 256 * 32.
    writeOnlyPicture(assets, "bg_map", 1600, 900, [](int x, int y) { return Rgb{x % 256, y % 256, x / 256 * 32}; });

    struct Case {
        const char* what;
        bool scaledToo;
    };
    for (const Case& c : {Case{"pixel for pixel", false}, Case{"and scaled", true}}) {
        SCOPED_TRACE(c.what);
        engine::GameContent game;
        game.sprites.add("bg_map", {1600, 900, 0, 0, 1});
        auto draws = std::make_shared<engine::Behaviour>();
        draws->draw = [scaled = c.scaledToo](engine::Runtime& rt, engine::Instance&) {
            rt.drawSprite("bg_map", 0, -300, -100, 1, 1);
            if (scaled)
                rt.drawSprite("bg_map", 0, 600, 300, 0.5, 0.5);
        };
        game.kinds.add({"obj_map", "bg_map", draws, {}, 0});
        game.rooms.add({"rm_map", 1024, 576, "", {{"obj_map", 0, 0}}});
        std::ostringstream log;
        sdlfront::Session session(game, optionsWith(assets, data.path()), log);
        std::string error;
        ASSERT_TRUE(session.open(error)) << error;
        SDL_Surface* frames[2] = {};
        for (int i = 0; i < 2; ++i) {
            session.step({});
            const auto file = data.path() / ("frame" + std::to_string(i) + ".png");
            ASSERT_TRUE(session.renderToPng(file, error)) << error;
            frames[i] = IMG_Load(file.c_str());
            ASSERT_NE(frames[i], nullptr);
        }
        EXPECT_EQ(pixel(frames[0], 0, 0).r, 300 % 256);
        EXPECT_EQ(pixel(frames[0], 0, 0).g, 100);
        EXPECT_EQ(pixel(frames[0], 0, 0).b, 32);
        EXPECT_EQ(pixel(frames[0], 599, 575).r, 899 % 256);
        EXPECT_EQ(pixel(frames[0], 599, 575).g, 675 % 256);
        int differ = 0;
        for (int y = 0; y < 576; ++y)
            for (int x = 0; x < 1024; ++x) {
                const Rgb a = pixel(frames[0], x, y), b = pixel(frames[1], x, y);
                differ += a.r != b.r || a.g != b.g || a.b != b.b;
            }
        EXPECT_EQ(differ, 0);
        if (c.scaledToo) {  // the whole picture at half its size from (600, 300): its far corner at (1399, 749)
            EXPECT_NEAR(pixel(frames[0], 1000, 500).b, 800 / 256 * 32, 32);
        }
        SDL_FreeSurface(frames[0]);
        SDL_FreeSurface(frames[1]);
        EXPECT_EQ(log.str(), "");
    }
}

// A view wider than the background (32:9) shows no band: past the picture's right edge its run-on part (the
// columns past the room's width) follows again, mirrored, then as it is, then mirrored, each seam meeting its
// own column.
TEST(SdlRenderWide, TheBackgroundRunsOnMirroredPastItsEdge)
{
    testsupport::TempDir data;
    const auto assets = data.path() / "assets";
    // 600x576, every column told apart: red x % 256, green 128, blue 32 + x / 256 * 64; none is black.
    const auto column = [](int x, int = 0) { return Rgb{x % 256, 128, 32 + x / 256 * 64}; };
    writeOnlyPicture(assets, "bg_wide", 600, 576, column);

    engine::GameContent game;
    game.sprites.add("bg_wide", {600, 576, 0, 0, 1});
    game.rooms.add({"rm_wide", 400, 576, "bg_wide", {}});  // the run-on part: columns 400 to 599
    std::ostringstream log;
    sdlfront::Session session(game, optionsWith(assets, data.path()), log);
    std::string error;
    ASSERT_TRUE(session.open(error)) << error;
    session.step({});  // the view: 1024 wide
    const auto file = data.path() / "wide.png";
    ASSERT_TRUE(session.renderToPng(file, error)) << error;
    SDL_Surface* shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->w, 1024);
    for (int x = 0; x < 1024; ++x) {
        const int shown = x < 600 ? x : x < 800 ? 599 - (x - 600) : x < 1000 ? 400 + (x - 800) : 599 - (x - 1000);
        for (const int y : {0, 300, 575})
            ASSERT_TRUE(near(pixel(shot, x, y), column(shown), 2)) << "column " << x << " shows " << shown;
    }
    SDL_FreeSurface(shot);
    EXPECT_EQ(log.str(), "");
}

}  // namespace
