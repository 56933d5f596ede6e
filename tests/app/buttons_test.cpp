// The heads-up and title buttons in the rooms of the game.
#include <gtest/gtest.h>

#include "frame/frame.hpp"
#include "tests/app/game.hpp"

namespace {

using namespace gametest;
using testsupport::eventsOf;
using testsupport::Harness;

// Steps once after the press and once after the release, so the game sees them in separate steps;
// unlike h.tap, the two points may differ.
void pressAndRelease(Harness& h, Spot press, Spot release)
{
    h.press(press.x, press.y);
    h.step();
    h.release(release.x, release.y);
    h.step();
}

// A press shows frame 1 and a release off the button puts back 0; room, controller, dialog count
// and music events show that none of the six acted.
TEST(PushButtons, AReleaseElsewhereResetsTheFrameAndDoesNotAct)
{
    struct Case {
        const char* kind;
        Spot at;
    };
    for (const Case& c : {Case{"obj_next", kNext}, Case{"obj_previous", kPrevious}, Case{"obj_restart", kRestart},
                          Case{"obj_rgame", kHome}, Case{"obj_music", kMusic}, Case{"obj_close", kClose}}) {
        SCOPED_TRACE(c.kind);
        Harness h(game(), kDesert);
        // A restart keeps the room's name but makes a new controller, so only the id can tell that
        // one happened.
        const auto controller = h.first("obj_ctrlAsD")->id;
        // Reading the events also empties them. The start-up plays music, which would otherwise
        // fail the last check of this case.
        h.events();
        h.press(c.at.x, c.at.y);
        h.step();
        EXPECT_EQ(h.first(c.kind)->frame, 1);
        h.release(kElsewhere.x, kElsewhere.y);
        h.step();
        EXPECT_EQ(h.first(c.kind)->frame, 0);
        EXPECT_EQ(h.rt().room().name, kDesert);
        EXPECT_EQ(h.first("obj_ctrlAsD")->id, controller);
        EXPECT_EQ(h.count("obj_message6"), 0);
        EXPECT_TRUE(eventsOf(h.events(), "music").empty());
    }
}

// The release alone decides: a press that began off the button does not stop it from acting.
TEST(PushButtons, AReleaseOverItActsAlsoWhenThePressBeganElsewhere)
{
    struct Case {
        Spot at;
        const char* room;  // where the game is after the release
    };
    const auto& rooms = game().rooms;
    // The expected neighbours come from the room order, not from fixed names. Their c_str()
    // pointers stay valid because game() holds its content in a static.
    const auto desert = *rooms.indexOf(kDesert);
    for (const Case& c :
         {Case{kNext, rooms.at(desert + 1).name.c_str()}, Case{kPrevious, rooms.at(desert - 1).name.c_str()},
          Case{kHome, "rm_1_Title"}, Case{kRestart, kDesert}}) {
        SCOPED_TRACE(c.room);
        Harness h(game(), kDesert);
        const auto controller = h.first("obj_ctrlAsD")->id;
        h.events();
        pressAndRelease(h, kElsewhere, c.at);
        EXPECT_EQ(h.rt().room().name, c.room);
        // A restart counts as a room event too, so the number is one in all four cases.
        EXPECT_EQ(eventsOf(h.events(), "room").size(), 1u);
        if (h.rt().room().name == kDesert) {
            EXPECT_NE(h.first("obj_ctrlAsD")->id, controller) << "restarted";
        }
    }
}

// Frame 0 is sound on, 1 pressed and 2 sound off. The stray release leaves 1 with sounds still 1;
// the release over it gives 2 and sounds 0, and the tap after that returns to 0 and 1.
TEST(SoundButton, KeepsItsPressedFrameUntilAReleaseOverIt)
{
    Harness h(game(), kDesert);
    pressAndRelease(h, kSound, kElsewhere);
    EXPECT_EQ(h.first("obj_sound")->frame, 1);
    EXPECT_EQ(h.rt().globals().sounds, 1);
    h.release(kSound.x, kSound.y);
    h.step();
    EXPECT_EQ(h.first("obj_sound")->frame, 2);
    EXPECT_EQ(h.rt().globals().sounds, 0);
    h.tap(kSound.x, kSound.y);
    EXPECT_EQ(h.first("obj_sound")->frame, 0);
    EXPECT_EQ(h.rt().globals().sounds, 1);
}

TEST(MusicButton, StopsTheMusicAndStartsItAgain)
{
    Harness h(game(), kDesert);
    // Takes the start-up's play event out of the log, so that each later comparison holds just
    // what one tap caused.
    const auto started = eventsOf(h.events(), "music");
    ASSERT_EQ(started.size(), 1u) << "the start-up controller started it";
    h.tap(kMusic.x, kMusic.y);
    EXPECT_EQ(eventsOf(h.events(), "music"), (nlohmann::json{{{"music", "snd_music"}, {"action", "stop"}}}));
    h.tap(kMusic.x, kMusic.y);
    EXPECT_EQ(eventsOf(h.events(), "music"),
              (nlohmann::json{{{"music", "snd_music"}, {"action", "play"}, {"priority", 1}}}));
}

TEST(RoomButtons, LeadWhereTheySayAndNowhereAtTheEnds)
{
    {
        Harness h(game(), "rm_1_Title");
        h.tap(304 + 32, 496 + 32);  // the extra-room button
        EXPECT_EQ(h.rt().room().name, "rm_5ir_16_EuropeanTundra2");
    }
    {
        Harness h(game(), "rm_1_Title");
        h.tap(432 + 80, 16 + 80);  // play
        EXPECT_EQ(h.rt().room().name, "rm_2_rules");
    }
    {
        Harness h(game(), "rm_5ir_16_EuropeanTundra2");
        h.tap(kPrevious.x, kPrevious.y);
        // The extra room is the last in the order, so the one before it has index size() - 2.
        EXPECT_EQ(h.rt().room().name, game().rooms.at(game().rooms.size() - 2).name);
    }
    // Next in the last room, previous in the first and play in the last change only their frames.
    engine::GameContent ends;
    // A content of two rooms puts each button at an end of the order: rm_first has no room before
    // it, rm_last none after it.
    frame::registerFrameKinds(ends);
    ends.rooms.add({"rm_first", 1024, 576, "", {{"obj_previous", 0, 0}}});
    ends.rooms.add({"rm_last", 1024, 576, "", {{"obj_next", 0, 0}, {"obj_play", 100, 0}}});
    // At x 10 the tap meets the button placed at 0, at x 110 the play button placed at 100.
    for (auto [room, x] : {std::pair{"rm_first", 10.0}, {"rm_last", 10.0}, {"rm_last", 110.0}}) {
        Harness h(ends, room);
        h.events();
        h.tap(x, 10);
        EXPECT_EQ(h.rt().room().name, room);
        EXPECT_TRUE(eventsOf(h.events(), "room").empty()) << room << " " << x;
    }
}

TEST(QuitButtons, CloseWritesAndSendsOnEveryReleaseButOpensOneDialog)
{
    Harness h(game(), kDesert);
    h.events();
    h.tap(kClose.x, kClose.y);
    h.tap(kClose.x, kClose.y);
    const auto events = h.events();
    EXPECT_EQ(h.count("obj_message6"), 1);
    EXPECT_EQ(eventsOf(events, "write").size(), 2u);
    const auto sent = eventsOf(events, "analytics");
    ASSERT_EQ(sent.size(), 4u);
    // Each release sends Success and then Rate, so two taps give Success at 0 and 2 and Rate at 1
    // and 3.
    for (int i = 0; i < 4; i += 2) {
        EXPECT_EQ(sent[i]["analytics"]["name"], "Success");
        EXPECT_EQ(sent[i + 1]["analytics"]["name"], "Rate");
    }
    EXPECT_EQ(h.setting("success", "sucess", "global.success"), 0);

    // The title's button writes and opens the dialog as well, but sends no analytics.
    Harness title(game(), "rm_1_Title");
    title.events();
    title.tap(696 + 32, 16 + 32);
    const auto titleEvents = title.events();
    EXPECT_EQ(title.count("obj_message6"), 1);
    EXPECT_EQ(eventsOf(titleEvents, "write").size(), 1u);
    EXPECT_TRUE(eventsOf(titleEvents, "analytics").empty());
}

// Five steps bring the frame to 1.0, which is 0.2 a step. The press holds it at exactly 1 for
// three steps, and one step after the release it is 1.2. Sums of 0.2 are rounded, hence the
// tolerance.
TEST(PlayButton, AnimatesAtRestAndAgainAfterAnyRelease)
{
    Harness h(game(), "rm_2_rules");
    h.step(5);
    const engine::Instance& play = *h.first("obj_play");
    EXPECT_NEAR(play.frame, 1.0, 1e-9);
    h.press(play.x + 80, play.y + 80);
    h.step(3);
    EXPECT_EQ(h.first("obj_play")->frame, 1);
    h.release(kElsewhere.x, kElsewhere.y);
    h.step();
    EXPECT_NEAR(h.first("obj_play")->frame, 1.2, 1e-9);
}

}  // namespace
