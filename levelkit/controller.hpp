#pragma once

#include "engine/instance.hpp"

namespace engine {
class Runtime;
}

namespace levelkit {

// The level controller's variables, by their game names.
struct ControllerState : engine::RoleState {
    double varInst = 0;  // 1 once the win is detected
    double timerh = 0;   // stored completion time
    double timerm = 0;
    double timers = 0;
    double done = 0;
    double timer1 = 0;  // level timer: seconds
    double timer2 = 0;  // minutes
    double timer3 = 0;  // hours

    void describe(engine::VarSink& out) const override;
};

// The resume the pause button asks for: one seconds tick at once, unless a win dialog exists.
void resumeController(engine::Runtime& rt, engine::Instance& controller);

}  // namespace levelkit
