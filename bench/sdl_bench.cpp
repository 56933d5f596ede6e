// The window front end under SDL's offscreen driver: a step plus its render of the Asian desert room at
// 1024x576, and the start of the game to its first presented frame against a bare SDL window and renderer.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_content.hpp"
#include "levelkit/level_texts.hpp"
#include "platform/sdl/session.hpp"
#include "tests/support/harness.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kRoom = "rm_2x2_12_AsianDesert";

// Converts to a floating-point count, which keeps the parts of a millisecond that a whole-number
// duration would drop.
double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Takes a copy because sorting reorders it. An even count gives the upper of the two middle
// values: 600 samples give index 300, the 301st smallest. An empty list gives 0.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// A stand-in with the desert level's layout and pictures, for builds whose game has no such room yet.
engine::GameContent desertStandIn()
{
    engine::GameContent game;
    const char* animals[] = {"spr_baboon", "spr_bactriancamel", "spr_gecko", "spr_dragonfly"};
    const char* names[] = {"baboon", "Bactrian camel", "gecko", "dragonfly"};
    for (const char* a : animals)
        game.sprites.add(a, {64, 64, 0, 0, 5});
    game.sprites.add("spr_empty", {64, 64, 0, 0, 1});
    game.sprites.add("bg_desert", {1376, 576, 0, 0, 1});
    struct Button {
        const char* sprite;
        double x, y;
    };
    static const Button buttons[] = {{"spr_rgame", 24, 16},     {"spr_restart", 104, 16},  {"spr_sound", 616, 16},
                                     {"spr_music", 536, 16},    {"spr_close", 696, 16},    {"spr_checkbtn", 104, 192},
                                     {"spr_erase", 104, 272},   {"spr_erase_1", 104, 272}, {"spr_paused", 104, 352},
                                     {"spr_previous", 24, 496}, {"spr_next", 696, 496}};
    // Registers a picture and a kind for each button. The kind's name is "obj_" plus the
    // picture's, and the room's instances further down build the same name again, so the two must
    // change together.
    for (const Button& b : buttons) {
        game.sprites.add(b.sprite, {64, 64, 0, 0, 2});
        auto button = std::make_shared<engine::Behaviour>();
        button->create = [](engine::Runtime&, engine::Instance& self) { self.animSpeed = 0; };
        game.kinds.add({std::string("obj_") + b.sprite, b.sprite, button, {}, 0});
    }

    auto cell = std::make_shared<engine::Behaviour>();
    game.kinds.add({"obj_empty", "spr_empty", cell, {}, 0});
    for (int i = 0; i < 4; ++i) {
        auto tile = std::make_shared<engine::Behaviour>();
        tile->create = [](engine::Runtime&, engine::Instance& self) { self.animSpeed = 0; };
        game.kinds.add({std::string("obj_") + animals[i], animals[i], tile, {}, 0});
    }
    auto frame = std::make_shared<engine::Behaviour>();
    // The names are captured by copy, since this function outlives the local array: it goes on
    // being called after the content has been returned.
    frame->draw = [names](engine::Runtime& rt, engine::Instance&) {
        rt.drawState().font = "fnt_names";
        rt.drawState().colour = 0;
        for (int i = 0; i < 4; ++i)
            rt.drawText(levelkit::nameAt(i).x, levelkit::nameAt(i).y, names[i]);
        // Counts 30 steps to the second, so step 2700 gives 90 seconds and "time: 0:1:30". The
        // text changes once in 30 steps, and the hour stays 0.
        const long s = static_cast<long>(rt.stepCount() / 30);
        rt.drawText(levelkit::kTimerAt.x, levelkit::kTimerAt.y,
                    "time: 0:" + std::to_string(s / 60) + ":" + std::to_string(s % 60));
        rt.drawState().colour = 255;
        rt.drawText(levelkit::kDoneAt.x, levelkit::kDoneAt.y, "done in: 0:1:23");
    };
    game.kinds.add({"obj_frame", "", frame, {}, -10});

    engine::RoomDef room{kRoom, 1024, 576, "bg_desert", {}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // True for one cell in each row and column: (0,0), (1,3), (2,2) and (3,1). The index
            // (r * 2 + c) % 4 then gives 0, 1, 2 and 3, so each animal is given once and the other
            // twelve cells are empty.
            const bool given = (r + c) % 4 == 0;
            room.instances.push_back(
                {given ? std::string("obj_") + animals[(r * 2 + c) % 4] : "obj_empty", 192 + 64.0 * c, 192 + 64.0 * r});
        }
    // The four animals to choose from stand in a column at x 512, level with the grid's rows at y
    // 192, 256, 320 and 384.
    for (int i = 0; i < 4; ++i)
        room.instances.push_back({std::string("obj_") + animals[i], 512, 192 + 64.0 * i});
    for (const Button& b : buttons)
        room.instances.push_back({std::string("obj_") + b.sprite, b.x, b.y});
    // Its position does not matter to the texts, which are drawn at fixed room points.
    room.instances.push_back({"obj_frame", 0, 0});
    game.rooms.add(room);
    return game;
}

