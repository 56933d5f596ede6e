#pragma once

#include "engine/input.hpp"
#include "engine/runtime.hpp"
#include "platform/headless/script.hpp"

namespace headless {

// Turns script commands into the input of the coming steps: a press, release, wheel step or back key
// belongs to the next step only; a touch stays held from the next step until it is lifted.
class ScriptInput {
public:
    // Returns false for commands that are not input (step, dump, network).
    bool apply(const ScriptCommand& command);
    // The input of the next step; room positions of touches go through the runtime's current view.
    engine::StepInput next(const engine::Runtime& runtime);

private:
    engine::StepInput pending_;
    struct Held {
        bool held = false;
        bool fresh = false;
        double x = 0, y = 0;
    } touch_[2];
};

}  // namespace headless
