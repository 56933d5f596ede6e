// The runtime's rules, driven through the real step loop.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/harness.hpp"

using engine::Behaviour;
using engine::Instance;
using engine::Runtime;
using testsupport::Harness;

namespace {

// A game assembled per test from behaviours that write into a shared log.
struct LogGame {
    // Behaviours capture this object by reference to reach the log, so it must outlive the
    // harness; each test declares it first.
    engine::GameContent game;
    std::vector<std::string> log;

    // The default shape is 32 x 32 with its origin at the top left and 4 frames. Placed at 10,10
    // it covers 10 up to 42 both ways, which is why a press at 20,20 hits it.
    LogGame() { game.sprites.add("spr_box", {32, 32, 0, 0, 4}); }

    std::shared_ptr<Behaviour> behaviour()
    {
        auto b = std::make_shared<Behaviour>();
        return b;
    }
    void kind(const std::string& name, std::shared_ptr<Behaviour> b, std::string sprite = "spr_box", int depth = 0)
    {
        game.kinds.add({name, std::move(sprite), std::move(b), {}, depth});
    }
    // Rooms follow one another in the order they are added; gotoNextRoom relies on that.
    void room(const std::string& name, std::vector<engine::Placement> placements, int w = 640, int h = 480)
    {
        game.rooms.add({name, w, h, "", std::move(placements)});
    }
};

TEST(Runtime, StepRunsItsPhasesInOrder)
{
    LogGame g;
    auto b = g.behaviour();
    // The text is captured by value because the parameter is gone by the time the handler runs.
    auto note = [&g](const char* what) { return [&g, what](Runtime&, Instance&) { g.log.push_back(what); }; };
    b->create = [&g](Runtime& rt, Instance& self) {
        g.log.push_back("create");
        // A count of 1 set at creation falls due in the very first step, so one step can show the
        // alarm phase too.
        rt.setAlarm(self, 0, 1);
        self.speed = 700;  // leaves the 640 x 480 room in its first move
        self.animSpeed = 1;
    };
    b->gameStart = note("game start");
    b->roomStart = note("room start");
    b->leftPress = note("press");
    b->leftRelease = note("release");
    b->anyRelease = note("any release");
    b->wheelUp = note("wheel up");
    b->wheelDown = note("wheel down");
    b->step = [&g](Runtime& rt, Instance& self) {
        g.log.push_back("step");
        // Only asks for the restart. The line logged right after it, and the later phases in the
        // expected log, show that the old room finishes its step.
        if (rt.stepCount() == 1)
            rt.restartRoom();
        g.log.push_back(std::string("room still ") + rt.room().name);
        (void)self;
    };
    b->alarm[0] = note("alarm 0");
    b->outsideRoom = [&g](Runtime&, Instance& self) {
        g.log.push_back("outside, frame " + std::to_string(int(self.frame)));
    };
    b->draw = [&g](Runtime&, Instance& self) { g.log.push_back("draw, frame " + std::to_string(int(self.frame))); };
    g.kind("obj_probe", b);
    g.room("rm_a", {{"obj_probe", 10, 10}});

    Harness h(g.game);
    EXPECT_EQ(g.log, (std::vector<std::string>{"create", "game start", "room start"}));
    g.log.clear();

    // All input is queued before a single step, which must deliver each event once and ahead of
    // the step handler.
    h.press(20, 20);
    h.release(20, 20);
    h.wheel(true);
    h.wheel(false);
    h.step();
    // The frame is 0 in the outside handler and 1 in draw, so the animation advances between those
    // two phases.
    EXPECT_EQ(g.log, (std::vector<std::string>{"press", "release", "any release", "wheel up", "wheel down", "step",
                                               "room still rm_a", "alarm 0", "outside, frame 0", "draw, frame 1",
                                               // the restart asked for in the step, at its end: no game start again
                                               "create", "room start"}));
}

TEST(Runtime, AlarmsCountStepsAndStayOffAfterRunning)
{
    LogGame g;
    auto b = g.behaviour();
    // The first step already counts: 3 set at creation runs down in steps 1, 2 and 3.
    b->create = [](Runtime& rt, Instance& self) { rt.setAlarm(self, 1, 3); };
    b->alarm[1] = [&g](Runtime& rt, Instance&) { g.log.push_back("alarm at " + std::to_string(rt.stepCount())); };
    b->leftPress = [](Runtime& rt, Instance& self) { rt.setAlarm(self, 1, 5); };  // re-arming replaces the count
    g.kind("obj_timer", b);
    g.room("rm_a", {{"obj_timer", 0, 0}});

    Harness h(g.game);
    h.step(3);
    EXPECT_EQ(g.log, (std::vector<std::string>{"alarm at 3"}));
    EXPECT_FALSE(h.rt().alarmArmed(*h.first("obj_timer"), 1));
    h.step(10);
    EXPECT_EQ(g.log.size(), 1u) << "an alarm that ran stays off";

    h.press(1, 1);  // step 14 arms for 5: due at 19
    h.step();
    // Set between steps, so counting starts with step 15 and the alarm runs in step 16.
    h.rt().setAlarm(*h.first("obj_timer"), 1, 2);  // replaced before it fell due: due at 16
    // Runs on to step 24, well past the replaced count, so a single new entry proves that the old
    // count is gone.
    h.step(10);
    EXPECT_EQ(g.log, (std::vector<std::string>{"alarm at 3", "alarm at 16"}));
}

TEST(Runtime, PressIsHandledOnceAcrossAChangeOfKind)
{
    LogGame g;
    auto empty = g.behaviour();
    empty->leftPress = [&g](Runtime& rt, Instance& self) {
        g.log.push_back("empty pressed");
        // The instance now has a press handler of its new kind under the same point. The log must
        // not show "full pressed" until a second press arrives.
        rt.changeKind(self, "obj_full");
    };
    auto full = g.behaviour();
    // Runs inside changeKind, after the frame is reset, so the frame set here is the one that
    // stays.
    full->create = [&g](Runtime&, Instance& self) {
        g.log.push_back("full created");
        self.frame = 2;
    };
    full->leftPress = [&g](Runtime& rt, Instance& self) {
        g.log.push_back("full pressed");
        rt.changeKind(self, "obj_empty");
    };
    g.kind("obj_empty", empty);
    g.kind("obj_full", full);
    g.room("rm_a", {{"obj_empty", 100, 100}});

    Harness h(g.game);
    const auto id = h.first("obj_empty")->id;
    h.press(110, 110);
    h.step();
    EXPECT_EQ(g.log, (std::vector<std::string>{"empty pressed", "full created"}));
    Instance* now = h.at("obj_full", 110, 110);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->id, id) << "a change of kind keeps the instance";
    EXPECT_EQ(now->x, 100);
    EXPECT_EQ(now->frame, 2);

