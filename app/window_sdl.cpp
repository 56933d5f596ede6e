#include <optional>

#include "app/front_end.hpp"
#include "frame/build_settings.hpp"
#include "levelkit/level_record.hpp"
#include "platform/analytics_client.hpp"
#include "platform/network_check.hpp"
#include "platform/sdl/front_end.hpp"
#include "platform/social_sdk.hpp"

namespace app {

int runWindow(const engine::GameContent& game, const Options& options)
{
    sdlfront::RunOptions run;
    run.displaySet = options.displaySet;
    run.displayW = options.displayW;
    run.displayH = options.displayH;
    run.dataDir = options.dataDir;
    run.assetDir = options.assetDir;
    run.room = options.room;
    run.script = options.script;
    run.screenshot = options.screenshot;
    run.endsProcess = true;
    run.networkConnected = platform::networkInterfaceUp;
    // Closing the window ends the game as quitting does: the count of wins is kept first.
    run.onWindowClosed = [](engine::Runtime& rt) { levelkit::writeSuccess(rt.settings(), rt.globals().success); };

    // A scripted screenshot run sends nothing anywhere; a player's game reports its quit events.
    std::optional<platform::WebAnalytics> analytics;
    platform::SocialStandIn social;
    if (options.screenshot.empty())
        analytics.emplace(
            platform::WebAnalyticsOptions{.collectorUrl = std::string(frame::settings::analytics_collector_url)});
    run.analytics = analytics ? &*analytics : nullptr;
    run.social = &social;
    return sdlfront::run(game, run);  // on its way out the analytics client gives queued events two seconds
}

}  // namespace app
