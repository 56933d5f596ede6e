#include "levelkit/controller.hpp"
#include "levelkit/level_registry.hpp"
#include "levelkit/level_room.hpp"

namespace levelkit {

void resumeLevel(engine::Runtime& rt)
{
    const LevelDefinition* level = levelOfRoom(rt.room());
    if (!level)
        return;
    // The room holds its controller once; should it hold more, the first resumes.
    for (const auto& instance : rt.instances())
        if (instance->alive && instance->active && instance->is(level->controller)) {
            resumeController(rt, *instance);
            return;
        }
}

}  // namespace levelkit
