/*
 * Gathers script commands into the input of the next step. apply() may run many times between two
 * steps; next() hands over what has gathered and clears it, while touches are kept apart in touch_
 * and copied into each step.
 */
#include "platform/headless/script_input.hpp"

namespace headless {

namespace {
// The lambdas that name a type win over the generic one, which catches the remaining commands and
// returns false.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
}  // namespace

bool ScriptInput::apply(const ScriptCommand& command)
{
    // clang-format off
    return std::visit(
        Overloaded{
            [&](const PressCmd& c) { pending_.leftPress = engine::Point{c.x, c.y}; return true; },
            [&](const ReleaseCmd& c) { pending_.leftRelease = engine::Point{c.x, c.y}; return true; },
            [&](const TouchCmd& c) {
                Held& t = touch_[c.index];
                // Touching an index that is already held moves it without a new press.
                t.fresh = !t.held;
                t.held = true;
                t.x = c.x;
                t.y = c.y;
                return true;
            },
            [&](const LiftCmd& c) { touch_[c.index] = Held{}; return true; },
            [&](const WheelCmd& c) { ++(c.up ? pending_.wheelUp : pending_.wheelDown); return true; },
            [&](const BackKeyCmd&) { pending_.backKey = true; return true; },
            [](const auto&) { return false; },
        },
        command);
    // clang-format on
}

engine::StepInput ScriptInput::next(const engine::Runtime& runtime)
{
    engine::StepInput input = pending_;
    pending_ = engine::StepInput{};
    for (int i = 0; i < 2; ++i) {
        Held& t = touch_[i];
        engine::Touch& out = input.touch[i];
        out.held = t.held;
        out.pressed = t.held && t.fresh;
        // "touch 0 5 5" and "step 3" give pressed in the first step and held in all three.
        t.fresh = false;
        out.rawX = t.x;
        out.rawY = t.y;
        // Worked out anew for each step, because the view may have moved under a still finger.
        const engine::Point room = runtime.displayToRoom(t.x, t.y);
        out.roomX = room.x;
        out.roomY = room.y;
    }
    return input;
}

}  // namespace headless
