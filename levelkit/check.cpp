// Checking: the level's check button and the four check markers.
#include "engine/runtime.hpp"
#include "levelkit/bound_level.hpp"
#include "levelkit/roles.hpp"
#include "levelkit/shared_names.hpp"

namespace levelkit {

namespace {

// A request per slot that has an animal placed; the animals answer it in this step's per-step phase.
void requestChecks(engine::Runtime& rt, engine::Instance& self)
{
    const BoundLevel& level = *self.kind->dataAs<LevelRole>().level;
    for (int n = 1; n <= 4; ++n)
        if (rt.exists(level.slot(n).placedAnimal))
            rt.create(kCheckMarkers[static_cast<std::size_t>(n - 1)], self.x, self.y);
}

void checkRelease(engine::Runtime& rt, engine::Instance& self)
{
    if (rt.globals().paused == 0)
        requestChecks(rt, self);
}

std::shared_ptr<const engine::Behaviour> checkButton(engine::Handler release)
{
    auto b = std::make_shared<engine::Behaviour>();
    b->anyRelease = engine::showingFrame(0);
    b->leftRelease = std::move(release);
    b->leftPress = engine::showingFrame(1);
    return b;
}

}  // namespace

std::shared_ptr<const engine::Behaviour> checkButtonBehaviour() { return checkButton(checkRelease); }

// The second check button checks while paused too.
std::shared_ptr<const engine::Behaviour> secondCheckButtonBehaviour() { return checkButton(requestChecks); }

std::shared_ptr<const engine::Behaviour> checkMarkerBehaviour() { return std::make_shared<engine::Behaviour>(); }

}  // namespace levelkit
