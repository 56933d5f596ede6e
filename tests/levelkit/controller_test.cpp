// The level controller: win test, win, level record, count of wins and drawing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frame/frame.hpp"
#include "platform/headless/recorder.hpp"
#include "tests/levelkit/fixture.hpp"

namespace {

using namespace levelkit;
using lktest::kDesert;
using testsupport::eventsOf;

// Plays a level through the engine runtime step by step, then compares the recorded events, the
// stored settings and the drawn texts with what a win or a revisit must produce. The win tests
// share one level definition and one solving routine, which reports the step of the last placement
// so that the ten-step delay can be counted from it. Reading the events also empties them, so a
// call whose result is dropped marks the start of the span under test. The record tests fill or
// replace the settings store before the room starts, because the controller reads its record at
// that moment.
const LevelDefinition& desert()
{
    static const LevelDefinition level = asianDesert();
    return level;
}

// Plays the level to its last placement; returns the step of that placement.
std::int64_t solve(testsupport::Harness& h)
{
    // Player gives each pointer action a step of its own, so when fillAll() returns, the current
    // step is the one in which the last cell was pressed.
    lktest::Player p(h, desert());
    p.fillAll();
    return h.rt().stepCount();
}

TEST(Win, TenStepsAfterTheLastPlacementWithRecordAndCountOfWins)
{
    testsupport::Harness h(lktest::levelGame(), kDesert);
    // At 30 steps to the second this puts ten seconds on the timer, so the placements and the win
    // delay carry it past 10 while it stays well short of a minute.
    h.step(300);
    const std::int64_t last = solve(h);
    // Drops what the placements recorded; the exact sound and write lists below must hold only
    // what the win causes.
    h.events();
    // Nine steps and then one more pin the delay from both sides: no dialog at last + 9, exactly
    // one at last + 10.
    h.step(9);
    EXPECT_EQ(h.count("obj_message2"), 0);
    h.step();
    ASSERT_EQ(h.rt().stepCount(), last + 10);
    ASSERT_EQ(h.count("obj_message2"), 1);
    const engine::Instance* dialog = h.first("obj_message2");
    EXPECT_EQ(dialog->x, 352);
    EXPECT_EQ(dialog->y, 256);

    const auto& c = lktest::controller(h);
    const nlohmann::json events = h.events();
    EXPECT_EQ(eventsOf(events, "sound"),
              (nlohmann::json::array({{{"sound", "snd_win"}, {"priority", 1}, {"loop", false}}})));
    // The count of wins first, then the record in its key order.
    const nlohmann::json writes = eventsOf(events, "write");
    ASSERT_EQ(writes.size(), 5u);
    EXPECT_EQ(writes[0]["write"],
              (nlohmann::json{
                  {"file", "success"}, {"section", "sucess"}, {"key", "global.success"}, {"value", 1}, {"ok", true}}));
    // The two arrays run in parallel: seconds are in timer1, minutes in timer2, hours in timer3.
    // Index i + 1 below skips the count of wins at writes[0].
    const char* keys[] = {"timers", "timerm", "timerh", "done"};
    const double values[] = {c.timer1, c.timer2, c.timer3, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(writes[i + 1]["write"]["file"], "asiandesert");
        EXPECT_EQ(writes[i + 1]["write"]["section"], "var_td");
        EXPECT_EQ(writes[i + 1]["write"]["key"], keys[i]);
        EXPECT_EQ(writes[i + 1]["write"]["value"], values[i]);
        EXPECT_EQ(writes[i + 1]["write"]["ok"], true);
    }
    EXPECT_GT(c.timer1, 10);
    EXPECT_EQ(h.setting("asiandesert", "var_td", "timers"), c.timer1);
    EXPECT_EQ(h.setting("asiandesert", "var_td", "done"), 1);
    EXPECT_EQ(h.rt().globals().success, 1);
    EXPECT_EQ(h.setting("success", "sucess", "global.success"), 1);

    // The dialog stops the timer, so the line and the stored time agree.
    const std::string stopped = lktest::timeLine(h.rt());
    // A hundred steps would be at least three ticks of a running timer, so an unchanged line means
    // that it has stopped.
    h.step(100);
    EXPECT_EQ(lktest::timeLine(h.rt()), stopped);
    EXPECT_EQ(eventsOf(h.events(), "write").size(), 0u) << "one win, one record";

    // Entering the room again shows the stored time at once.
    const std::string stored = "0:0:" + std::to_string(int(c.timer1));
    h.rt().restartRoom();
    h.step(2);  // the restart takes effect when the first step ends; the second draws the new visit
    const engine::TextCommand* done = lktest::textStarting(h.rt(), "done in:");
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->text, "done in:" + stored);
    EXPECT_EQ(done->colour, 255);
    EXPECT_EQ(done->font, "fnt_names");
    EXPECT_EQ(done->x, 192);
    EXPECT_EQ(done->y, 522);

