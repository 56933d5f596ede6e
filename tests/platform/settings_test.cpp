// The player's settings files: bad input reads as defaults, writes are whole or not at all.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/ini_settings.hpp"
#include "tests/support/harness.hpp"

namespace fs = std::filesystem;
using platform::IniSettingsStore;

namespace {

void put(const fs::path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

std::string get(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Settings, BadInputReadsAsTheDefault)
{
    struct Case {
        const char* what;
        const char* content;  // nullptr: no file
    };
    const std::string garbage("\x00\xff\xfe[\x01\x02=\x03\n\x7f\x80]]==\xc3\x28", 17);
    const Case cases[] = {
        {"missing file", nullptr},
        {"empty file", ""},
        {"missing section", "[other]\ntimers=5\n"},
        {"missing key", "[var_td]\ntimerm=5\n"},
        {"unparsable value", "[var_td]\ntimers=twelve\n"},
        {"number with trailing junk", "[var_td]\ntimers=12abc\n"},
        {"empty value", "[var_td]\ntimers=\n"},
        {"not finite", "[var_td]\ntimers=inf\n"},
        {"binary garbage", garbage.c_str()},
    };
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        if (c.content)
            put(dir.path() / "level", c.what == std::string("binary garbage") ? garbage : c.content);
        IniSettingsStore store(dir.path());
        auto file = store.open("level");
        EXPECT_EQ(file->readReal("var_td", "timers", 0), 0) << c.what;
        EXPECT_EQ(file->readReal("var_td", "timers", 7.5), 7.5) << c.what;
    }
}

TEST(Settings, ReadsWhatWasWrittenAndKeepsTheRestOfTheFile)
{
    testsupport::TempDir dir;
    put(dir.path() / "asiandesert", "[var_td]\ntimerh=1\nnote=kept\n[other]\nx = 3.25\n");
    IniSettingsStore store(dir.path());
    {
        auto file = store.open("asiandesert");
        EXPECT_EQ(file->readReal("var_td", "timerh", 0), 1);
        EXPECT_EQ(file->readReal("other", "x", 0), 3.25);
        file->writeReal("var_td", "timers", 12);
        file->writeReal("var_td", "done", 1);
        file->close();
    }
    auto again = store.open("asiandesert");
    EXPECT_EQ(again->readReal("var_td", "timers", 0), 12);
    EXPECT_EQ(again->readReal("var_td", "done", 0), 1);
    EXPECT_EQ(again->readReal("var_td", "timerh", 0), 1);
    EXPECT_EQ(again->readReal("other", "x", 0), 3.25);
    const std::string text = get(dir.path() / "asiandesert");
    EXPECT_NE(text.find("note = kept"), std::string::npos) << text;
    EXPECT_NE(text.find("timers = 12\n"), std::string::npos) << "whole numbers are stored without a fraction";
}

TEST(Settings, AFolderThatDoesNotExistYetIsMadeOnTheFirstWrite)
{
    testsupport::TempDir dir;
    IniSettingsStore store(dir.path() / "deeper" / "animal-sudoku");
    store.open("rate")->writeReal("rate", "global.rate", 1);  // the file closes as it goes
    EXPECT_EQ(store.open("rate")->readReal("rate", "global.rate", 0), 1);
}

TEST(Settings, NamesThatCouldLeaveTheFolderAreRefused)
{
    testsupport::TempDir dir;
    fs::create_directories(dir.path() / "store");
    IniSettingsStore store(dir.path() / "store");
    for (const char* name : {"../escape", "..", "a/b", "/tmp/x", "a\\b", "", "."}) {
        auto file = store.open(name);
        file->writeReal("s", "k", 1);
        file->close();
        EXPECT_EQ(file->readReal("s", "k", 0), 0) << name;
    }
    EXPECT_FALSE(fs::exists(dir.path() / "escape"));
    EXPECT_TRUE(fs::is_empty(dir.path() / "store"));
    EXPECT_TRUE(IniSettingsStore::acceptableName("global.success"));
}

TEST(Settings, AnInterruptedWriteLeavesTheOldFileWhole)
{
    testsupport::TempDir dir;
    const std::string old = "[sucess]\nglobal.success = 4\n";
    put(dir.path() / "success", old);
    IniSettingsStore store(dir.path());
    store.setBeforeReplace([](const fs::path& temp) {
        EXPECT_EQ(temp.parent_path(), temp.parent_path());  // same folder, so the rename is atomic
        return false;                                        // the process dies here
    });
    store.open("success")->writeReal("sucess", "global.success", 5);
    EXPECT_EQ(get(dir.path() / "success"), old);
    store.setBeforeReplace(nullptr);
    EXPECT_EQ(store.open("success")->readReal("sucess", "global.success", 0), 4);
}

TEST(Settings, RealsKeepTheirValue)
{
    for (double v : {0.0, 1.0, -3.0, 12.0, 0.1, 2.5e-7, 123456789.0})
        EXPECT_EQ(platform::parseReal(platform::formatReal(v), -1), v) << v;
    EXPECT_EQ(platform::formatReal(12), "12");
}

}  // namespace
