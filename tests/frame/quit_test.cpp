// The quit request (back key and the later quit buttons) and the quit and invitation dialogs.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "frame/build_settings.hpp"
#include "frame/dialog.hpp"
#include "frame/quit.hpp"
#include "frame/store_link.hpp"
#include "levelkit/level_record.hpp"
#include "tests/frame/frame_game.hpp"

using frametest::frameGame;
using frametest::stepUntil;
using nlohmann::json;
using testsupport::eventsOf;
using testsupport::Harness;

namespace {

// The writes and analytics events of a list, in their order.
json writesAndSends(const json& events)
{
    // Starts as an empty array, not as null, so that a list without matches compares equal to an
    // empty array.
    json out = json::array();
    for (const auto& e : events)
        if (e.contains("write") || e.contains("analytics"))
            out.push_back(e);
    return out;
}

// What one quit request must leave behind, in this order: the write of the success count, then the
// Success event, then the Rate event. The file receives a number while the events carry text, so
// both forms are passed in.
json quitRecord(double success, const std::string& successText, const std::string& rateText)
{
    return json::array({
        {{"write",
          {{"file", "success"}, {"section", "sucess"}, {"key", "global.success"}, {"value", success}, {"ok", true}}}},
        {{"analytics", {{"name", "Success"}, {"value", successText}}}},
        {{"analytics", {{"name", "Rate"}, {"value", rateText}}}},
    });
}

TEST(QuitRequest, BackKeyOpensTheQuitDialogWritesSuccessAndSendsBothEvents)
{
    Harness h(frameGame(), "rm_2_rules");
    // Drops the start-up events, so that the comparison below sees the quit request alone.
    h.events();
    h.backKey();
    h.step();
    ASSERT_EQ(h.count("obj_message6"), 1);
    EXPECT_EQ(h.first("obj_message6")->x, 384);
    EXPECT_EQ(h.first("obj_message6")->y, 256);
    // First run: nothing on disk, so 0 is written and sent.
    EXPECT_EQ(writesAndSends(h.events()), quitRecord(0, "0", "0"));
    EXPECT_EQ(h.setting("success", "sucess", "global.success"), 0);

    // Again while it is open: no second dialog, but the file and both events again.
    h.rt().globals().success = 12;
    // The rate is sent with the request but not written: the expected record holds a write for
    // success alone.
    h.rt().globals().rate = 1;
    h.step(5);
    h.backKey();
    h.step();
    EXPECT_EQ(h.count("obj_message6"), 1);
    EXPECT_EQ(writesAndSends(h.events()), quitRecord(12, "12", "1"));
    EXPECT_EQ(h.setting("success", "sucess", "global.success"), 12);

    // Another game on the same folder has stored more wins: the quit never lowers them, and this game takes them.
    platform::IniSettingsStore(h.dataDir()).open("success")->writeReal("sucess", "global.success", 40);
    h.step(5);
    h.backKey();
    h.step();
    // The larger count wins: memory holds 12 and the file 40, so 40 is written, sent and taken
    // into memory. In the round before, memory held 12 and the file 0, so 12 was stored.
    EXPECT_EQ(writesAndSends(h.events()), quitRecord(40, "40", "1"));
    EXPECT_EQ(h.setting("success", "sucess", "global.success"), 40);
    EXPECT_EQ(h.rt().globals().success, 40);
}

TEST(QuitRequest, ValuesAreSentAsWholeNumbers)
{
    struct Case {
        double value;
        const char* text;
    };
    // Halves round up in 2.5 to "3", negative zero loses its sign, and NaN becomes "0". Values
    // beyond the signed 64-bit range stop at its ends. The literal 9223372036854775807.0 becomes
    // 2^63 as a double, one more than the largest such integer, so it needs that limit too.
    // 9007199254740993 cannot be held by a double and is already ...992 before the call.
    for (const Case c : {Case{0, "0"}, Case{1, "1"}, Case{12, "12"}, Case{-0.0, "0"}, Case{2.5, "3"}, Case{-7, "-7"},
                         Case{9007199254740993.0, "9007199254740992"}, Case{1e20, "9223372036854775807"},
                         Case{-1e300, "-9223372036854775808"}, Case{9223372036854775807.0, "9223372036854775807"},
                         Case{std::numeric_limits<double>::infinity(), "9223372036854775807"},
                         Case{std::numeric_limits<double>::quiet_NaN(), "0"}}) {
        EXPECT_EQ(levelkit::wholeText(c.value), c.text) << c.value;
    }
    // A count of wins stored far out of range, as a careless disk or hand could leave it.
    Harness h(frameGame(), {}, 1024, 576, false);
    // Written as plain text before the room starts, so the value takes the same way in as a real
    // file: read by the controller, then sent by the quit request.
    std::ofstream(h.dataDir() / "success") << "[sucess]\nglobal.success = 1e20\n";
    h.start("rm_2_rules");
    h.events();
    h.backKey();
    h.step();
    const json sent = eventsOf(h.events(), "analytics");
    ASSERT_EQ(sent.size(), 2u);
    // The first event is Success. 1e20 is above the largest signed 64-bit value, about 9.22e18, so
    // the text stops at that limit.
    EXPECT_EQ(sent[0]["analytics"]["value"], "9223372036854775807");
}

TEST(QuitRequest, WithoutAnalyticsOnlyOpensAndWrites)
{
    // As the title room's quit button makes it: the dialog is made at the big room's centre.
    Harness h(frameGame(), "rm_1_Title");
    h.rt().globals().success = 3;
    h.events();
    // Called directly and not through a key, so the dialog exists and the file is written without
    // a step in between. The false leaves out both analytics events.
    frame::quitRequest(h.rt(), false);
    ASSERT_EQ(h.count("obj_message6"), 1);
    // The room is 2560 by 1440, so its centre is (1280, 720), yet the dialog moves to its own
    // fixed point.
    EXPECT_EQ(h.first("obj_message6")->x, 384);
    EXPECT_EQ(h.first("obj_message6")->y, 256);
    const json expected = json::array(
        {{{"write",
           {{"file", "success"}, {"section", "sucess"}, {"key", "global.success"}, {"value", 3}, {"ok", true}}}}});
    EXPECT_EQ(writesAndSends(h.events()), expected);
}

TEST(QuitRequest, NoSecondQuitDialogWhileOneOpensOrCloses)
{
    Harness h(frameGame(), "rm_2_rules");
    h.backKey();
    h.step();
    h.backKey();  // while opening
    h.step();
    EXPECT_EQ(h.count("obj_message6"), 1);
    stepUntil(h, [&] { return h.count("obj_button2") == 1; });
    h.press(494, 266);  // "No"
    h.step();
    // With the step that took the answer this makes 4 of the 21 closing steps, so the dialog is
    // surely still there for the next back key.
    h.step(3);
    h.backKey();  // while closing
    h.step();
    EXPECT_EQ(h.count("obj_message6"), 1);
    stepUntil(h, [&] { return h.count("obj_message6") == 0; });
    h.backKey();  // once it is gone, the next request opens one again
    h.step();
    EXPECT_EQ(h.count("obj_message6"), 1);
}

// Opens the quit dialog with the back key and waits for its buttons.
void openQuitDialog(Harness& h)
{
    h.backKey();
    h.step();
    stepUntil(h, [&] { return h.count("obj_button1") == 1; });
    // Drops the events of the opening, so that callers see just what the answer causes.
    h.events();
}

// Where to press in the quit dialog and in the invitation. Both have the same centre, (384, 256),
// and the same columns, 294 for Yes and 494 for No; they differ in height, 266 against 286.
struct QuitPoints {
    static constexpr double yesX = 384 - 90, noX = 384 + 110, quitY = 256 + 10, invitationY = 256 + 30;
};

TEST(QuitDialog, YesWithRateZeroOpensExactlyOneInvitation)
{
    Harness h(frameGame(), "rm_2_rules");
    openQuitDialog(h);
    h.press(QuitPoints::yesX, QuitPoints::quitY);
    h.step();
    EXPECT_EQ(h.count("obj_message8"), 1);
    // The invitation is open by now but still growing, so its own Yes button, which is of the same
    // kind, cannot be counted here by mistake.
    EXPECT_EQ(h.count("obj_button1"), 0) << "the quit dialog's buttons went with its answer";
    EXPECT_FALSE(h.rt().ended());
    stepUntil(h, [&] { return h.count("obj_message6") == 0; });
    // The quit dialog keeps closing for many steps after its answer, and none of them may open a
    // second invitation.
    EXPECT_EQ(h.count("obj_message8"), 1);
}

TEST(QuitDialog, WithRateOneYesEndsAtOnceAndNoOnlyCloses)
{
    Harness yes(frameGame(), "rm_2_rules");
    // Set after the start, because the controller reads the rate from its file then and would
    // replace it.
    yes.rt().globals().rate = 1;
    openQuitDialog(yes);
    yes.press(QuitPoints::yesX, QuitPoints::quitY);
    yes.step();
    EXPECT_TRUE(yes.rt().ended());
    EXPECT_EQ(yes.count("obj_message8"), 0);

    Harness no(frameGame(), "rm_2_rules");
    openQuitDialog(no);
    no.press(QuitPoints::noX, QuitPoints::quitY);
    no.step();
    stepUntil(no, [&] { return no.count("obj_message6") == 0; });
    // A few more steps, in case an end were asked for only after the dialog has gone.
    no.step(5);
    EXPECT_FALSE(no.rt().ended());
    // The rate is 0 in this game, so the invitation is missing because of the No and not because
    // of the rate.
    EXPECT_EQ(no.count("obj_message8"), 0);
    EXPECT_TRUE(eventsOf(no.events(), "end").empty());
}

TEST(InvitationDialog, AnswersEndTheGameAndOnlyAConnectedYesRates)
{
    struct Case {
        const char* name;
        bool network;
        double pressX;
        bool rated;
    };
    const std::string link = frame::storeLink(frame::settings::store_host, frame::settings::store_app_id);
    for (const Case c : {Case{"yes, network on", true, QuitPoints::yesX, true},
                         Case{"yes, network off", false, QuitPoints::yesX, false},
                         Case{"no, network on", true, QuitPoints::noX, false}}) {
        SCOPED_TRACE(c.name);
        Harness h(frameGame(), "rm_2_rules");
        h.network(c.network);
        openQuitDialog(h);
        h.press(QuitPoints::yesX, QuitPoints::quitY);
        h.step();
        // Waits for the invitation's buttons and for the quit dialog to be gone, so that the next
        // press can reach one dialog only.
        stepUntil(h, [&] { return h.count("obj_button1") == 1 && h.count("obj_message6") == 0; });
        // The quit request has already written the success file; without this the count of writes
        // below would include it.
        h.events();
        h.press(c.pressX, QuitPoints::invitationY);
        h.step();
        // Each of the three answers ends the game in the step that takes the press, even when the
        // link cannot be opened.
        EXPECT_TRUE(h.rt().ended());
        const json events = h.events();
        const json urls = eventsOf(events, "url");
        const json writes = eventsOf(events, "write");
        if (c.rated) {
            ASSERT_EQ(urls.size(), 1u);
            EXPECT_EQ(urls[0]["url"], link);
            ASSERT_EQ(writes.size(), 1u);
            EXPECT_EQ(
                writes[0]["write"],
                json({{"file", "rate"}, {"section", "rate"}, {"key", "global.rate"}, {"value", 1}, {"ok", true}}));
            EXPECT_EQ(h.rt().globals().rate, 1);
            EXPECT_EQ(h.setting("rate", "rate", "global.rate"), 1);
        } else {
            EXPECT_TRUE(urls.empty());
            EXPECT_TRUE(writes.empty());
            EXPECT_EQ(h.rt().globals().rate, 0);
            // The harness gives -1 for a value that was never stored, which tells an untouched
            // file from one that holds 0.
            EXPECT_EQ(h.setting("rate", "rate", "global.rate"), -1) << "the rate file stays untouched";
        }
        EXPECT_EQ(eventsOf(events, "end").size(), 1u);
    }
}

}  // namespace