    // A replay counts again and overwrites the time, however slow.
    h.step(3000);
    solve(h);
    h.step(10);
    EXPECT_EQ(h.rt().globals().success, 2);
    EXPECT_EQ(h.setting("success", "sucess", "global.success"), 2);
    EXPECT_EQ(h.setting("asiandesert", "var_td", "timerm"), 1);
}

// Another game on the same folder won while this room stood: a win adds to what the file holds, and the
// game's count follows it.
TEST(Win, CountsOnFromTheStoredCountOfAnotherGame)
{
    testsupport::Harness h(lktest::levelGame(), kDesert);
    h.step(30);
    platform::IniSettingsStore other(h.dataDir());
    // This game's own count is still 0 here. Adding to that would give 1, so the 11 expected below
    // shows that the file's 10 is the base.
    other.open("success")->writeReal("sucess", "global.success", 10);
    solve(h);
    h.step(10);
    ASSERT_EQ(h.count("obj_message2"), 1);
    EXPECT_EQ(h.rt().globals().success, 11);
    EXPECT_EQ(h.setting("success", "sucess", "global.success"), 11);
}

// Another game holds the files' locks when this one wins (stopped in the middle of its own write): the win is
// not waited for. It is kept and shown, and stored at the first step after the other lets go, over what the
// file holds then.
TEST(Win, WhileAnotherGameHoldsTheLocksTheWinIsKeptAndStoredAtTheNextStep)
{
    testsupport::Harness h(lktest::levelGame(), kDesert);
    h.step(30);
    const std::filesystem::path success = h.dataDir() / "success";
    // Written before the locks are taken. The temporary stream closes at the end of the statement,
    // so the text is on disk when the win reads it.
    std::ofstream(success) << "[sucess]\nglobal.success = 41\n";
    // One lock for each file a win writes to; both stay held until release() is called on them
    // below.
    testsupport::HeldLock count(h.dataDir(), "success"), record(h.dataDir(), "asiandesert");
    solve(h);
    h.events();
    h.step(10);
    ASSERT_EQ(h.count("obj_message2"), 1);
    EXPECT_EQ(h.rt().globals().success, 42);
    const nlohmann::json events = h.events();
    EXPECT_EQ(eventsOf(events, "write").size(), 0u);
    // The same five values as in an unhindered win, count first, but reported as kept instead of
    // written.
    ASSERT_EQ(eventsOf(events, "kept").size(), 5u);
    EXPECT_EQ(eventsOf(events, "kept")[0]["kept"]["value"], 42);
    EXPECT_FALSE(std::filesystem::exists(h.dataDir() / "asiandesert"));

    h.step(30);
    EXPECT_EQ(eventsOf(h.events(), "write").size(), 0u) << "still locked";
    // Tells adding from overwriting: the kept win must go on top of this 42 and give 43, while
    // storing the 42 already shown would lose one of the two wins.
    std::ofstream(success) << "[sucess]\nglobal.success = 42\n";  // the other game's win, stored at last
    count.release();
    record.release();
    h.step();
    const nlohmann::json writes = eventsOf(h.events(), "write");
    ASSERT_EQ(writes.size(), 5u);
    for (const auto& w : writes) {
        EXPECT_EQ(w["write"]["ok"], true) << w;
    }
    // The count is the last of the five here, whereas a win that finds the files free writes it
    // first.
    EXPECT_EQ(writes.back()["write"]["value"], 43);
    EXPECT_EQ(h.setting("success", "sucess", "global.success"), 43) << "41, its win and ours";
    EXPECT_EQ(h.setting("asiandesert", "var_td", "timers"), lktest::controller(h).timer1);
    EXPECT_EQ(h.setting("asiandesert", "var_td", "done"), 1);
}

