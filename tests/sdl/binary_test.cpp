// The game's own binary in its window renderer, under the offscreen driver, on the Asian desert level.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "test_assets.hpp"
#include "tests/support/harness.hpp"

extern char** environ;

namespace {

// Runs the binary with SDL's software renderer and window surface: the GL driver it would load otherwise
// is unloaded before the sanitizer build's leak check, which then reports the driver's memory against a
// library it cannot name. The game draws the same through either renderer.
// With err, the binary's standard error is kept there.
int runBinary(std::vector<std::string> args, std::string* err = nullptr)
{
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view var(*e);
        if (var.substr(0, 18) != "SDL_RENDER_DRIVER=" && var.substr(0, 29) != "SDL_FRAMEBUFFER_ACCELERATION=")
            env.emplace_back(var);
    }
    env.emplace_back("SDL_RENDER_DRIVER=software");
    env.emplace_back("SDL_FRAMEBUFFER_ACCELERATION=0");
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    testsupport::TempDir errDir;
    const std::string errFile = (errDir.path() / "stderr").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (err)
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    if (err) {
        std::stringstream text;
        text << std::ifstream(errFile).rdbuf();
        *err = text.str();
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Mean colour of a square of a surface.
sdltest::Rgb mean(SDL_Surface* s, int left, int top, int size)
{
    long r = 0, g = 0, b = 0;
    for (int y = top; y < top + size; ++y)
        for (int x = left; x < left + size; ++x) {
            const sdltest::Rgb c = sdltest::pixel(s, x, y);
            r += c.r;
            g += c.g;
            b += c.b;
        }
    const long n = static_cast<long>(size) * size;
    return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}

TEST(SdlBinary, AsianDesertScreenshotShowsThePlacedAnimalAndTheTimer)
{
    testsupport::TempDir dir;
    const std::string script = (dir.path() / "place.txt").string();
    const std::string shot = (dir.path() / "desert.png").string();
    // Choose the baboon's palette tile, then put it in the empty top-left cell.
    std::ofstream(script) << "step 5\npress 540 220\nstep\nrelease 540 220\nstep 3\n"
                             "press 220 220\nstep\nrelease 220 220\nstep 10\n";
    ASSERT_EQ(runBinary({ANIMAL_SUDOKU_BINARY, "--display", "1024x576", "--data-dir", (dir.path() / "data").string(),
                         "--room", "rm_2x2_12_AsianDesert", "--script", script, "--screenshot", shot}),
              0);
    SDL_Surface* s = IMG_Load(shot.c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    ASSERT_EQ(s->w, 1024);
    ASSERT_EQ(s->h, 576);
    // Cells are 64x64 from (192, 192); the one right of the placed cell is empty to fill.
    const sdltest::Rgb placed = mean(s, 200, 200, 48), empty = mean(s, 264, 200, 48);
    const int diff = std::abs(placed.r - empty.r) + std::abs(placed.g - empty.g) + std::abs(placed.b - empty.b);
    EXPECT_GT(diff, 30) << "placed " << placed.r << "," << placed.g << "," << placed.b << " empty " << empty.r << ","
                        << empty.g << "," << empty.b;
    // The timer line "time: h:m:s" from (256, 64): dark text pixels there, none in the empty cell.
    auto dark = [&](int left, int top, int right, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const sdltest::Rgb c = sdltest::pixel(s, x, y);
                n += c.r < 90 && c.g < 90 && c.b < 90;
            }
        return n;
    };
    EXPECT_GT(dark(256, 64, 380, 100), 40);
    EXPECT_EQ(dark(270, 206, 310, 246), 0);
    SDL_FreeSurface(s);
}

// A write past the file-size limit fails like any other: the game says so and exits 1, where SIGXFSZ would
// have killed it. The limit is set around the start of the game only; it inherits it.
TEST(SdlBinary, UnderAFileSizeLimitTheScreenshotFailsAndTheGameSaysSo)
{
    testsupport::TempDir dir;
    const std::string script = (dir.path() / "steps.txt").string();
    const std::string shot = (dir.path() / "desert.png").string();
    std::ofstream(script) << "step 2\n";
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limit = before;
    limit.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const int code =
        runBinary({ANIMAL_SUDOKU_BINARY, "--display", "1024x576", "--data-dir", (dir.path() / "data").string(),
                   "--room", "rm_2x2_12_AsianDesert", "--script", script, "--screenshot", shot});
    ::setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(code, 1) << "-1: killed by a signal";
    EXPECT_FALSE(std::filesystem::exists(shot));
}

// Whatever was typed comes back in a message escaped and cut: an option or a stray word to a few dozen
// characters; a script's name (headless and in the window), the asset folder and the screenshot's name, paths,
// past two terminal lines.
TEST(SdlBinary, EveryMessageShowsWhatWasTypedEscapedAndCut)
{
    testsupport::TempDir dir;
    const std::string script = (dir.path() / "steps.txt").string();
    std::ofstream(script) << "step 2\n";
    const std::string shot = (dir.path() / "shot.png").string();
    const std::string fifo = (dir.path() / "\x1b[2J.png").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // no reader: opening it for the picture fails
    const std::string raw = "\x1b]0;owned\x07", escaped = "\\x1b]0;owned\\x07";
    const std::string huge(100'000, 'o'), cutPath = std::string(160, 'o') + "...";
    const std::string b = ANIMAL_SUDOKU_BINARY, data = (dir.path() / "data").string();
    const auto window = [&](std::vector<std::string> more) {
        std::vector<std::string> args{b, "--display", "1024x576", "--data-dir", data};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int code;
        std::string says;
    };
    const Case cases[] = {
        {"an option without a value", {b, "--" + raw}, 2, "--" + escaped + " needs a value or is unknown"},
        {"an unknown option", {b, "--x" + raw, "1"}, 2, "unknown option --x" + escaped + "\n"},
        {"a stray word", {b, "stray" + raw, "word"}, 2, "unknown option stray" + escaped + "\n"},
        {"a very long option", {b, "--" + huge, "1"}, 2, "unknown option --" + huge.substr(0, 30) + "...\n"},
        {"a headless script",
         {b, "--headless", "--script", raw + ".txt"},
         2,
         "cannot read script " + escaped + ".txt: No such file or directory\n"},
        {"a very long headless script",
         {b, "--headless", "--script", huge},
         2,
         "cannot read script " + cutPath + ": File name too long\n"},
        {"a window's script", window({"--script", raw, "--screenshot", shot}), 2,
         "cannot read script " + escaped + ": No such file or directory\n"},
        {"an asset folder", window({"--asset-dir", raw, "--script", script, "--screenshot", shot}), 0,
         "asset folder " + escaped + " is missing or not a folder"},
        {"a very long asset folder", window({"--asset-dir", huge, "--script", script, "--screenshot", shot}), 0,
         "asset folder " + cutPath + " is missing or not a folder"},
        {"a screenshot's name", window({"--script", script, "--screenshot", fifo}), 1,
         "the screenshot is not written: cannot write \\x1b[2J.png ("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string err;
        EXPECT_EQ(runBinary(c.args, &err), c.code);
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_EQ(err.find('\x1b'), std::string::npos) << err;
        EXPECT_LT(err.size(), 400u) << err.substr(0, 400);
    }
}

}  // namespace