    h.press(110, 110);
    h.step();
    EXPECT_EQ(g.log.back(), "full pressed");
    EXPECT_EQ(h.count("obj_empty"), 1);
}

TEST(Runtime, RoomChangeTakesEffectWhenTheStepEnds)
{
    LogGame g;
    auto leaver = g.behaviour();
    leaver->step = [](Runtime& rt, Instance&) {
        if (rt.room().name == "rm_a")
            rt.gotoNextRoom();
    };
    auto watcher = g.behaviour();
    watcher->step = [&g](Runtime& rt, Instance&) { g.log.push_back("watcher in " + rt.room().name); };
    watcher->draw = [&g](Runtime& rt, Instance&) { g.log.push_back("drawn in " + rt.room().name); };
    g.kind("obj_leaver", leaver, "");
    g.kind("obj_watcher", watcher, "");
    // The leaver is placed first, so its request is already made when the watcher steps and draws,
    // still in rm_a.
    g.room("rm_a", {{"obj_leaver", 0, 0}, {"obj_watcher", 0, 0}});
    g.room("rm_b", {});

    Harness h(g.game);
    EXPECT_TRUE(h.rt().hasNextRoom());
    EXPECT_FALSE(h.rt().hasPreviousRoom());
    h.step();
    EXPECT_EQ(g.log, (std::vector<std::string>{"watcher in rm_a", "drawn in rm_a"}));
    EXPECT_EQ(h.rt().room().name, "rm_b");
    EXPECT_EQ(h.rt().instances().size(), 0u);
    EXPECT_FALSE(h.rt().hasNextRoom());
    h.rt().gotoNextRoom();  // there is none: nothing happens
    h.step();
    EXPECT_EQ(h.rt().room().name, "rm_b");
}