TEST(Win, NeverWhileAnEmptyCellStandsAnywhereInTheRoom)
{
    engine::GameContent game;
    registerLevelKinds(game, {asianDesert()});
    frame::registerFrameKinds(game);
    // Grid cells start at 192 and lie 64 apart, so the last column and row start at 384; a cell at
    // (700, 450) is outside the grid and solve() leaves it empty.
    game.rooms.add(levelRoom(asianDesert(), {{"obj_emptyAsD", 700, 450}}));
    testsupport::Harness h(game, kDesert);
    solve(h);
    // Three times the win delay, so a win that was merely late would show up too.
    h.step(30);
    EXPECT_EQ(h.rt().globals().number, 1);
    EXPECT_EQ(h.count("obj_message2"), 0);
}

TEST(Win, WhilePausedWithAChoiceMadeBeforeAndDespiteALaterChange)
{
    testsupport::Harness h(lktest::levelGame(), kDesert);
    lktest::Player p(h, desert());
    h.step(60);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (desert().grid[row][col].toFill && !(row == 3 && col == 3))
                p.place(desert().grid[row][col].slot, col, row);
    // Chosen before the pause; the press on the cell during the pause then places this gecko, the
    // right animal for the last cell.
    p.chooseTile(3);
    h.rt().globals().paused = 1;
    // The timer stops at its next tick after the pause begins, at most 30 steps away, so the time
    // read next is final. Clearing the flag later does not restart it, as resumeLevel() is not
    // called.
    h.step(60);
    const std::string standing = lktest::timeLine(h.rt());
    p.pressCell(3, 3);
    p.pressErase();  // blocked by the pause
    h.rt().globals().paused = 0;
    p.pressErase();
    p.pressCell(3, 3);  // cleared again after the win was detected
    EXPECT_EQ(p.kindAt(3, 3), "obj_emptyAsD");
    // The erase press during the pause, the one after it and the press on the cell took three
    // steps, so seven more make ten since the placement.
    h.step(7);
    ASSERT_EQ(h.count("obj_message2"), 1);
    EXPECT_EQ(lktest::timeLine(h.rt()), standing);
    EXPECT_EQ("0:0:" + std::to_string(int(h.setting("asiandesert", "var_td", "timers"))), standing);
}

TEST(Record, AStoredTimeIsDrawnFromTheFirstStepAndAbsentMeansNone)
{
    {
        testsupport::Harness h(lktest::levelGame(), kDesert);
        h.step();
        EXPECT_EQ(lktest::textStarting(h.rt(), "done in:"), nullptr);
        EXPECT_EQ(lktest::controller(h).done, 0);
    }
    // The last argument keeps the room from starting, so the record can be stored before start()
    // creates the controller that reads it.
    testsupport::Harness h(lktest::levelGame(), kDesert, 1024, 576, false);
    {
        auto f = h.store().open("asiandesert");
        // Three different values, so that a swapped hour, minute or second would change the drawn
        // "1:2:15".
        f->writeReal("var_td", "timerh", 1);
        f->writeReal("var_td", "timerm", 2);
        f->writeReal("var_td", "timers", 15);
        f->writeReal("var_td", "done", 1);
        f->close();
    }
    h.start(kDesert);
    h.step();
    const engine::TextCommand* done = lktest::textStarting(h.rt(), "done in:");
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->text, "done in:1:2:15");
}

