// Step rate of a busy room and the cost of looking up an instance at a point.
#include <benchmark/benchmark.h>

#include <string>

#include "tests/support/harness.hpp"

namespace {

// Each cell has its own count of steps, kept in the state that makeState creates.
struct Mover : engine::RoleState {
    double ticks = 0;
};

engine::GameContent busyRoom()
{
    engine::GameContent game;
    game.sprites.add("spr_cell", {64, 64, 0, 0, 4});
    auto b = std::make_shared<engine::Behaviour>();
    b->makeState = [] { return std::make_unique<Mover>(); };
    b->create = [](engine::Runtime&, engine::Instance& self) { self.animSpeed = 0.2; };
    b->step = [](engine::Runtime& rt, engine::Instance& self) {
        // On every 30th step the count starts again and alarm 0 is set, so the alarm path gets
        // work too.
        if (++self.as<Mover>().ticks == 30) {
            self.as<Mover>().ticks = 0;
            rt.setAlarm(self, 0, 5);
        }
    };
    b->alarm[0] = [](engine::Runtime&, engine::Instance& self) { self.frame = 1; };
    b->draw = [](engine::Runtime& rt, engine::Instance& self) {
        rt.drawSelf(self);
        rt.drawText(self.x, self.y, "cell");
    };
    game.kinds.add({"obj_cell", "spr_cell", b, {}, 0});
    engine::RoomDef room{"rm_busy", 1024, 576, "", {}};
    // Fills rows of 16, 64 apart: i = 37 is column 5, row 2, at (320, 128). The last row holds
    // four.
    for (int i = 0; i < 100; ++i)
        room.instances.push_back({"obj_cell", double(i % 16) * 64, double(i / 16) * 64});
    game.rooms.add(room);
    return game;
}

void BM_StepOfAHundredInstances(benchmark::State& state)
{
    const engine::GameContent game = busyRoom();
    testsupport::Harness h(game);
    for (auto _ : state)
        h.step();
    // One item is one step of the whole room, not of one instance.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StepOfAHundredInstances);

void BM_InstanceAtPoint(benchmark::State& state)
{
    const engine::GameContent game = busyRoom();
    testsupport::Harness h(game);
    double x = 0;
    for (auto _ : state) {
        // Keeps the compiler from dropping a lookup whose result is not used.
        benchmark::DoNotOptimize(h.rt().instanceAt("obj_cell", x, 300));
        // x runs 0, 37, 74 and so on to 1036, just past the room's width, then starts again at 0.
        x = x > 1000 ? 0 : x + 37;
    }
}
BENCHMARK(BM_InstanceAtPoint);

}  // namespace

BENCHMARK_MAIN();
