// A seeded monkey: random presses, releases, touches, wheel steps and back keys over every room,
// checking what must never happen. Set MONKEY_SEED to replay a failure.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "levelkit/levelkit.hpp"
#include "levels/levels.hpp"
#include "tests/app/game.hpp"

namespace {

using namespace gametest;

// The total over all episodes, not for each room. An episode has at most 6000 steps, so there are
// at least 34 of them.
constexpr long kSteps = 200'000;

// A settings file parses when every line is blank, a [section] or a key = number.
bool parses(const std::filesystem::path& file, std::string& bad)
{
    static const std::regex section(R"(\[[^\]\r\n]+\])");
    // Takes "timers = 12.5" and "timers = 1e-05" but not "timers = nan" or a key without a value,
    // so a number written badly fails here.
    static const std::regex pair(R"([^=\s]+ = -?[0-9]+(\.[0-9]+)?(e[-+]?[0-9]+)?)");
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && !std::regex_match(line, section) && !std::regex_match(line, pair)) {
            bad = file.filename().string() + ": " + line;
            return false;
        }
    return true;
}

// How many of a level's cell kinds cover one cell point; more than one is a broken grid.
int cellsAt(engine::Runtime& rt, const levelkit::LevelDefinition& level, double x, double y)
{
    // An empty cell left under a placed animal counts 2, as do two animals on one point.
    int n = 0;
    auto countHere = [&](engine::Instance& i) { n += rt.shapeOf(i).contains(x, y) ? 1 : 0; };
    rt.forEach(level.emptyCell, countHere);
    for (const auto& slot : level.slots)
        rt.forEach(slot.placedAnimal, countHere);
    return n;
}

// All choices draw from one generator, so the order of the draws is part of a replay: adding,
// removing or moving a chance() call changes everything after it for the same seed.
class Monkey {
public:
    explicit Monkey(unsigned seed) : rng_(seed) {}

    // The spots worth pressing in a room: its instances' middles, plus anywhere at all.
    engine::Point target(engine::Runtime& rt)
    {
        // The empty check also guards the index below, where size() - 1 would wrap round to a huge
        // number.
        if (chance(0.25) || rt.instances().empty()) {
            const auto& room = rt.room();
            return {uniform(0, room.width), uniform(0, room.height)};
        }
        const auto& all = rt.instances();
        const auto& i = *all[std::uniform_int_distribution<std::size_t>(0, all.size() - 1)(rng_)];
        const engine::Box box = rt.shapeOf(i);
        return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    }

    // Press and release are drawn independently, so a step can have both, one or neither, and a
    // press may be held over many steps or released somewhere else.
    void act(testsupport::Harness& h)
    {
        engine::Runtime& rt = h.rt();
        if (chance(0.3)) {
            const auto p = target(rt);
            h.press(p.x, p.y);
        }
        if (chance(0.3)) {
            const auto p = chance(0.7) ? target(rt) : engine::Point{uniform(0, 1024), uniform(0, 576)};
            h.release(p.x, p.y);
        }
        // Two fingers, each drawn apart. The lift is drawn only when the touch was not, so its
        // chance is 0.95 * 0.05 = 4.75%.
        for (int t = 0; t < 2; ++t) {
            if (chance(0.05))
                h.touch(t, uniform(0, rt.screen().displayW), uniform(0, rt.screen().displayH));
            else if (chance(0.05))
                h.lift(t);
        }
        if (chance(0.02))
            h.wheel(chance(0.5));
        if (chance(0.002))
            h.backKey();
        if (chance(0.01))
            h.network(chance(0.5));
    }

    bool chance(double p) { return std::uniform_real_distribution<>(0, 1)(rng_) < p; }
    double uniform(double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(rng_); }
    long between(long lo, long hi) { return std::uniform_int_distribution<long>(lo, hi)(rng_); }

private:
    // The standard fixes this engine's numbers but not those of the distributions, so a seed
    // replays surely only with the same standard library.
    std::mt19937 rng_;
};

TEST(Monkey, RandomPlayOverEveryRoomBreaksNothing)
{
    const char* fromEnv = std::getenv("MONKEY_SEED");
    // Without the variable the seed is fixed, so ordinary runs repeat; text that is no number
    // gives seed 0.
    const unsigned seed = fromEnv ? static_cast<unsigned>(std::strtoul(fromEnv, nullptr, 10)) : 20261227u;
    SCOPED_TRACE("MONKEY_SEED=" + std::to_string(seed));
    Monkey monkey(seed);
    const auto& rooms = game().rooms;

    long steps = 0;
    // Episodes start in the rooms in turn and begin again at the first after the last.
    for (std::size_t episode = 0; steps < kSteps; ++episode) {
        const std::string& room = rooms.at(episode % rooms.size()).name;
        testsupport::Harness h(game(), room);
        const long length = monkey.between(500, 6000);
        // Ends at the episode's length, at the shared total or when the game has ended, whichever
        // comes first.
        for (long s = 0; s < length && steps < kSteps && !h.rt().ended(); ++s, ++steps) {
            monkey.act(h);
            h.step();
            engine::Runtime& rt = h.rt();
            ASSERT_LE(rt.count("obj_message6"), 1) << "two quit dialogs at step " << steps << " in " << rt.room().name;
            // Looked up afresh each step, because a button may have led to another room; rooms
            // without a level have no grid to check.
            if (const auto* level = levelkit::levelOfRoom(game(), rt.room().name)) {
                for (int row = 0; row < 4; ++row) {
                    for (int col = 0; col < 4; ++col) {
                        ASSERT_LE(cellsAt(rt, *level, levelkit::cellPoint(col), levelkit::cellPoint(row)), 1)
                            << "two instances on one cell at step " << steps;
                    }
                }
            }
        }
        // Settings are checked once an episode, while its harness still exists.
        for (const auto& entry : std::filesystem::directory_iterator(h.dataDir())) {
            std::string bad;
            ASSERT_TRUE(parses(entry.path(), bad)) << bad;
        }
    }
}

}  // namespace