const engine::GameContent& benchGame()
{
    static const engine::GameContent game = [] {
        engine::GameContent real = app::buildGame();
        if (real.rooms.indexOf(kRoom))
            return real;
        std::cerr << "sdl_bench: the game has no " << kRoom << " yet; timing a stand-in with its layout\n";
        return desertStandIn();
    }();
    return game;
}

// The caller's temporary folder takes the settings files, which keeps the runs apart from a
// player's own.
sdlfront::RunOptions benchOptions(const testsupport::TempDir& data)
{
    sdlfront::RunOptions options;
    options.displaySet = true;
    options.displayW = 1024;
    options.displayH = 576;
    options.dataDir = data.path();
    options.room = kRoom;
    options.screenshot = "-";  // scripted: links are logged, not opened
    return options;
}

// The session is opened and warmed up once, outside the measured loop, so the samples hold the
// running cost of a frame and not the loading.
void BM_StepAndRenderDesert(benchmark::State& state)
{
    testsupport::TempDir data;
    std::ostringstream log;
    sdlfront::Session session(benchGame(), benchOptions(data), log);
    std::string error;
    if (!session.open(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 30; ++i) {  // pictures and fonts loaded, text cache warm
        session.step({});
        session.render();
    }
    // Kept beside the library's own timing, which gives a mean: a few slow frames move the median
    // far less.
    std::vector<double> samples;
    for (auto _ : state) {
        // One sample covers events, step and render together; storing it comes after its clock has
        // been read.
        const auto t0 = Clock::now();
        session.pumpEvents(false);
        session.step({});
        session.render();
        samples.push_back(ms(Clock::now() - t0));
    }
    int w = 0, h = 0;
    // Reports the size really drawn in pixels, which can differ from the window size asked for on
    // a high-density display.
    SDL_GetRendererOutputSize(session.sdlRenderer(), &w, &h);
    state.counters["median_ms"] = median(samples);
    // Printed next to the median for comparison; going over it does not fail the run.
    state.counters["goal_ms"] = 2;
    state.counters["output_w"] = w;
    state.counters["output_h"] = h;
}
// The fixed count gives every run the same number of samples for the median.
BENCHMARK(BM_StepAndRenderDesert)->Iterations(600)->Unit(benchmark::kMillisecond);

// A window and renderer made and presented once, as SDL alone does it.
double bareFirstFrame()
{
    // The clock covers SDL_Init up to the return of the first present. Taking the window down
    // again comes after the time is read.
    const auto t0 = Clock::now();
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 576,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED);
    if (!r)
        r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    const double t = ms(Clock::now() - t0);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    // Shuts SDL down fully, so that the next round pays for SDL_Init again.
    SDL_Quit();
    return t;
}

double gameFirstFrame(const testsupport::TempDir& data)
{
    std::ostringstream log;
    // Starts before the session is constructed, so its construction and opening both count. The
    // game content is already built by then, because the benchmark calls benchGame() first.
    const auto t0 = Clock::now();
    double t = 0;
    {
        sdlfront::Session session(benchGame(), benchOptions(data), log);
        std::string error;
        if (!session.open(error))
            return -1;
        session.pumpEvents(false);
        session.step({});
        session.render();
        // Read while the session is still alive: its destructor runs at the closing brace, outside
        // the measured time.
        t = ms(Clock::now() - t0);
    }
    return t;
}

void BM_StartToFirstFrame(benchmark::State& state)
{
    testsupport::TempDir data;
    // Builds the shared content now, or the first game sample would include it.
    benchGame();
    bareFirstFrame();  // libraries paged in for both
    std::vector<double> bare, game;
    for (auto _ : state) {
        // The two are timed in turn, so a slow spell on the machine weighs on both lists.
        bare.push_back(bareFirstFrame());
        game.push_back(gameFirstFrame(data));
        // The library wants seconds here: 45 ms is passed as 0.045. Only the game's time is
        // reported as the iteration time; the bare one appears in the counters.
        state.SetIterationTime(game.back() / 1000);
    }
    const double b = median(bare), g = median(game);
    state.counters["bare_ms"] = b;
    state.counters["game_ms"] = g;
    // The ratio of the two medians: 30 ms against 20 ms gives 1.5, just at the goal. A bare median
    // of zero gives 0 instead of a division by zero.
    state.counters["ratio"] = b > 0 ? g / b : 0;
    state.counters["goal_ratio"] = 1.5;
}
// With 15 rounds the median is the true middle value, the eighth smallest. Manual time makes the
// library use the value set in the loop, not the whole round with its bare run and clean-up.
BENCHMARK(BM_StartToFirstFrame)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

// Written out instead of BENCHMARK_MAIN because the driver names must be in the environment before
// the first SDL start-up reads them.
int main(int argc, char** argv)
{
    // No display or sound card needed: the numbers are for the offscreen driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The last argument 0 keeps a value that is already set, so another driver can be chosen from
    // the shell.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
