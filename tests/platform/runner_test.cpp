// The headless script runner on the smoke game: its dump, its events and its errors.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/headless/runner.hpp"
#include "platform/headless/script.hpp"
#include "platform/shown_word.hpp"
#include "tests/support/harness.hpp"
#include "tests/support/smoke_game.hpp"

namespace {

// The outcome of one script run, as the tests look at it. The code is 0 for a script run to its
// end, 1 when a dump could not be written and 2 when the script or the room was refused. The dumps
// stand in the order they were printed.
struct RunResult {
    int code;
    std::vector<nlohmann::json> dumps;
    std::string err;
};

// Runs the smoke game on a script from any stream. Each call has a temporary data folder of its
// own, so no settings pass from one run to the next. With an empty room the choice is left to the
// runner, which starts this game in rm_smoke.
RunResult runFrom(std::istream& in, std::string room = {})
{
    static const engine::GameContent game = testsupport::smokeGame();
    testsupport::TempDir dir;
    headless::RunnerOptions options;
    options.dataDir = dir.path();
    options.room = std::move(room);
    std::ostringstream out, err;
    // The members of a braced list are evaluated from left to right, so err.str() is read after
    // runScript has returned. Built with err.str() first, the result would hold an empty text.
    RunResult r{headless::runScript(game, options, in, out, err), {}, err.str()};
    std::istringstream lines(out.str());
    // Each line of output must be one whole JSON value; on anything else parse throws and the test
    // fails.
    for (std::string line; std::getline(lines, line);)
        r.dumps.push_back(nlohmann::json::parse(line));
    return r;
}

RunResult run(const std::string& script, std::string room = {})
{
    std::istringstream in(script);
    return runFrom(in, std::move(room));
}

TEST(Runner, DumpsTheStateAfterTheLastStep)
{
    // The comment and the blank line are no steps: the counter stands at 30 in the first dump and,
    // after the single step that follows, at 31 in the second.
    const RunResult r = run("step 30\ndump\n# a comment\n\nstep\ndump\n");
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 2u);
    const auto& d = r.dumps[0];
    EXPECT_EQ(d["step"], 30);
    EXPECT_EQ(d["room"], "rm_smoke");
    EXPECT_EQ(d["ended"], false);
    EXPECT_EQ(d["globals"], (nlohmann::json{{"paused", 0}, {"sounds", 1}, {"success", 0}, {"rate", 0}, {"number", 0}}));
    EXPECT_EQ(d["view"], (nlohmann::json{{"x", 0}, {"y", 0}, {"w", 1024}, {"h", 576}}));
    ASSERT_EQ(d["instances"].size(), 2u);
    const auto& counter = d["instances"][0];
    EXPECT_EQ(counter["kind"], "obj_counter");
    EXPECT_EQ(counter["bbox"], (nlohmann::json{100, 100, 132, 132}));
    EXPECT_EQ(counter["vars"]["n"], 30);
    EXPECT_EQ(d["draw"][1], (nlohmann::json{{"text", "n=30"},
                                            {"x", 100},
                                            {"y", 140},
                                            {"colour", 0},
                                            {"font", ""},
                                            {"halign", "left"},
                                            {"valign", "top"},
                                            {"scale", 1}}));
    // The outer braces make an array and the inner ones its one object: entering the first room is
    // the only event in 30 steps.
    EXPECT_EQ(d["events"], (nlohmann::json{{{"room", "rm_smoke"}}}));
    EXPECT_EQ(r.dumps[1]["events"], nlohmann::json::array()) << "events are those since the previous dump";
    EXPECT_EQ(r.dumps[1]["instances"][0]["vars"]["n"], 31);
}

TEST(Runner, InputBelongsToTheNextStep)
{
    // The press alone advances nothing. The one step after it takes the press, plays the door's
    // sound and changes the room, so the dump shows rm_second with the events in that order.
    const RunResult r = run("press 310 110\nstep\ndump\n", "rm_smoke");
    ASSERT_EQ(r.code, 0);
    const auto& d = r.dumps.at(0);
    EXPECT_EQ(d["room"], "rm_second");
    EXPECT_EQ(d["events"], (nlohmann::json{{{"room", "rm_smoke"}},
                                           {{"sound", "snd_door"}, {"priority", 2}, {"loop", false}},
                                           {{"room", "rm_second"}}}));
}

