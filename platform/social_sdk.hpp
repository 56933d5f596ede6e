#pragma once

#include "engine/services.hpp"

namespace platform {

// Our stand-in for the social-network SDK: the game only initialises it and uses nothing else.
class SocialStandIn final : public engine::SocialSdk {
public:
    void initialise() override { initialised_ = true; }
    bool initialised() const { return initialised_; }

private:
    bool initialised_ = false;
};

}  // namespace platform
