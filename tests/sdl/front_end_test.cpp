/*
 * Runs the window front end on small games and judges it by its exit code, the pixels of its
 * screenshot, what it says on standard error and the settings it leaves on disk. Most tests go
 * through sdlfront::run; one opens a Session and steps it by hand to read its log. The games are
 * the miniature level or are built on the spot from a single behaviour, whose callbacks act on the
 * runtime at a chosen step. A test that needs scripted input calls the fixture's script() before
 * run, which also asks for a screenshot.
 */
#include <gtest/gtest.h>

#include "levelkit/level_record.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <vector>

#include "platform/ini_settings.hpp"
#include "platform/sdl/front_end.hpp"
#include "platform/sdl/session.hpp"
#include "platform/shown_word.hpp"
#include "test_assets.hpp"
#include "tests/support/harness.hpp"

namespace {

using sdltest::pixel;

// GoogleTest makes a new fixture for each test, so changed options do not reach the next one.
// Within a test they stay: a room once set holds for the later runs.
class SdlFrontEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        sdltest::writeAssets(data.path() / "assets");
        options.displaySet = true;
        options.displayW = 1024;
        options.displayH = 576;
        options.assetDir = data.path() / "assets";
        // Just named here, not created: one test relies on that to put a plain file in its place.
        options.dataDir = data.path() / "settings";
    }
    // Sets the screenshot as well, so a test that wants another target must set it after this
    // call. The stream is a temporary, closed at the end of its statement, so the whole text is on
    // disk before run reads it.
    void script(const std::string& text)
    {
        options.script = (data.path() / "script.txt").string();
        options.screenshot = (data.path() / "shot.png").string();
        std::ofstream(options.script) << text;
    }
    testsupport::TempDir data;
    sdlfront::RunOptions options;
};

// The script places a gecko in the first cell, as a player would, and the screenshot shows it.
TEST_F(SdlFrontEnd, ScriptedScreenshotShowsThePlacedCellAndTheTimer)
{
    const engine::GameContent game = sdltest::miniLevel();
    // Press and release are a step apart, so that the game sees each in a step of its own. (224,
    // 224) is the middle of the 64-pixel cell that starts at (192, 192).
    script("step 2\npress 224 224\nstep\nrelease 224 224\nstep 3\n");
    ASSERT_EQ(sdlfront::run(game, options), 0);
    SDL_Surface* s = IMG_Load(options.screenshot.c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_EQ(s->w, 1024);
    EXPECT_EQ(s->h, 576);
    // 288 is 224 + 64, the middle of the next cell to the right.
    const sdltest::Rgb placed = pixel(s, 224, 224), empty = pixel(s, 288, 224);
    EXPECT_TRUE(placed.g > 140 && placed.r < 80 && placed.b < 80) << "the gecko's green tile";
    EXPECT_TRUE(empty.r > 240 && empty.g > 240 && empty.b > 240) << "the empty cell";
    int red = 0;
    for (int y = 64; y < 94; ++y)
        for (int x = 256; x < 420; ++x) {
            const sdltest::Rgb c = pixel(s, x, y);
            red += c.r > 150 && c.g < 110 && c.b < 110;
        }
    EXPECT_GT(red, 30) << "timer text";
    SDL_FreeSurface(s);
}

// A screenshot that cannot be written is an error, said on standard error, and leaves no partial picture.
TEST_F(SdlFrontEnd, AScreenshotThatCannotBeWrittenIsAnErrorAndLeavesNoPartialFile)
{
    namespace fs = std::filesystem;
    const engine::GameContent game = sdltest::miniLevel();
    const fs::path shot = data.path() / "shot.png";
    struct Case {
        const char* what;
        std::string target;
        rlim_t sizeLimit;  // 0: none
        const char* says;
    };
    // Every write to /dev/full fails for lack of space. The other target is an ordinary file whose
    // picture must not fit in 4096 bytes.
    for (const Case& c : {Case{"a full device", "/dev/full", 0, "cannot write full (No space left on device)"},
                          Case{"a file-size limit", shot.string(), 4096, "cannot write shot.png (File too large)"}}) {
        SCOPED_TRACE(c.what);
        script("step 2\n");
        // Must follow script(), which sets the screenshot to shot.png.
        options.screenshot = c.target;
        // Must survive both cases: in the second it stands under the very name the failed
        // screenshot was to take.
        std::ofstream(shot) << "an older picture";
        std::ostringstream said;
        std::streambuf* const cerr = std::cerr.rdbuf(said.rdbuf());
        rlimit before{};
        ::getrlimit(RLIMIT_FSIZE, &before);
        // By default the signal ends the process; ignored, the write past the limit fails with an
        // error that can be reported.
        auto* const previous = std::signal(SIGXFSZ, SIG_IGN);  // as the game's main does
        if (c.sizeLimit) {
            rlimit limit = before;
            // Only the soft limit is lowered, since an unprivileged process can raise that again
            // but not a lowered hard one.
            limit.rlim_cur = c.sizeLimit;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        const int code = sdlfront::run(game, options);
        ::setrlimit(RLIMIT_FSIZE, &before);
        // The limit, the signal's action and the stream's buffer belong to the whole process. They
        // are restored before the checks, so that the test's own output is not caught by them, and
        // before said is destroyed.
        std::signal(SIGXFSZ, previous);
        std::cerr.rdbuf(cerr);
        EXPECT_EQ(code, 1);
        EXPECT_NE(said.str().find("the screenshot is not written: " + std::string(c.says)), std::string::npos)
            << said.str();
        std::ifstream old(shot);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "an older picture");
        // rfind with position 0 tests for a prefix: no file named .shot.png. and something more
        // may be left behind.
        for (const auto& e : fs::directory_iterator(data.path()))
            EXPECT_NE(e.path().filename().string().rfind(".shot.png.", 0), 0u) << e.path();
    }
    EXPECT_TRUE(fs::is_character_file("/dev/full")) << "a device is written into, never replaced";
}

TEST_F(SdlFrontEnd, GameSizesTheWindowAndTheClockIsReal)
{
    // Static, so that the callback can use it without a capture; cleared because a repeated run of
    // the test would find the old values.
    static std::vector<std::int64_t> frames;
    frames.clear();
    engine::GameContent game;
    auto sizer = std::make_shared<engine::Behaviour>();
    sizer->create = [](engine::Runtime& rt, engine::Instance&) {
        rt.screen().windowW = 800;
        rt.screen().windowH = 450;
    };
    sizer->step = [](engine::Runtime& rt, engine::Instance&) {
        frames.push_back(rt.screen().lastFrameMicros);
        // Resizing in the middle of the five steps shows that the screenshot follows the latest
        // size, 640x360, and not the 800x450 the window began with.
        if (rt.stepCount() == 3) {
            rt.screen().windowW = 640;
            rt.screen().windowH = 360;
        }
    };
    game.kinds.add({"obj_sizer", "", sizer, {}, 0});
    game.rooms.add({"rm_size", 640, 360, "", {{"obj_sizer", 0, 0}}});
    script("step 5\n");
    ASSERT_EQ(sdlfront::run(game, options), 0);
    SDL_Surface* s = IMG_Load(options.screenshot.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 640);
    EXPECT_EQ(s->h, 360);
    SDL_FreeSurface(s);
    ASSERT_EQ(frames.size(), 5u);
    // The first value is the nominal frame at 30 a second, 33333 microseconds.
    EXPECT_EQ(frames[0], 1'000'000 / 30) << "the first step has no frame before it";
    bool measured = false;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        EXPECT_GT(frames[i], 0);
        // One differing frame is enough, as a measured one may happen to last exactly 33333.
        measured |= frames[i] != 1'000'000 / 30;
    }
    EXPECT_TRUE(measured) << "scripted frames run as fast as they go, measured by the clock";
}

