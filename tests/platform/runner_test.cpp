// The headless script runner on the smoke game: its dump, its events and its errors.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

#include "platform/headless/runner.hpp"
#include "tests/support/harness.hpp"
#include "tests/support/smoke_game.hpp"

namespace {

struct RunResult {
    int code;
    std::vector<nlohmann::json> dumps;
    std::string err;
};

RunResult run(const std::string& script, std::string room = {})
{
    static const engine::GameContent game = testsupport::smokeGame();
    testsupport::TempDir dir;
    headless::RunnerOptions options;
    options.dataDir = dir.path();
    options.room = std::move(room);
    std::istringstream in(script);
    std::ostringstream out, err;
    RunResult r{headless::runScript(game, options, in, out, err), {}, err.str()};
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        r.dumps.push_back(nlohmann::json::parse(line));
    return r;
}

TEST(Runner, DumpsTheStateAfterTheLastStep)
{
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
    EXPECT_EQ(d["draw"][1], (nlohmann::json{{"text", "n=30"}, {"x", 100}, {"y", 140}, {"colour", 0}, {"font", ""},
                                            {"halign", "left"}, {"valign", "top"}, {"scale", 1}}));
    EXPECT_EQ(d["events"], (nlohmann::json{{{"room", "rm_smoke"}}}));
    EXPECT_EQ(r.dumps[1]["events"], nlohmann::json::array()) << "events are those since the previous dump";
    EXPECT_EQ(r.dumps[1]["instances"][0]["vars"]["n"], 31);
}

TEST(Runner, InputBelongsToTheNextStep)
{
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
    struct Case { const char* script; const char* message; };
    for (const Case& c : {Case{"step\nstep x\n", "line 2: "}, Case{"jump 3\n", "line 1: unknown command"},
                          Case{"touch 2 1 1\n", "line 1: touch"}, Case{"press 1\n", "line 1: press"},
                          Case{"wheel sideways\n", "line 1: wheel"}, Case{"step\n\nkey enter\n", "line 3: key"}}) {
        const RunResult r = run(c.script);
        EXPECT_EQ(r.code, 2) << c.script;
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        EXPECT_TRUE(r.dumps.empty()) << "nothing runs before the script is read whole";
    }
}

TEST(Runner, RefusesAnUnknownRoom)
{
    const RunResult r = run("step\n", "rm_nowhere");
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "unknown room: rm_nowhere\n");
}

}  // namespace