TEST(Runner, StopsAtTheFirstLineItCannotRead)
{
    struct Case {
        std::string script, message;
    };
    const std::string longWord(1'000, 'z');
    for (const Case& c :
         {Case{"step\nstep x\n", "line 2: "}, Case{"jump 3\n", "line 1: unknown command"},
          Case{"touch 2 1 1\n", "line 1: touch"}, Case{"press 1\n", "line 1: press"},
          Case{"wheel sideways\n", "line 1: wheel"}, Case{"step\n\nkey enter\n", "line 3: key"},
          Case{"step 100000001\n", "line 1: step takes one whole number of steps, at most 100000000"},
          Case{"step 9223372036854775807\n", "line 1: step"},
          Case{"\x1b]0;owned\x07\xc2\x9b"
               "2J 1\n",
               "line 1: unknown command '\\x1b]0;owned\\x07\\xc2\\x9b2J'\n"},
          Case{"a" + longWord + "\n", "line 1: unknown command 'azzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz...'\n"},
          Case{"step\nstep " + std::string(10'000'000, '1') + "\n",
               "line 2: the line is longer than 4096 characters"}}) {
        const RunResult r = run(c.script);
        EXPECT_EQ(r.code, 2) << c.script;
        // rfind with position 0 matches only at the start, so a case may give just the beginning
        // of its message.
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        EXPECT_TRUE(r.dumps.empty());
    }
}

// A script on a pipe may never end: each line runs, and its dump is out, before the next is read.
TEST(Runner, ReadsAndRunsOneLineAtATime)
{
    // A script without an end of its own: each time the reader has used up the buffer, underflow
    // notes the output so far and serves the same two lines again. A runner that read to the end
    // before running would see no output at any refill.
    struct Stream final : std::streambuf {
        std::ostringstream* out = nullptr;
        std::string line = "step\ndump\n";
        int served = 0;
        std::vector<std::size_t> outputSeen;  // how much output there was when each new line was asked for
        int_type underflow() override
        {
            outputSeen.push_back(out ? out->str().size() : 0);
            if (++served > 1000)
                line = "stop\n";  // a bad line ends it
            // The read area points into line itself, so line may change only here, when the old
            // text has been used up.
            setg(line.data(), line.data(), line.data() + line.size());
            return traits_type::to_int_type(line[0]);
        }
    } stream;
    static const engine::GameContent game = testsupport::smokeGame();
    testsupport::TempDir dir;
    headless::RunnerOptions options;
    options.dataDir = dir.path();
    std::istream in(&stream);
    std::ostringstream out, err;
    stream.out = &out;
    EXPECT_EQ(headless::runScript(game, options, in, out, err), 2);
    EXPECT_EQ(err.str(), "line 2001: unknown command 'stop'\n");
    ASSERT_GT(stream.outputSeen.size(), 3u);
    EXPECT_EQ(stream.outputSeen[0], 0u);
    EXPECT_GT(stream.outputSeen[1], 0u) << "the first dump was printed before more of the script was read";
    EXPECT_GT(stream.outputSeen[2], stream.outputSeen[1]);
}

TEST(Runner, AScriptThatCannotBeReadIsAnError)
{
    testsupport::TempDir dir;
    std::string why;
    EXPECT_EQ(headless::openScript(dir.path().string(), why), nullptr);
    EXPECT_EQ(why, "it is a folder");
    EXPECT_EQ(headless::openScript((dir.path() / "none").string(), why), nullptr);
    EXPECT_EQ(why, "No such file or directory");

    // Standard input belongs to the whole test process, so it is kept under another descriptor and
    // put back below. The checks in between are EXPECT, not ASSERT, which would return early and
    // leave it closed.
    const int saved = ::dup(STDIN_FILENO);
    ::close(STDIN_FILENO);
    EXPECT_EQ(headless::openScript("-", why), nullptr);
    EXPECT_EQ(why, "standard input is closed");
    ::dup2(saved, STDIN_FILENO);
    ::close(saved);

    // A file whose reads fail: an error, not an empty script.
    auto failing = headless::openScript("/proc/self/mem", why);
    ASSERT_NE(failing, nullptr) << why;
    // The file opens, but reading starts at address 0, which is not mapped, so the first read
    // fails.
    const RunResult r = runFrom(*failing);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "line 1: cannot read the script (Input/output error)\n");

    // A pipe reads as it comes.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const std::string script = "step 3\ndump\n";
    // These few bytes fit in the pipe's buffer, so the write does not wait for a reader.
    ASSERT_EQ(::write(fds[1], script.data(), script.size()), static_cast<ssize_t>(script.size()));
    ::close(fds[1]);
    // Opening the path gives the script a descriptor of its own, so fds[0] can be closed before
    // the script is read.
    auto piped = headless::openScript("/dev/fd/" + std::to_string(fds[0]), why);
    ::close(fds[0]);
    ASSERT_NE(piped, nullptr) << why;
    const RunResult p = runFrom(*piped);
    EXPECT_EQ(p.code, 0) << p.err;
    ASSERT_EQ(p.dumps.size(), 1u);
    EXPECT_EQ(p.dumps[0]["step"], 3);
}

