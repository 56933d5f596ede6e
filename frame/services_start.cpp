// Start-up of the outside services: the analytics client and the social SDK.
#include <memory>

#include "frame/build_settings.hpp"
#include "frame/registration.hpp"

namespace frame::detail {

void addServiceStartKinds(engine::KindRegistry& kinds)
{
    auto analytics = std::make_shared<engine::Behaviour>();
    analytics->gameStart = [](engine::Runtime& rt, engine::Instance&) {
        // Dry run off: the events are really sent.
        constexpr bool bDryRun = false;
        rt.analytics().setup(settings::GATrackingID, bDryRun);
    };
    kinds.add({"anlytics", "", analytics, {}, 0});

    auto social = std::make_shared<engine::Behaviour>();
    social->create = [](engine::Runtime& rt, engine::Instance&) { rt.social().initialise(); };
    kinds.add({"facebookinit", "", social, {}, 0});
}

}  // namespace frame::detail