TEST(Runtime, RestartMakesTheRoomAfreshAndKeepsTheGlobals)
{
    LogGame g;
    auto b = g.behaviour();
    b->create = [&g](Runtime&, Instance& self) { g.log.push_back("created " + std::to_string(self.id)); };
    b->leftPress = [](Runtime& rt, Instance& self) {
        rt.globals().success += 1;
        // Destroying one box before the restart shows that the room is rebuilt from its
        // placements: two boxes again, not the one survivor.
        rt.destroy(self);
        rt.restartRoom();
    };
    g.kind("obj_box", b);
    g.room("rm_a", {{"obj_box", 0, 0}, {"obj_box", 100, 0}});

    Harness h(g.game);
    h.press(5, 5);
    h.step();
    EXPECT_EQ(h.count("obj_box"), 2);
    EXPECT_EQ(g.log.size(), 4u);
    EXPECT_NE(g.log[2], g.log[0]) << "new instances, new ids";
    EXPECT_EQ(h.rt().globals().success, 1);
    // One room event comes from the start and one from the restart.
    EXPECT_EQ(testsupport::eventsOf(h.events(), "room").size(), 2u);
}

TEST(Runtime, InstanceQueriesUseShapesAndSkipTheDeadAndInactive)
{
    LogGame g;
    // With its origin at 10,5 this shape, placed at 100,100, covers x from 90 to 110 and y from 95
    // to 105.
    g.game.sprites.add("spr_centred", {20, 10, 10, 5, 1});
    g.kind("obj_box", g.behaviour());
    g.kind("obj_centred", g.behaviour(), "spr_centred");
    g.kind("obj_point", g.behaviour(), "");
    g.room("rm_a", {{"obj_box", 192, 192}, {"obj_box", 224, 192}, {"obj_centred", 100, 100}, {"obj_point", 5, 5}});

    Harness h(g.game);
    engine::Runtime& rt = h.rt();
    struct Case {
        const char* kind;
        double x, y;
        bool found;
    };
    // Left and top edges belong to a shape, right and bottom edges do not: 192 is inside the first
    // box, 224 is not. A kind without a sprite has no area and is not found even at its own
    // position.
    for (const Case& c :
         {Case{"obj_box", 192, 192, true}, Case{"obj_box", 223.9, 223.9, true}, Case{"obj_box", 191.9, 200, false},
          Case{"obj_box", 200, 224, false}, Case{"obj_centred", 90, 95, true}, Case{"obj_centred", 110, 100, false},
          Case{"obj_point", 5, 5, false}})
        EXPECT_EQ(rt.instanceAt(c.kind, c.x, c.y) != nullptr, c.found) << c.kind << " at " << c.x << "," << c.y;
    EXPECT_EQ(rt.instanceAt("obj_box", 224, 200)->x, 224) << "the right edge belongs to the neighbour";

    EXPECT_EQ(rt.count("obj_box"), 2);
    // No step runs between these calls, so destroying and deactivating must show in the queries at
    // once.
    rt.destroy(*rt.instanceAt("obj_box", 192, 192));
    EXPECT_EQ(rt.count("obj_box"), 1);
    rt.deactivate("obj_box");
    EXPECT_FALSE(rt.exists("obj_box"));
    EXPECT_TRUE(rt.exists("obj_centred"));
}

