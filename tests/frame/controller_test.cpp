// The start-up controller, analytics and social start-up, through the real step loop.
#include <gtest/gtest.h>

#include "frame/dialog.hpp"
#include "tests/frame/frame_game.hpp"

using frametest::frameGame;
using testsupport::eventsOf;
using testsupport::Harness;

namespace {

// The view height stays at 576 and the width follows the display's shape, rounded to a whole
// number: 1280x800 gives 576 * 1280 / 800 = 921.6, so 922. A 1920x1080 and a 1024x576 display have
// the same shape and both give 1024.
TEST(Controller, SetsTheViewUpFromTheDisplayShape)
{
    struct Case {
        int displayW, displayH;
        double viewW;
    };
    for (const Case c : {Case{1920, 1080, 1024}, Case{1280, 800, 922}, Case{1024, 768, 768}, Case{1024, 576, 1024}}) {
        SCOPED_TRACE(std::to_string(c.displayW) + "x" + std::to_string(c.displayH));
        Harness h(frameGame(), "rm_2_rules", c.displayW, c.displayH);
        const engine::View& v = h.rt().view();
        EXPECT_EQ(v.w, c.viewW);
        EXPECT_EQ(v.h, 576);
        EXPECT_EQ(v.portW, c.viewW);
        EXPECT_EQ(v.portH, 576);
        const engine::Screen& s = h.rt().screen();
        // Surface, interface and window must all take the view's size, so that no further scaling
        // comes between them.
        for (auto [w, hh] : {std::pair{s.surfaceW, s.surfaceH}, std::pair{s.interfaceW, s.interfaceH},
                             std::pair{s.windowW, s.windowH}}) {
            EXPECT_EQ(w, c.viewW);
            EXPECT_EQ(hh, 576);
        }
    }
}

TEST(Controller, EveryRoomStartResetsPausedAndSoundsAndStartsTheMusicOnce)
{
    Harness h(frameGame(), "rm_2_rules");
    auto music = eventsOf(h.events(), "music");
    // Reading the events also uses them up, so the later reads in this test see just what happened
    // since the one before.
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0]["action"], "play");
    EXPECT_EQ(music[0]["priority"], 1);

    // Both flags are set to the opposite of their start values, so the checks below fail if the
    // new controller leaves them alone.
    h.rt().globals().paused = 1;
    h.rt().globals().sounds = 0;
    h.rt().restartRoom();
    h.step();
    EXPECT_EQ(h.rt().globals().paused, 0);
    EXPECT_EQ(h.rt().globals().sounds, 1);
    EXPECT_TRUE(eventsOf(h.events(), "music").empty()) << "the music still plays: no second copy";

    // Stopped (by the music button, later), it starts again with the next room's controller.
    h.rt().audio().stop("snd_music");
    // Drops whatever the stop itself recorded, so that the count below covers the restart alone.
    h.events();
    h.rt().restartRoom();
    h.step();
    EXPECT_EQ(eventsOf(h.events(), "music").size(), 1u);
}

TEST(Controller, ReadsSuccessAndRateFromTheirFilesOrZero)
{
    Harness first(frameGame(), "rm_2_rules");
    EXPECT_EQ(first.rt().globals().success, 0);
    EXPECT_EQ(first.rt().globals().rate, 0);

    // The last argument keeps the harness from starting the room, which leaves time to fill the
    // store before the controller reads it at h.start.
    Harness h(frameGame(), "rm_2_rules", 1024, 576, false);
    h.rt().globals().success = 99;  // the files, not what was in memory, count
    {
        auto f = h.store().open("success");
        // The section is spelled "sucess" while the file is "success"; the quit request writes
        // under the same names, so changing one side alone would lose the stored count.
        f->writeReal("sucess", "global.success", 7);
        f->close();
        auto r = h.store().open("rate");
        r->writeReal("rate", "global.rate", 1);
        r->close();
    }
    h.start("rm_2_rules");
    EXPECT_EQ(h.rt().globals().success, 7);
    EXPECT_EQ(h.rt().globals().rate, 1);
}

TEST(Controller, TitleRoomStartsTheServicesAndShowsTheMapHint)
{
    Harness h(frameGame(), "rm_1_Title");
    const auto events = h.events();
    // The start-up events come mixed with others, so the loop looks for each kind wherever it
    // stands and does not fix their order.
    bool setUp = false, social = false;
    for (const auto& e : events) {
        if (e.contains("analytics_setup")) {
            setUp = true;
            EXPECT_EQ(e["analytics_setup"]["dry_run"], false);
        }
        social = social || e.contains("social");
    }
    EXPECT_TRUE(setUp);
    EXPECT_TRUE(social);
    EXPECT_EQ(h.count("obj_message9"), 1);
    EXPECT_EQ(h.rt().room().width, 2560);
    EXPECT_EQ(h.rt().room().height, 1440);

    // A plain room's controller shows no map hint.
    Harness rules(frameGame(), "rm_2_rules");
    EXPECT_EQ(rules.count("obj_message9"), 0);
}

}  // namespace
