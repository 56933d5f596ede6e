// One hour of play in the Asian desert, as the headless runner plays it: 108,000 steps; and the
// check of the levels at start.
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/catalogue_check.hpp"
#include "app/game_content.hpp"
#include "levelkit/levelkit.hpp"
#include "levels/levels.hpp"
#include "tests/support/harness.hpp"

namespace {

// The whole game, so the room holds the start-up controller and the heads-up buttons as it does in play.
engine::GameContent desertGame() { return app::buildGame(); }

std::string timeLine(const engine::Runtime& rt)
{
    for (const auto& c : rt.displayList())
        if (const auto* t = std::get_if<engine::TextCommand>(&c); t && t->text.starts_with("time: "))
            return t->text;
    return {};
}

// Half the cells filled and one animal chosen, so the check and selection paths have work too.
void halfFilled(testsupport::Harness& h)
{
    const levelkit::LevelDefinition level = levelkit::asianDesert();
    int placed = 0;
    for (int row = 0; row < 4 && placed < 6; ++row)
        for (int col = 0; col < 4 && placed < 6; ++col)
            if (level.grid[row][col].toFill) {
                h.press(levelkit::kPaletteX + 1, levelkit::paletteY(level.grid[row][col].slot) + 1);
                h.step();
                h.press(levelkit::cellPoint(col) + 1, levelkit::cellPoint(row) + 1);
                h.step();
                ++placed;
            }
    h.press(levelkit::kPaletteX + 1, levelkit::paletteY(1) + 1);
    h.step();
}

void BM_AsianDesertOneHour(benchmark::State& state)
{
    const engine::GameContent game = desertGame();
    for (auto _ : state) {
        state.PauseTiming();
        testsupport::Harness h(game, "rm_2x2_12_AsianDesert");
        halfFilled(h);
        const long done = static_cast<long>(h.rt().stepCount());
        state.ResumeTiming();
        h.step(108000 - done);
        state.PauseTiming();
        if (timeLine(h.rt()) != "time: 1:0:0")
            state.SkipWithError("the timer does not show one hour");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 108000);
}
BENCHMARK(BM_AsianDesertOneHour)->Unit(benchmark::kMillisecond);

// What the game's check of its levels costs at every start, before any window opens.
void BM_CatalogueCheckAtStart(benchmark::State& state)
{
    const auto& levels = levels::allLevels();
    std::ostringstream said;
    for (auto _ : state)
        if (!app::checkCatalogue(levels, said))
            state.SkipWithError("the catalogue has faults");
}
BENCHMARK(BM_CatalogueCheckAtStart)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