TEST(Runtime, AnimationWrapsAtTheSpritesFrameCount)
{
    LogGame g;
    auto b = g.behaviour();
    b->create = [](Runtime&, Instance& self) { self.animSpeed = 0.5; };
    g.kind("obj_anim", b);
    g.room("rm_a", {{"obj_anim", 0, 0}});
    Harness h(g.game);
    // Seven steps of 0.5 give 3.5; the eighth reaches 4, the frame count, and wraps to 0.
    h.step(7);
    EXPECT_DOUBLE_EQ(h.first("obj_anim")->frame, 3.5);
    h.step(1);
    EXPECT_DOUBLE_EQ(h.first("obj_anim")->frame, 0);
    const auto& list = h.rt().displayList();
    // Eight steps have drawn, yet one command is left: the list holds the latest step only.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(std::get<engine::SpriteCommand>(list[0]).frame, 0);
}

TEST(Runtime, EndOfGameComesAtTheEndOfTheStepAndStopsStepping)
{
    LogGame g;
    auto b = g.behaviour();
    b->leftPress = [](Runtime& rt, Instance&) {
        // Only a request, like a room change: the step goes on, and at its end the end of the game
        // wins over the move to rm_b.
        rt.endGame();
        rt.gotoNextRoom();  // a later room request cannot undo the end
    };
    g.kind("obj_quit", b);
    g.room("rm_a", {{"obj_quit", 0, 0}});
    g.room("rm_b", {});
    Harness h(g.game);
    h.press(1, 1);
    h.step();
    EXPECT_TRUE(h.rt().ended());
    EXPECT_EQ(h.rt().room().name, "rm_a");
    const auto before = h.rt().stepCount();
    // Further steps are accepted but do nothing: the counter stands still and no second end event
    // appears.
    h.step(5);
    EXPECT_EQ(h.rt().stepCount(), before);
    EXPECT_EQ(testsupport::eventsOf(h.events(), "end").size(), 1u);
}

// Kinds rely on this: a new instance, or one that changes its kind, shows frame 0 and stands still
// until its creation says otherwise.
TEST(Runtime, AnInstanceStartsStillAtFrameZeroAlsoAfterAChangeOfKind)
{
    LogGame g;
    auto spinning = g.behaviour();
    spinning->create = [](Runtime&, Instance& self) {
        self.frame = 2;
        self.animSpeed = 0.5;
    };
    g.kind("obj_spinning", spinning);
    g.kind("obj_plain", g.behaviour());
    g.room("rm_a", {{"obj_spinning", 0, 0}});
    Harness h(g.game);
    h.step();
    Instance& i = *h.first("obj_spinning");
    // Creation set frame 2, and one step added 0.5.
    EXPECT_DOUBLE_EQ(i.frame, 2.5);
    // The new kind has no create handler, so the zeros below come from changeKind itself, clearing
    // 2.5 and 0.5.
    h.rt().changeKind(i, "obj_plain");
    EXPECT_EQ(i.frame, 0);
    EXPECT_EQ(i.animSpeed, 0);
    EXPECT_EQ(h.rt().create("obj_plain", 40, 0).frame, 0);
}

// A second kind or room of a taken name is refused, and the first stays as it was.
TEST(Registries, RefuseASecondKindOrRoomOfOneName)
{
    LogGame g;
    g.kind("obj_a", g.behaviour());
    g.room("rm_a", {{"obj_a", 0, 0}});
    // The second kind differs in its sprite and the second room in its size, so an overwrite would
    // show in the checks below even if the exception were thrown.
    EXPECT_THROW(g.kind("obj_a", g.behaviour(), "spr_other"), std::invalid_argument);
    EXPECT_THROW(g.room("rm_a", {}, 100, 100), std::invalid_argument);
    EXPECT_EQ(g.game.kinds.get("obj_a").sprite, "spr_box");
    ASSERT_EQ(g.game.rooms.size(), 1u);
    EXPECT_EQ(g.game.rooms.at(0).width, 640);
}

}  // namespace
