/*
 * Sends made-up SDL events through the input code and checks the StepInput that the game gets for
 * each step. The fixture opens a session on a probe game whose one object copies its input into a
 * vector reached through g_seen. stepWith pushes events to SDL's queue, pumps them into the
 * session, runs one step and returns the newest copy. The last test uses InputMapper alone, with a
 * harness in place of the session, for other window shapes and a partial view.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <sstream>
#include <vector>

#include "platform/sdl/input_mapper.hpp"
#include "platform/sdl/session.hpp"
#include "tests/support/harness.hpp"

namespace {

// Where the probe writes, or null when nobody listens. The fixture sets it before the session
// opens and clears it after the session is gone.
std::vector<engine::StepInput>* g_seen = nullptr;

// One probe that keeps the input of every step as the runtime delivers it.
engine::GameContent probeGame()
{
    engine::GameContent game;
    auto probe = std::make_shared<engine::Behaviour>();
    probe->step = [](engine::Runtime& rt, engine::Instance&) {
        if (g_seen)
            g_seen->push_back(rt.input());
    };
    game.kinds.add({"obj_probe", "", probe, {}, 0});
    game.rooms.add({"rm_probe", 1024, 576, "", {{"obj_probe", 0, 0}}});
    return game;
}

// A nonzero which can mark the event as one SDL made from a touch; 0 stands for an ordinary mouse.
SDL_Event mouseButton(bool down, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT)
{
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = which;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not pixels: x 0.25 is pixel
// 256 in a window 1024 wide.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Positive y is up. The flipped flag means the direction is reversed, so wheel(1, true) counts as
// down.
SDL_Event wheel(int y, bool flipped = false)
{
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return e;
}

SDL_Event key(SDL_Keycode sym, bool repeat = false)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = sym;
    return e;
}

void expectPoint(const std::optional<engine::Point>& p, double x, double y, const char* what)
{
    // ASSERT leaves this helper when there is no point, so the lines below never read an empty
    // optional.
    ASSERT_TRUE(p.has_value()) << what;
    EXPECT_DOUBLE_EQ(p->x, x) << what;
    EXPECT_DOUBLE_EQ(p->y, y) << what;
}

// A real session in a 1024x576 window under the offscreen driver, on a display twice that size, so that raw
// touch positions (display pixels) differ from window and room positions.
class SdlInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_seen = &seen;
        sdlfront::RunOptions options;
        options.displaySet = true;
        options.displayW = 2048;
        options.displayH = 1152;
        // This folder is not created, so the session must open without any assets.
        options.assetDir = data.path() / "no-assets";
        options.dataDir = data.path();
        session = std::make_unique<sdlfront::Session>(game, options, log);
        std::string error;
        ASSERT_TRUE(session->open(error)) << error;
        int w = 0, h = 0;
        SDL_GetWindowSize(session->window(), &w, &h);
        ASSERT_EQ(w, 1024);
        ASSERT_EQ(h, 576);
        session->pumpEvents();  // whatever the window made on opening
    }
    void TearDown() override
    {
        // The session goes before g_seen is cleared.
        session.reset();
        g_seen = nullptr;
    }

    // Pushes the events through SDL's queue and runs one step with what came out.
    const engine::StepInput& stepWith(std::initializer_list<SDL_Event> events)
    {
        // SDL_PushEvent takes a pointer and copies the event into its queue, so a loop variable
        // will do.
        for (SDL_Event e : events)
            SDL_PushEvent(&e);
        session->pumpEvents();
        session->step(session->takeInput());
        // Refers into seen, and the next step may move the vector's contents. The tests therefore
        // copy the result before calling stepWith again.
        return seen.back();
    }

    testsupport::TempDir data;
    std::ostringstream log;
    engine::GameContent game = probeGame();
    std::vector<engine::StepInput> seen;
    // Declared last, so it is destroyed before the game, log and folder it was built with.
    std::unique_ptr<sdlfront::Session> session;
};

TEST_F(SdlInput, LeftButtonGivesPressReleaseAndTouchZero)
{
    const engine::StepInput a = stepWith({mouseButton(true, 512, 288)});
    expectPoint(a.leftPress, 512, 288, "press");
    EXPECT_FALSE(a.leftRelease);
    EXPECT_TRUE(a.touch[0].held);
    EXPECT_TRUE(a.touch[0].pressed);
    // Raw positions are in display pixels, twice the window's here: 512 becomes 1024. The room is
    // as large as the window, so room positions equal window positions.
    EXPECT_DOUBLE_EQ(a.touch[0].rawX, 1024);
    EXPECT_DOUBLE_EQ(a.touch[0].rawY, 576);
    EXPECT_DOUBLE_EQ(a.touch[0].roomX, 512);
    EXPECT_DOUBLE_EQ(a.touch[0].roomY, 288);
    EXPECT_FALSE(a.touch[1].held);

    const engine::StepInput b = stepWith({mouseMotion(600, 300)});
    EXPECT_FALSE(b.leftPress);
    EXPECT_TRUE(b.touch[0].held);
    EXPECT_FALSE(b.touch[0].pressed);
    EXPECT_DOUBLE_EQ(b.touch[0].rawX, 1200);
    EXPECT_DOUBLE_EQ(b.touch[0].roomY, 300);

    const engine::StepInput c = stepWith({mouseButton(false, 610, 310)});
    expectPoint(c.leftRelease, 610, 310, "release");
    EXPECT_FALSE(c.touch[0].held);

    // The right button and motion without a held button are neither presses nor touches.
    const engine::StepInput d = stepWith({mouseMotion(700, 10), mouseButton(true, 5, 5, 0, SDL_BUTTON_RIGHT),
                                          mouseButton(false, 5, 5, 0, SDL_BUTTON_RIGHT)});
    EXPECT_FALSE(d.leftPress);
    EXPECT_FALSE(d.leftRelease);
    EXPECT_FALSE(d.touch[0].held);
    // The release at 610 gave 1220. The later motion to 700 would give 1400, but no button was
    // held.
    EXPECT_DOUBLE_EQ(d.touch[0].rawX, 1220);  // the last point while held
}

TEST_F(SdlInput, FirstTwoFingersAreTouchZeroAndOne)
{
    // SDL can report a finger a second time as a mouse press marked SDL_TOUCH_MOUSEID, and that
    // copy must not count. Finger 7 at (0.25, 0.5) is (512, 576) on the 2048x1152 display and
    // (256, 288) in the window. Finger 9 finds both touches taken.
    const engine::StepInput a =
        stepWith({finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f), mouseButton(true, 256, 288, SDL_TOUCH_MOUSEID),
                  finger(SDL_FINGERDOWN, 8, 0.75f, 0.25f), finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f)});
    expectPoint(a.leftPress, 256, 288, "finger 0 presses");
    EXPECT_TRUE(a.touch[0].held && a.touch[0].pressed);
    EXPECT_TRUE(a.touch[1].held && a.touch[1].pressed);
    EXPECT_DOUBLE_EQ(a.touch[0].rawX, 512);
    EXPECT_DOUBLE_EQ(a.touch[0].rawY, 576);
    EXPECT_DOUBLE_EQ(a.touch[1].rawX, 1536);
    EXPECT_DOUBLE_EQ(a.touch[1].rawY, 288);
    EXPECT_DOUBLE_EQ(a.touch[1].roomX, 768);
    EXPECT_DOUBLE_EQ(a.touch[1].roomY, 144);

    // The synthetic mouse press was not kept for later; the third finger moving changes nothing.
    const engine::StepInput b =
        stepWith({finger(SDL_FINGERMOTION, 8, 0.5f, 0.25f), finger(SDL_FINGERMOTION, 9, 0.9f, 0.9f),
                  finger(SDL_FINGERUP, 7, 0.25f, 0.5f), mouseButton(false, 256, 288, SDL_TOUCH_MOUSEID)});
    EXPECT_FALSE(b.leftPress);
    expectPoint(b.leftRelease, 256, 288, "finger 0 lifts");
    EXPECT_FALSE(b.touch[0].held);
    EXPECT_TRUE(b.touch[1].held);
    EXPECT_FALSE(b.touch[1].pressed);
    EXPECT_DOUBLE_EQ(b.touch[1].rawX, 1024);

    // Touch 1 lifting is no left release; a new finger takes the free touch 0.
    const engine::StepInput c =
        stepWith({finger(SDL_FINGERUP, 8, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 11, 0.5f, 0.5f)});
    EXPECT_FALSE(c.leftRelease);
    EXPECT_FALSE(c.touch[1].held);
    EXPECT_TRUE(c.touch[0].held && c.touch[0].pressed);
    expectPoint(c.leftPress, 512, 288, "new finger 0");
}

TEST_F(SdlInput, WheelAndBackKey)
{
    // Each wheel event counts once, whatever its distance. wheel(1) and wheel(3) make two up;
    // wheel(-1) and the flipped wheel(1) make two down.
    const engine::StepInput a = stepWith({wheel(1), wheel(3), wheel(-1), wheel(1, true), key(SDLK_BACKSPACE)});
    EXPECT_EQ(a.wheelUp, 2);
    EXPECT_EQ(a.wheelDown, 2);
    EXPECT_TRUE(a.backKey);

    const engine::StepInput b = stepWith({key(SDLK_BACKSPACE, true), key(SDLK_a), key(SDLK_ESCAPE)});
    EXPECT_EQ(b.wheelUp + b.wheelDown, 0);
    EXPECT_FALSE(b.backKey) << "key repeats and other keys are not the back key";

    EXPECT_TRUE(stepWith({key(SDLK_AC_BACK)}).backKey);
}

TEST_F(SdlInput, TapsWithinOneStepAreNeitherLostNorMerged)
{
    // A step has room for one press and one release, so the second tap is kept for the next step.
    // The third step then finds nothing left.
    const engine::StepInput a = stepWith({mouseButton(true, 100, 100), mouseButton(false, 100, 100),
                                          mouseButton(true, 200, 200), mouseButton(false, 200, 200)});
    expectPoint(a.leftPress, 100, 100, "first press");
    expectPoint(a.leftRelease, 100, 100, "first release");
    EXPECT_TRUE(a.touch[0].held) << "a touch down and up within the step is seen held once";
    EXPECT_TRUE(a.touch[0].pressed);

    const engine::StepInput b = stepWith({});
    expectPoint(b.leftPress, 200, 200, "second press waits a step");
    expectPoint(b.leftRelease, 200, 200, "second release");

    const engine::StepInput c = stepWith({});
    EXPECT_FALSE(c.leftPress);
    EXPECT_FALSE(c.touch[0].held);
}

// The mapping alone: letterboxed and pillarboxed windows, a view that shows part of the room.
TEST(InputMapping, ThroughLetterboxAndView)
{
    const engine::GameContent game = probeGame();
    testsupport::Harness h(game, "rm_probe", 1024, 576);
    // The view shows the 512x288 part of the room that starts at (100, 50), so its centre is (100
    // + 256, 50 + 144), or (356, 194).
    engine::View& v = h.rt().view();
    v.x = 100;
    v.y = 50;
    v.w = 512;
    v.h = 288;
    // Each point is the middle of its window. A 1200-wide window leaves (1200 - 1024) / 2 = 88
    // pixels of bar on each side, and a 768-high one (768 - 576) / 2 = 96 above and below.
    struct Case {
        int windowW, windowH, x, y;
    } cases[] = {
        {1200, 576, 88 + 512, 288},  // bars left and right
        {1024, 768, 512, 96 + 288},  // bars above and below
        {2048, 1152, 1024, 576},     // twice the size
    };
    for (const Case& c : cases) {
        // A new mapper for each case, so no press or held touch carries over from the one before.
        sdlfront::InputMapper mapper;
        ASSERT_TRUE(mapper.handle(mouseButton(true, c.x, c.y)));
        const engine::StepInput in = mapper.take(h.rt(), c.windowW, c.windowH);
        expectPoint(in.leftPress, 356, 194, "centre of the shown port");
        // Raw: the middle of the display, whatever the window; through the view it lands on the same point.
        EXPECT_DOUBLE_EQ(in.touch[0].rawX, 512);
        EXPECT_DOUBLE_EQ(in.touch[0].rawY, 288);
        EXPECT_DOUBLE_EQ(in.touch[0].roomX, 356);
        EXPECT_DOUBLE_EQ(in.touch[0].roomY, 194);
    }
}

}  // namespace
