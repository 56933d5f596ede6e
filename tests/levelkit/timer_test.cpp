// The level timer, with and across pauses; the pause button's part is played by setting `paused`
// and calling the resume operation as it will.
#include <gtest/gtest.h>

#include "tests/levelkit/fixture.hpp"

namespace {

using namespace levelkit;
using lktest::kDesert;
using lktest::timeLine;

class Timer : public testing::Test {
protected:
    testsupport::Harness h{lktest::levelGame(), kDesert};

    void pause() { h.rt().globals().paused = 1; }
    void resume()
    {
        h.rt().globals().paused = 0;
        resumeLevel(h.rt());
    }
    ControllerState& c() { return lktest::controller(h); }
    std::string now() { return lktest::clockOf(c()); }
};

TEST_F(Timer, WithoutAPauseCountsPlayingTime)
{
    h.step(29);
    EXPECT_EQ(timeLine(h.rt()), "0:0:0");
    h.step(1);
    EXPECT_EQ(timeLine(h.rt()), "0:0:1");
    h.step(1769);
    EXPECT_EQ(timeLine(h.rt()), "0:0:59");
    h.step(1);
    EXPECT_EQ(timeLine(h.rt()), "0:1:0");
}

TEST_F(Timer, HoursCarryWhenTheMinutesWrap)
{
    c().timer2 = 59;
    c().timer1 = 58;
    h.step(30);
    EXPECT_EQ(timeLine(h.rt()), "0:59:59");
    h.step(30);
    EXPECT_EQ(timeLine(h.rt()), "1:0:0");
}

// Begun at 0:1:20 for ten seconds: the minutes go up once, exactly when the seconds wrap.
TEST_F(Timer, APauseBetweenTwoMinutesCountsTheNextMinuteOnce)
{
    h.step(2400);
    ASSERT_EQ(now(), "0:1:20");
    pause();
    h.step(300);
    EXPECT_EQ(now(), "0:1:20");
    resume();
    EXPECT_EQ(now(), "0:1:21");
    while (c().timer1 != 0) {
        ASSERT_EQ(c().timer2, 1) << "at " << now();
        h.step();
    }
    EXPECT_EQ(timeLine(h.rt()), "0:2:0");
}

// Begun at 0:0:59 and lasting past the moment the seconds would have wrapped: the resume wraps
// them and carries the minute.
TEST_F(Timer, APauseAtFiftyNineSecondsKeepsTheMinute)
{
    h.step(1770);
    ASSERT_EQ(now(), "0:0:59");
    pause();
    h.step(60);
    EXPECT_EQ(now(), "0:0:59");
    resume();
    EXPECT_EQ(now(), "0:1:0");
    h.step(30);
    EXPECT_EQ(timeLine(h.rt()), "0:1:1");
}

TEST_F(Timer, ResumeTicksOnceAndRestartsTheSecondsTick)
{
    h.step(10);
    pause();
    resume();  // before any tick fell due
    EXPECT_EQ(now(), "0:0:1");
    h.step(29);
    EXPECT_EQ(now(), "0:0:1");
    h.step(1);
    EXPECT_EQ(now(), "0:0:2");

    c().timer1 = 57;
    pause();
    h.step(100);
    EXPECT_EQ(now(), "0:0:57") << "stopped at its next tick";
    h.rt().globals().paused = 0;
    h.step(100);
    EXPECT_EQ(now(), "0:0:57") << "a stopped timer waits for the resume";
    resume();
    resume();
    EXPECT_EQ(now(), "0:0:59");
    h.step(29);
    EXPECT_EQ(now(), "0:0:59");
    h.step(1);
    EXPECT_EQ(now(), "0:1:0");
}

TEST_F(Timer, ResumeChangesNothingOnceWonOrOutsideALevel)
{
    lktest::Player(h, asianDesert()).fillAll();
    h.step(10);
    ASSERT_EQ(h.count("obj_message2"), 1);
    const std::string won = now();
    resume();
    h.step(60);
    EXPECT_EQ(now(), won);

    testsupport::Harness plain(lktest::levelGame(), lktest::kPlain);
    resumeLevel(plain.rt());
    plain.step();
    EXPECT_EQ(plain.rt().globals().paused, 0);
}

// The deviant level and the North American desert arm the minute and hour ticks at creation; the
// mended timer makes that invisible, pauses or not: a pause at 0:0:59 lasts past the moment the
// minute tick armed at creation falls due.
TEST(TimerDeviation, TicksArmedAtCreationChangeNothingVisible)
{
    for (std::string_view room : {lktest::kDeviant, std::string_view("rm_2x2_10_NorthAmericanDesert")}) {
        SCOPED_TRACE(room);
        testsupport::Harness a(lktest::levelGame(), kDesert);
        testsupport::Harness b(lktest::levelGame(), room);
        const long script[][2] = {{1795, 0}, {40, 1}, {700, 0}, {300, 1}, {2000, 0}};
        bool wasPaused = false;
        for (const auto& [steps, paused] : script) {
            for (testsupport::Harness* h : {&a, &b}) {
                h->rt().globals().paused = double(paused);
                if (wasPaused && !paused)
                    resumeLevel(h->rt());
            }
            wasPaused = paused != 0;
            for (long i = 0; i < steps; ++i) {
                a.step();
                b.step();
                ASSERT_EQ(timeLine(a.rt()), timeLine(b.rt())) << "step " << a.rt().stepCount();
            }
        }
        EXPECT_EQ(timeLine(b.rt()), "0:2:30");
    }
}

}  // namespace
