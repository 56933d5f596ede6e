// The erase button and its indicator, whose existence is the erase mode.
#include "engine/runtime.hpp"
#include "levelkit/roles.hpp"
#include "levelkit/shared_names.hpp"

namespace levelkit {

std::shared_ptr<const engine::Behaviour> eraseButtonBehaviour()
{
    auto b = std::make_shared<engine::Behaviour>();
    // Acts on the press and never shows a pressed frame.
    b->leftPress = [](engine::Runtime& rt, engine::Instance& self) {
        if (rt.globals().paused != 0)
            return;
        if (!rt.exists(kEraseIndicator))
            rt.create(kEraseIndicator, self.x, self.y);
        else
            rt.destroyAll(kEraseIndicator);
    };
    return b;
}

std::shared_ptr<const engine::Behaviour> eraseIndicatorBehaviour()
{
    auto b = std::make_shared<engine::Behaviour>();
    b->create = [](engine::Runtime&, engine::Instance& self) { self.animSpeed = 0.2; };
    return b;
}

}  // namespace levelkit