TEST_F(SdlFrontEnd, ClosingTheWindowWritesSuccessFirst)
{
    engine::GameContent game;
    auto closer = std::make_shared<engine::Behaviour>();
    closer->step = [](engine::Runtime& rt, engine::Instance&) {
        rt.globals().success = 7;
        if (rt.stepCount() == 3) {
            // Queued as SDL queues a real closing of the window. With no script to end the run,
            // this event is what ends it.
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    };
    game.kinds.add({"obj_closer", "", closer, {}, 0});
    game.rooms.add({"rm_close", 1024, 576, "", {{"obj_closer", 0, 0}}});
    options.onWindowClosed = [](engine::Runtime& rt) { levelkit::writeSuccess(rt.settings(), rt.globals().success); };
    ASSERT_EQ(sdlfront::run(game, options), 0);
    // A new store over the same folder, so the value has to come from disk. A missing one would
    // read as -1, and the section is spelled "sucess" as it is stored.
    platform::IniSettingsStore store(options.dataDir);
    EXPECT_EQ(store.open("success")->readReal("sucess", "global.success", -1), 7);
}

// The player sees nothing of it; standard error says once that records cannot be saved, and where.
TEST_F(SdlFrontEnd, RecordsThatCannotBeSavedAreToldOnceAndPlayGoesOn)
{
    // A plain file under this name keeps the folder from being made.
    std::ofstream(options.dataDir) << "a file where the data folder should be";
    const engine::GameContent game = sdltest::miniLevel();
    std::ostringstream log;
    sdlfront::Session session(game, options, log);
    std::string error;
    ASSERT_TRUE(session.open(error)) << error;
    // Three saves, each of which fails, so a message given for every failure would show up three
    // times.
    for (int win = 1; win <= 3; ++win) {
        levelkit::writeSuccess(session.runtime().settings(), win);
        session.step({});
    }
    const std::string said = log.str();
    const std::string line =
        "records cannot be saved in " + platform::shownPath(options.dataDir) + ": cannot make the folder";
    EXPECT_NE(said.find(line), std::string::npos) << said;
    // The first and the last find are the same, so the text is there once; the check before rules
    // out that both found nothing.
    EXPECT_EQ(said.find("records cannot be saved"), said.rfind("records cannot be saved")) << said;
    EXPECT_EQ(session.runtime().stepCount(), 3);
}

TEST_F(SdlFrontEnd, EndOfGameLeavesTheLoop)
{
    engine::GameContent game;
    auto ender = std::make_shared<engine::Behaviour>();
    // No script is set, so endGame is what ends the loop; if it were ignored, the test would not
    // return.
    ender->step = [](engine::Runtime& rt, engine::Instance&) {
        if (rt.stepCount() == 2)
            rt.endGame();
    };
    game.kinds.add({"obj_ender", "", ender, {}, 0});
    game.rooms.add({"rm_end", 1024, 576, "", {{"obj_ender", 0, 0}}});
    EXPECT_EQ(sdlfront::run(game, options), 0);
}

TEST_F(SdlFrontEnd, RefusesWhatItCannotUse)
{
    const engine::GameContent game = sdltest::miniLevel();
    script("step 1\nfly 3\n");
    EXPECT_EQ(sdlfront::run(game, options), 2) << "bad script line";
    script("step 1\n");
    // The script is a good one again, so the unknown room is the only thing left to refuse.
    options.room = "rm_missing";
    EXPECT_EQ(sdlfront::run(game, options), 2) << "unknown room";
    EXPECT_EQ(sdlfront::run(engine::GameContent{}, sdlfront::RunOptions{}), 2) << "no rooms";
}

}  // namespace