TEST(Runner, RefusesAnUnknownRoom)
{
    struct Case {
        std::string room, message;
    };
    // The room's name is escaped like an unknown command and cut after 32 characters.
    for (const Case& c : {Case{"rm_nowhere", "unknown room: rm_nowhere\n"},
                          Case{"rm_\x1b[2J\x1b]0;owned\x07", "unknown room: rm_\\x1b[2J\\x1b]0;owned\\x07\n"},
                          Case{std::string(10'000, 'r'), "unknown room: " + std::string(32, 'r') + "...\n"}}) {
        const RunResult r = run("step\n", c.room);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, c.message);
    }
}

// A path keeps what a folder the game found needs (a hundred characters and more) and is cut only past that.
TEST(ShownPath, EscapesAndCutsOnlyPastTwoLines)
{
    const std::string found = "/home/a-player-with-a-long-name/.local/share/animal-sudoku/sprites/spr_btn_ok.png";
    struct Case {
        std::string path, shown;
    };
    // The found path is longer than the 32 characters a room name may show, yet stays whole; 5000
    // characters are cut to 160 and three dots.
    for (const Case& c : {Case{found, found}, Case{"/\x1b[2J/sprites/\x07spr.png", "/\\x1b[2J/sprites/\\x07spr.png"},
                          Case{std::string(5000, 'd'), std::string(160, 'd') + "..."}})
        EXPECT_EQ(platform::shownPath(c.path), c.shown);
}

// Output that cannot be written whole ends the run: lost dumps are never an exit 0.
TEST(Runner, ADumpThatCannotBeWrittenEndsTheRun)
{
    static const engine::GameContent game = testsupport::smokeGame();
    struct Case {
        const char* what;
        const char* output;
        const char* says;
    };
    // /dev/full opens but refuses each write for lack of space. The null case leaves the stream
    // unopened, where the system's reason is not fixed, so only the start of the message is
    // compared.
    for (const Case& c : {Case{"a full device", "/dev/full", "cannot write a dump (No space left on device)\n"},
                          Case{"a closed output", nullptr, "cannot write a dump"}}) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir dir;
        headless::RunnerOptions options;
        options.dataDir = dir.path();
        std::ofstream out;
        if (c.output)
            out.open(c.output);
        std::istringstream script("step\ndump\nstep 5\n");
        std::ostringstream err;
        EXPECT_EQ(headless::runScript(game, options, script, out, err), 1);
        EXPECT_EQ(err.str().rfind(c.says, 0), 0u) << err.str();
    }
}

}  // namespace