// The record's keys are read in their order; a spy store sees every read.
TEST(Record, KeysAreReadInTheirOrder)
{
    struct SpyFile final : engine::SettingsFile {
        std::vector<std::string>* reads;
        explicit SpyFile(std::vector<std::string>* r) : reads(r) {}
        double readReal(std::string_view section, std::string_view key, double fallback) override
        {
            reads->push_back(std::string(section) + "/" + std::string(key));
            return fallback;
        }
        void writeReal(std::string_view, std::string_view, double) override {}
        void addReal(std::string_view, std::string_view, double, double) override {}
        engine::Stored close() override { return engine::Stored::Yes; }
    };
    struct SpyStore final : engine::SettingsStore {
        std::vector<std::string> reads;
        std::unique_ptr<engine::SettingsFile> open(std::string_view name) override
        {
            // File names and key reads go into one list, which therefore shows their order across
            // both. The file object only points to that list, so the store must outlive it.
            reads.push_back(std::string(name));
            return std::make_unique<SpyFile>(&reads);
        }
    };
    headless::Recorder recorder;
    headless::RecordingAudio audio(recorder);
    headless::RecordingSystem system(recorder);
    headless::RecordingAnalytics analytics(recorder);
    headless::RecordingSocial social(recorder);
    SpyStore store;
    engine::Runtime rt(lktest::levelGame(), {&audio, &store, &system, &analytics, &social});
    // No step follows, so the reads seen are those of the room's start alone. The exact comparison
    // also rules out a second opening or another settings file.
    rt.start(kDesert);
    EXPECT_EQ(store.reads, (std::vector<std::string>{"asiandesert", "var_td/timerh", "var_td/timerm", "var_td/timers",
                                                     "var_td/done"}));
}

TEST(Drawing, NamesAndTimerLine)
{
    struct Case {
        std::string_view room;
        std::vector<std::string> names;
        int namesColour;
        int timerColour;
    };
    const Case cases[] = {
        {kDesert, {"baboon", "Bactrian camel", "gecko", "dragonfly"}, kWhite, kBlack},
        {lktest::kDeviant, {"hoopoe", "meerkat", "leopard", "scorpion"}, kDarkBlue, kDarkBlue},  // its own order
        // Slots 1, 3, 2, 4 from the top.
        {"rm_2x2_12_NorthAmericanTundra1",
         {"arctic hare", "arctic wolf", "polar bear", "arctic tern"},
         rgb(16, 57, 254),
         rgb(16, 57, 254)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        testsupport::Harness h(lktest::levelGame(), c.room);
        // 65 seconds at 30 steps each, which gives one minute and a single-digit second for the
        // check on leading zeros.
        h.step(30 * 65);
        const auto texts = lktest::texts(h.rt());
        // Four names and the timer line; without a stored record there is no "done in:" text.
        ASSERT_EQ(texts.size(), 5u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(texts[i].text, c.names[i]);
            EXPECT_EQ(texts[i].x, 586);
            EXPECT_EQ(texts[i].y, 214 + 64 * i);
            EXPECT_EQ(texts[i].colour, c.namesColour);
            EXPECT_EQ(texts[i].font, "fnt_names");
            EXPECT_EQ(texts[i].halign, engine::HAlign::Left);
            EXPECT_EQ(texts[i].valign, engine::VAlign::Top);
        }
        EXPECT_EQ(texts[4].text, "time: 0:1:5") << "no leading zeros";
        EXPECT_EQ(texts[4].x, 256);
        EXPECT_EQ(texts[4].y, 64);
        EXPECT_EQ(texts[4].colour, c.timerColour);
    }
}

}  // namespace
