/*
 * Builds a two-room game in which one kind keeps changing state and the other reacts to a press,
 * enough to exercise stepping, drawing, sound and room changes without the real rooms.
 */
#include "tests/support/smoke_game.hpp"

#include <string>

namespace testsupport {

namespace {

// The count lives here and not in the behaviour, because one behaviour object serves the whole
// kind; describe() exposes it as "n".
struct CounterState : engine::RoleState {
    double n = 0;
    void describe(engine::VarSink& out) const override { out.number("n", n); }
};

}  // namespace

engine::GameContent smokeGame()
{
    engine::GameContent game;
    game.sprites.add("spr_box", {32, 32, 0, 0, 2});

    auto counter = std::make_shared<engine::Behaviour>();
    counter->makeState = [] { return std::make_unique<CounterState>(); };
    counter->step = [](engine::Runtime&, engine::Instance& self) { self.as<CounterState>().n += 1; };
    counter->draw = [](engine::Runtime& rt, engine::Instance& self) {
        rt.drawSelf(self);
        // Without the cast to int, to_string would print a double such as 3 as "3.000000".
        rt.drawText(self.x, self.y + 40, "n=" + std::to_string(static_cast<int>(self.as<CounterState>().n)));
    };
    game.kinds.add({"obj_counter", "spr_box", counter, {}, 0});

    auto door = std::make_shared<engine::Behaviour>();
    door->leftPress = [](engine::Runtime& rt, engine::Instance&) {
        rt.audio().play("snd_door", 2, false);
        rt.gotoRoom("rm_second");
    };
    game.kinds.add({"obj_door", "spr_box", door, {}, 0});

    game.rooms.add({"rm_smoke", 640, 480, "", {{"obj_counter", 100, 100}, {"obj_door", 300, 100}}});
    game.rooms.add({"rm_second", 640, 480, "", {{"obj_counter", 50, 50}}});
    return game;
}

}  // namespace testsupport
