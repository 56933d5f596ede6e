// The game's quit requests through the real step loop, with the real analytics client posting to
// collectors on this machine: one that answers, one that is not there and one that never answers.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "camera/camera.hpp"
#include "frame/build_settings.hpp"
#include "frame/frame.hpp"
#include "platform/analytics_client.hpp"
#include "platform/headless/recorder.hpp"
#include "platform/ini_settings.hpp"
#include "platform/social_sdk.hpp"
#include "tests/frame_services/collector.hpp"
#include "tests/support/harness.hpp"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// The content is built on the first call and then shared by every Rig in this file.
const engine::GameContent& game()
{
    static const engine::GameContent content = [] {
        engine::GameContent g;
        frame::registerFrameKinds(g);
        camera::registerCameraKinds(g);
        frame::addOpeningRooms(g);
        return g;
    }();
    return content;
}

// The game in the title room with recording services but a real analytics client.
struct Rig {
    // The runtime is created in the body, once all the members it gets pointers to exist. Starting
    // it in the title room also initialises the social service, which the first test relies on.
    explicit Rig(platform::WebAnalyticsOptions options) : analytics(std::move(options))
    {
        runtime = std::make_unique<engine::Runtime>(game(),
                                                    engine::Services{&audio, &settings, &system, &analytics, &social});
        runtime->start("rm_1_Title");
    }
    void step(bool backKey = false)
    {
        engine::StepInput input;
        input.backKey = backKey;
        runtime->step(input);
    }
    void press(double x, double y)
    {
        engine::StepInput input;
        input.leftPress = engine::Point{x, y};
        runtime->step(input);
    }
    // The quit dialog's "Yes" with `rate` 1: the game ends.
    void quitAndEnd()
    {
        runtime->globals().rate = 1;
        step(true);
        // The button does not have to be there right after the back key, so the loop steps until
        // it exists. The limit of 30 keeps a missing dialog from hanging the test; the press then
        // hits nothing and the caller's check for the end fails.
        for (int i = 0; i < 30 && !runtime->exists("obj_button1"); ++i)
            step();
        press(384 - 90, 266);
    }

    // The order of the members matters. The folder comes before the store that uses it, the
    // recorder before the services that write to it, and the runtime last, so that it is destroyed
    // first while its services are still alive.
    testsupport::TempDir data;
    headless::Recorder recorder;
    headless::RecordingAudio audio{recorder};
    platform::IniSettingsStore store{data.path()};
    headless::RecordingSettings settings{store, recorder};
    headless::RecordingSystem system{recorder};
    platform::SocialStandIn social;
    platform::WebAnalytics analytics;
    std::unique_ptr<engine::Runtime> runtime;
};

// One step with the back key sends two events, first the count of wins and then the rate, which is
// still 0 here.
TEST(AnalyticsInGame, BackKeySendsSuccessAndRateToTheCollector)
{
    servicestest::Collector collector;
    Rig rig({.collectorUrl = collector.url()});
    EXPECT_TRUE(rig.social.initialised());
    rig.runtime->globals().success = 4;
    rig.step(true);
    // The wait ends when both requests have reached the handler. The shutdown after it lets the
    // worker finish, so both forms are stored before they are read.
    ASSERT_TRUE(collector.waitForRequests(2, 5s));
    rig.analytics.shutdown();
    const auto got = collector.received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].at("ea"), "Success");
    EXPECT_EQ(got[0].at("el"), "4");
    EXPECT_EQ(got[1].at("ea"), "Rate");
    EXPECT_EQ(got[1].at("el"), "0");
    EXPECT_EQ(got[0].at("tid"), frame::settings::GATrackingID);
}

TEST(AnalyticsInGame, UnreachableCollectorChangesNothingAndTheEndIsQuick)
{
    Rig rig({.collectorUrl = servicestest::unreachableUrl()});
    // Five back keys in a row still leave a single dialog, and the failing posts do not touch the
    // rate.
    for (int i = 0; i < 5; ++i)
        rig.step(true);
    EXPECT_EQ(rig.runtime->count("obj_message6"), 1);
    EXPECT_EQ(rig.runtime->globals().rate, 0);
    rig.quitAndEnd();
    ASSERT_TRUE(rig.runtime->ended());
    const auto start = Clock::now();
    rig.analytics.shutdown();
    EXPECT_LT(Clock::now() - start, 3s);
}

TEST(AnalyticsInGame, HangingCollectorNeverHoldsUpAStepAndTheEndKeepsItsBound)
{
    // It is declared before the rig, so it outlives the client that is still connected to it.
    servicestest::HangingCollector collector;
    // A long request timeout: a send that waited for the network would take this long.
    Rig rig({.collectorUrl = collector.url(), .requestTimeout = 30s});
    const auto before = Clock::now();
    for (int i = 0; i < 60; ++i)
        rig.step(true);  // 120 sends
    // The limit lies far below the 30 s request timeout, so a single send that waited for its
    // answer would already break it.
    EXPECT_LT(Clock::now() - before, 5s) << "sends only queue";
    // The worker is still busy with an unanswered post, so events must be left over for the
    // shutdown to deal with.
    EXPECT_GT(rig.analytics.queued(), 0u);
    rig.quitAndEnd();
    ASSERT_TRUE(rig.runtime->ended());
    const auto start = Clock::now();
    rig.analytics.shutdown();
    // The extra second is leeway for the join and a slow machine.
    EXPECT_LT(Clock::now() - start, 3s) << "queued events get at most 2 s";
}

}  // namespace
