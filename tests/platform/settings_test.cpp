// The player's settings files: bad input reads as defaults, writes are whole or not at all.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "platform/headless/recorder.hpp"
#include "platform/ini_settings.hpp"
#include "platform/shown_word.hpp"
#include "tests/support/harness.hpp"

namespace fs = std::filesystem;
using platform::IniSettingsStore;

namespace {

// The stream is a temporary that closes at the end of the statement, so the whole content is in
// the file when put returns.
void put(const fs::path& path, const std::string& content) { std::ofstream(path, std::ios::binary) << content; }

// A file that is missing or cannot be opened reads as an empty string, which the tests of unusable
// data folders rely on.
std::string get(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Names starting with a dot are listed too, so lock files and leftover temporary files show up. A
// set compares the same in whatever order the folder lists them.
std::set<std::string> filesIn(const fs::path& dir)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

// Runs body in a child process, as another game would be; waitFor gives its exit code.
pid_t startChild(const std::function<int()>& body)
{
    const pid_t pid = ::fork();
    // _exit ends the child at once, without the exit handlers and the destructors of objects on
    // the stack. Otherwise the child could go on into the test framework or delete the folder the
    // parent still uses.
    if (pid == 0)
        ::_exit(body());
    return pid;
}

// Gives -1 if the fork or the wait failed. A child killed by a signal gives 128 plus its number,
// as in a shell, so signal 9 gives 137 and cannot pass for a clean exit.
int waitFor(pid_t pid)
{
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(Settings, BadInputReadsAsTheDefault)
{
    struct Case {
        const char* what;
        const char* content;  // nullptr: no file
    };
    // The length is given because the first byte is zero: without it the string would end there
    // and be empty.
    const std::string garbage("\x00\xff\xfe[\x01\x02=\x03\n\x7f\x80]]==\xc3\x28", 17);
    // A real record followed by more than any record needs: read as garbled, not in part.
    const std::string oversize = "[var_td]\ntimers=5\n;" + std::string(IniSettingsStore::kMaxFileSize, 'x') + "\n";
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
        {"larger than a settings file can be", oversize.c_str()},
        {"unbalanced quotes", "[var_td]\ntimers=\"15\n"},
    };
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        // A plain char pointer loses everything from the first zero byte on, so the binary case is
        // picked out by its name and written from the full string.
        if (c.content)
            put(dir.path() / "level", c.what == std::string("binary garbage") ? garbage : std::string(c.content));
        IniSettingsStore store(dir.path());
        auto file = store.open("level");
        // Two different defaults show that the answer is the one the caller passed, not a fixed
        // zero.
        EXPECT_EQ(file->readReal("var_td", "timers", 0), 0) << c.what;
        EXPECT_EQ(file->readReal("var_td", "timers", 7.5), 7.5) << c.what;
    }
}

TEST(Settings, ReadsWhatWasWrittenAndKeepsTheRestOfTheFile)
{
    testsupport::TempDir dir;
    // The file mixes plain and quoted numbers with text that is not a number, in two sections, to
    // show that a write to some keys leaves the others alone.
    put(dir.path() / "asiandesert",
        "[var_td]\ntimerh=1\ntimerm=\"2.000000\"\nnote=kept\nquote=\" kept too \"\n[other]\nx = \" 3.25 \"\n");
    IniSettingsStore store(dir.path());
    {
        auto file = store.open("asiandesert");
        EXPECT_EQ(file->readReal("var_td", "timerh", 0), 1);
        EXPECT_EQ(file->readReal("other", "x", 0), 3.25) << "values in double quotes read as the number inside";
        EXPECT_EQ(file->readReal("var_td", "timerm", 0), 2);
        // Neither key is in the file yet, so both are added to a section that already has others.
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
    // The store writes the file again in its own form, with a space on each side of the equals
    // sign: note=kept comes back as note = kept. Quotes and the spaces inside them stay.
    EXPECT_NE(text.find("note = kept"), std::string::npos) << text;
    EXPECT_NE(text.find("quote = \" kept too \""), std::string::npos) << text;
    EXPECT_NE(text.find("timers = 12\n"), std::string::npos) << "whole numbers are stored without a fraction";
}

TEST(Settings, AFolderThatDoesNotExistYetIsMadeOnTheFirstWrite)
{
    testsupport::TempDir dir;
    // Two levels are missing here, so making just the last folder would not be enough.
    IniSettingsStore store(dir.path() / "deeper" / "animal-sudoku");
    store.open("rate")->writeReal("rate", "global.rate", 1);  // the file closes as it goes
    EXPECT_EQ(store.open("rate")->readReal("rate", "global.rate", 0), 1);
}

TEST(Settings, NamesThatCouldLeaveTheFolderAreRefused)
{
    testsupport::TempDir dir;
    // The store sits one level below the scratch folder, so a name that climbs out of it would
    // leave its file where the test can see it.
    fs::create_directories(dir.path() / "store");
    IniSettingsStore store(dir.path() / "store");
    // Refusal does not show as a null pointer: open still gives a file that can be used, its
    // writes go nowhere and its reads give the default.
    for (const char* name : {"../escape", "..", "a/b", "/tmp/x", "a\\b", "", "."}) {
        auto file = store.open(name);
        file->writeReal("s", "k", 1);
        file->close();
        EXPECT_EQ(file->readReal("s", "k", 0), 0) << name;
    }
    EXPECT_FALSE(fs::exists(dir.path() / "escape"));
    EXPECT_TRUE(fs::is_empty(dir.path() / "store"));
    // Dots as such are not refused: one in the middle of a name is fine.
    EXPECT_TRUE(IniSettingsStore::acceptableName("global.success"));
}

TEST(Settings, AnInterruptedWriteLeavesTheOldFileWholeAndItsLeftoverIsSwept)
{
    testsupport::TempDir dir;
    const std::string old = "[sucess]\nglobal.success = 4\n";
    put(dir.path() / "success", old);
    IniSettingsStore store(dir.path());
    fs::path left;
    store.setBeforeReplace([&](const fs::path& temp) {
        left = temp;
        return false;  // the process dies here
    });
    {
        auto file = store.open("success");
        file->writeReal("sucess", "global.success", 5);
        EXPECT_EQ(file->close(), engine::Stored::No);
    }
    EXPECT_EQ(get(dir.path() / "success"), old);
    ASSERT_TRUE(fs::exists(left));
    EXPECT_EQ(left.parent_path(), dir.path()) << "same folder, so the rename is atomic";

    // Another writer of the same name is busy with its own temporary file (it holds it locked); files of
    // other names and of other forms are not ours to take.
    const fs::path busy = dir.path() / ".success.busy01", rate = dir.path() / ".rate.Ab12Cd",
                   other = dir.path() / ".success.old";
    for (const fs::path& p : {busy, rate, other})
        put(p, "x");
    const int busyFd = ::open(busy.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(busyFd, LOCK_EX), 0);

    store.setBeforeReplace(nullptr);
    store.open("success")->writeReal("sucess", "global.success", 6);
    EXPECT_EQ(store.open("success")->readReal("sucess", "global.success", 0), 6);
    EXPECT_FALSE(fs::exists(left)) << "the dead writer's leftover is swept";
    for (const fs::path& p : {busy, rate, other}) {
        EXPECT_TRUE(fs::exists(p)) << p;
    }
    ::close(busyFd);
    int ours = 0;
    for (const auto& e : fs::directory_iterator(dir.path())) {
        const std::string name = e.path().filename().string();
        ours += name.rfind(".success.", 0) == 0 && name != ".success.lock";
    }
    EXPECT_EQ(ours, 2) << "only the busy one and the other form";
}

// Something under a settings file's name that is not a readable regular file reads as defaults, at once,
// and is left as it is: the write fails (the record it may hold is not lost).
TEST(Settings, AFileThatCannotBeReadIsNeverReplaced)
{
    struct Case {
        const char* what;
        void (*make)(const fs::path&);
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"a FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"a link to itself", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }},
        {"no read permission",
         [](const fs::path& p) {
             put(p, "[sucess]\nglobal.success = 41\n[other]\nkey = 1\n");
             fs::permissions(p, fs::perms::none);
         }},
        {"larger than a settings file can be",
         [](const fs::path& p) {
             put(p, "[sucess]\nglobal.success = 41\n;" + std::string(IniSettingsStore::kMaxFileSize, 'x') + "\n");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir dir;
        const fs::path path = dir.path() / "success";
        c.make(path);
        const auto before = fs::symlink_status(path).type();
        if (c.what == std::string("no read permission") && std::ifstream(path).good())
            continue;  // the superuser reads it anyway: nothing to show
        IniSettingsStore store(dir.path());
        std::ostringstream log;
        store.tellFailuresOnce(log);
        headless::Recorder recorder;
        headless::RecordingSettings recording(store, recorder);
        auto file = recording.open("success");
        EXPECT_EQ(file->readReal("sucess", "global.success", 0), 0);
        file->writeReal("sucess", "global.success", 1);
        EXPECT_EQ(file->close(), engine::Stored::No);
        EXPECT_EQ(fs::symlink_status(path).type(), before);
        const auto events = recorder.take();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0]["write"]["ok"], false);
        EXPECT_EQ(events[0]["write"]["value"], 1);
        EXPECT_NE(log.str().find("success exists but cannot be read"), std::string::npos) << log.str();
        if (c.what == std::string("no read permission")) {
            fs::permissions(path, fs::perms::owner_read);
            EXPECT_EQ(store.open("success")->readReal("sucess", "global.success", 0), 41);
        }
    }
}

// A data folder that cannot take files: every write fails, says so once, and the game goes on.
TEST(Settings, WritesThatCannotBeStoredFailAndAreToldOnce)
{
    struct Case {
        const char* what;
        fs::path (*make)(const fs::path& scratch);  // the data folder to use
        const char* says;
    };
    const Case cases[] = {
        {"a file",
         [](const fs::path& s) {
             put(s / "data", "x");
             return s / "data";
         },
         "cannot make the folder"},
        {"under a file, named with an escape", [](const fs::path&) { return fs::path("/dev/null/\x1b[2Jdata"); },
         "in /dev/null/\\x1b[2Jdata: cannot make the folder"},
        {"under a file",
         [](const fs::path& s) {
             put(s / "data", "x");
             return s / "data" / "animal-sudoku";
         },
         "cannot make the folder"},
        {"read-only",
         [](const fs::path& s) {
             fs::create_directory(s / "data");
             put(s / "data" / "success", "[sucess]\nglobal.success = 41\n");
             fs::permissions(s / "data", fs::perms::owner_read | fs::perms::owner_exec);
             return s / "data";
         },
         "cannot make a file there"},
        {"none at all", [](const fs::path&) { return fs::path(); }, "no data folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir scratch;
        const fs::path data = c.make(scratch.path());
        if (c.what == std::string("read-only") && ::access(data.c_str(), W_OK) == 0) {
            fs::permissions(data, fs::perms::owner_all);
            continue;  // the superuser writes anyway: nothing to show
        }
        const std::string before = get(data / "success");
        IniSettingsStore store(data);
        std::ostringstream log;
        store.tellFailuresOnce(log);
        headless::Recorder recorder;
        headless::RecordingSettings recording(store, recorder);
        for (const char* name : {"success", "asiandesert"}) {
            auto file = recording.open(name);
            file->writeReal("s", "k", 2);
            EXPECT_EQ(file->close(), engine::Stored::No);
        }
        for (const auto& e : recorder.take()) {
            EXPECT_EQ(e["write"]["ok"], false) << e;
        }
        EXPECT_EQ(get(data / "success"), before) << "the old file stays whole";
        const std::string said = log.str();
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_EQ(said.find("records cannot be saved"), said.rfind("records cannot be saved")) << said;
        if (!data.empty()) {
            EXPECT_NE(said.find(platform::shownPath(data)), std::string::npos) << "it says where";
        }
        EXPECT_EQ(said.find('\x1b'), std::string::npos) << "the folder's name is shown escaped";
        std::error_code ec;
        fs::permissions(data, fs::perms::owner_all, ec);  // the read-only folder back, so it can be read
        EXPECT_EQ(store.open("success")->readReal("sucess", "global.success", 0), before.empty() ? 0 : 41);
    }
}

// The store writes nothing it would refuse to read: its INI form can be longer than the form it read (spaces
// around "=", blank lines between sections), and a file that would grow past the limit keeps its old content.
TEST(Settings, AFileAtTheSizeLimitIsReadAndNeverRewrittenPastIt)
{
    const std::string head = "[sucess]\nglobal.success=42\n[pad]\nk=";
    const std::size_t grows = 6;  // the INI form's two spaces for each key and two blank lines before [pad]
    for (const std::size_t size : {IniSettingsStore::kMaxFileSize, IniSettingsStore::kMaxFileSize - grows}) {
        SCOPED_TRACE(size);
        testsupport::TempDir dir;
        const std::string content = head + std::string(size - head.size() - 1, 'x') + "\n";
        put(dir.path() / "success", content);
        IniSettingsStore store(dir.path());
        std::ostringstream log;
        store.tellFailuresOnce(log);
        auto file = store.open("success");
        EXPECT_EQ(file->readReal("sucess", "global.success", 0), 42);
        file->writeReal("sucess", "global.success", 43);
        const bool fits = size + grows <= IniSettingsStore::kMaxFileSize;
        EXPECT_EQ(file->close(), fits ? engine::Stored::Yes : engine::Stored::No);
        if (fits) {
            EXPECT_EQ(fs::file_size(dir.path() / "success"), IniSettingsStore::kMaxFileSize);
            EXPECT_EQ(store.open("success")->readReal("sucess", "global.success", 0), 43);
        } else {
            EXPECT_EQ(get(dir.path() / "success"), content);
            EXPECT_NE(log.str().find("success would be larger than 65536 bytes, so it is left as it is"),
                      std::string::npos)
                << log.str();
        }
    }
}

// Two games on one folder, each counting wins while the other does. Every win is kept, and a plain write to
// the same file (as a level record is), read before a win and stored after it, does not undo it.
TEST(Settings, TwoGamesOnOneFolderLoseNoWin)
{
    testsupport::TempDir dir;
    constexpr int kWins = 100;
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    auto game = [&](const char* key) {
        return startChild([&] {
            ::close(start[1]);
            char c;
            if (::read(start[0], &c, 1) != 0)  // both start when the test lets go of the pipe
                return 2;
            IniSettingsStore store(dir.path());
            for (int n = 1; n <= kWins; ++n) {
                store.storeKept();  // as each step does
                auto record = store.open("success");
                auto count = store.open("success");
                count->addReal("sucess", "global.success", 1, 0);
                record->writeReal("record", key, n);
                if (count->close() == engine::Stored::No || record->close() == engine::Stored::No)
                    return 1;
            }
            for (const auto& w : store.storeKeptAtEnd(std::chrono::seconds(30)))
                if (!w.stored)
                    return 1;
            return 0;
        });
    };
    const pid_t a = game("a"), b = game("b");
    ::close(start[1]);
    ::close(start[0]);
    EXPECT_EQ(waitFor(a), 0);
    EXPECT_EQ(waitFor(b), 0);
    IniSettingsStore store(dir.path());
    auto file = store.open("success");
    EXPECT_EQ(file->readReal("sucess", "global.success", 0), 2 * kWins);
    EXPECT_EQ(file->readReal("record", "a", 0), kWins);
    EXPECT_EQ(file->readReal("record", "b", 0), kWins);
    EXPECT_EQ(filesIn(dir.path()), (std::set<std::string>{".success.lock", "success"}));
}

// Another game holds the files' locks (stopped in the middle of its write): this one's wins and level records
// are kept, never waited for, and stored over what the files hold once it lets go; the count adds up and the
// last record wins. At the end they are waited for a while, and what is still locked then is said.
TEST(Settings, WritesToAFileAnotherGameHoldsLockedAreKeptAndStoredOnceItLetsGo)
{
    enum class LetsGo { AtALaterStep, DuringTheWaitAtTheEnd, Never };
    for (const LetsGo letsGo : {LetsGo::AtALaterStep, LetsGo::DuringTheWaitAtTheEnd, LetsGo::Never}) {
        SCOPED_TRACE(static_cast<int>(letsGo));
        testsupport::TempDir dir;
        put(dir.path() / "success", "[sucess]\nglobal.success = 41\n");
        IniSettingsStore store(dir.path());
        std::ostringstream log;
        store.tellFailuresOnce(log);
        headless::Recorder recorder;
        headless::RecordingSettings recording(store, recorder);

        // The other game is a process of its own that lets go when the test tells it (it ends).
        int tell[2], held[2];
        ASSERT_EQ(::pipe(tell), 0);
        ASSERT_EQ(::pipe(held), 0);
        const pid_t other = startChild([&] {
            ::close(tell[1]);
            ::close(held[0]);
            testsupport::HeldLock success(dir.path(), "success"), record(dir.path(), "asiandesert");
            char c = 1;
            if (::write(held[1], &c, 1) != 1)
                return 1;
            ::read(tell[0], &c, 1);                                          // until the test closes its end
            put(dir.path() / "success", "[sucess]\nglobal.success = 42\n");  // its own win, stored at last
            return 0;
        });
        ::close(tell[0]);
        ::close(held[1]);
        char c = 0;
        ASSERT_EQ(::read(held[0], &c, 1), 1);
        ::close(held[0]);

        double count = 41;
        auto win = [&](double seconds) {
            auto f = recording.open("success");
            f->addReal("sucess", "global.success", 1, count + 1);
            EXPECT_EQ(f->close(), engine::Stored::Kept) << "never waited for";
            count = f->readReal("sucess", "global.success", 0);
            auto r = recording.open("asiandesert");
            r->writeReal("var_td", "timers", seconds);
            r->writeReal("var_td", "done", 1);
            EXPECT_EQ(r->close(), engine::Stored::Kept);
        };
        win(12);
        win(20);
        EXPECT_EQ(count, 43) << "the game counts on from what it knows";
        EXPECT_TRUE(store.storeKept().empty()) << "still locked: still kept";
        EXPECT_EQ(get(dir.path() / "success"), "[sucess]\nglobal.success = 41\n");
        EXPECT_EQ(store.open("asiandesert")->readReal("var_td", "timers", 0), 20) << "the game reads its own record";
        nlohmann::json events = recorder.take();
        EXPECT_EQ(events.size(), 6u);
        for (const auto& e : events) {
            EXPECT_TRUE(e.contains("kept")) << e;
        }
        EXPECT_EQ(
            events[3]["kept"],
            (nlohmann::json{{"file", "success"}, {"section", "sucess"}, {"key", "global.success"}, {"value", 43}}));

        if (letsGo != LetsGo::Never)
            ::close(tell[1]);
        if (letsGo == LetsGo::AtALaterStep) {
            ASSERT_EQ(waitFor(other), 0);
            EXPECT_EQ(recording.storeKept().size(), 3u);
        } else {
            recording.storeKeptAtEnd(letsGo == LetsGo::Never ? std::chrono::milliseconds(0) : std::chrono::seconds(30));
        }
        // The other game lets go of one lock and then the other, so a try may fall between the two: the files
        // may be stored at two tries, in either order.
        const auto byFileAndKey = [](nlohmann::json list) {
            std::sort(list.begin(), list.end(),
                      [](const nlohmann::json& a, const nlohmann::json& b) { return a.dump() < b.dump(); });
            return list;
        };
        events = recorder.take();
        const bool stored = letsGo != LetsGo::Never;
        const nlohmann::json expected = {
            {{"write",
              {{"file", "asiandesert"}, {"section", "var_td"}, {"key", "timers"}, {"value", 20}, {"ok", stored}}}},
            {{"write",
              {{"file", "asiandesert"}, {"section", "var_td"}, {"key", "done"}, {"value", 1}, {"ok", stored}}}},
            {{"write",
              {{"file", "success"},
               {"section", "sucess"},
               {"key", "global.success"},
               {"value", stored ? 44 : 43},
               {"ok", stored}}}}};
        EXPECT_EQ(byFileAndKey(events), byFileAndKey(expected));
        if (stored) {
            EXPECT_EQ(store.open("success")->readReal("sucess", "global.success", 0), 44) << "41, its win and ours";
            EXPECT_EQ(store.open("asiandesert")->readReal("var_td", "timers", 0), 20);
            EXPECT_EQ(log.str(), "");
        } else {
            EXPECT_EQ(get(dir.path() / "success"), "[sucess]\nglobal.success = 41\n");
            EXPECT_EQ(log.str(), "animal-sudoku: records not saved in " + platform::shownPath(dir.path()) +
                                     " (another game held them locked): asiandesert [var_td] timers = 20, done = 1; "
                                     "success [sucess] global.success = 43 (+2)\n");
            ::close(tell[1]);
        }
        if (letsGo != LetsGo::AtALaterStep) {
            EXPECT_EQ(waitFor(other), 0);
        }
    }
}

// Where no lock can be had the records are written as they would be with one, and standard error says
// once that another game may overwrite them.
TEST(Settings, WhereNoLockCanBeHadRecordsAreWrittenWithoutOneAndThatIsSaidOnce)
{
    struct Case {
        const char* what;
        void (*make)(const fs::path& lock);
    };
    const Case cases[] = {
        {"the lock file is a folder", [](const fs::path& lock) { fs::create_directory(lock); }},
        {"the lock file is a link", [](const fs::path& lock) { fs::create_symlink("elsewhere", lock); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir dir;
        for (const char* name : {"success", "asiandesert"})
            c.make(dir.path() / ("." + std::string(name) + ".lock"));
        IniSettingsStore store(dir.path());
        std::ostringstream log;
        store.tellFailuresOnce(log);
        for (int win = 1; win <= 2; ++win) {
            auto f = store.open("success");
            f->addReal("sucess", "global.success", 1, 0);
            EXPECT_EQ(f->close(), engine::Stored::Yes);
            store.open("asiandesert")->writeReal("var_td", "done", 1);
        }
        store.open("rate")->writeReal("rate", "global.rate", 1);  // a file with a lock says nothing
        EXPECT_EQ(store.open("success")->readReal("sucess", "global.success", 0), 2);
        EXPECT_EQ(store.open("asiandesert")->readReal("var_td", "done", 0), 1);
        EXPECT_EQ(log.str(), "animal-sudoku: records in " + platform::shownPath(dir.path()) +
                                 " are written without a lock: another game on this folder may overwrite them\n");
    }
}

// Under a file-size limit a write fails like any other (the game ignores SIGXFSZ, which would kill it): it is
// told once, the old file stays whole and no temporary file is left.
TEST(Settings, AWriteOverTheFileSizeLimitFailsAndLeavesNothing)
{
    testsupport::TempDir dir;
    const std::string old = "[sucess]\nglobal.success = 4\n";
    put(dir.path() / "success", old);
    int said[2];
    ASSERT_EQ(::pipe(said), 0);
    const pid_t child = startChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 0;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
        IniSettingsStore store(dir.path());
        std::ostringstream log;
        store.tellFailuresOnce(log);
        bool stored = false;
        for (const char* name : {"success", "success", "rate"}) {
            auto file = store.open(name);
            file->writeReal("sucess", "global.success", 5);
            stored |= file->close() != engine::Stored::No;
        }
        const std::string text = log.str();  // a pipe is not a file: the limit does not apply
        const bool told = ::write(said[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        return stored || !told ? 1 : 0;
    });
    ::close(said[1]);
    std::string log;
    char buffer[512];
    for (ssize_t n; (n = ::read(said[0], buffer, sizeof buffer)) > 0;)
        log.append(buffer, static_cast<std::size_t>(n));
    ::close(said[0]);
    EXPECT_EQ(waitFor(child), 0);
    EXPECT_NE(log.find("cannot write success (File too large)"), std::string::npos) << log;
    EXPECT_EQ(log.find("records cannot be saved"), log.rfind("records cannot be saved")) << log;
    EXPECT_EQ(get(dir.path() / "success"), old);
    EXPECT_EQ(filesIn(dir.path()), (std::set<std::string>{".rate.lock", ".success.lock", "success"}));
}

TEST(Settings, TheDataFolderIsAbsoluteOrThereIsNone)
{
    // A null pointer stands for a value that is not set, which must be treated like an empty one.
    struct Case {
        const char* xdg;
        const char* home;
        const char* database;
        const char* dir;
    };
    // The three paths are tried in order and the first absolute one wins. In the third row "data"
    // is relative and home is not set, so the last path is used. The first kind gets only the
    // game's folder added, the other two get .local/share before it. With no absolute path the
    // result is empty, which the store takes as no data folder.
    for (const Case& c : {Case{"/x/data", "/home/a", "/home/b", "/x/data/animal-sudoku"},
                          Case{"", "/home/a", "/home/b", "/home/a/.local/share/animal-sudoku"},
                          Case{"data", nullptr, "/home/b", "/home/b/.local/share/animal-sudoku"},
                          Case{nullptr, "", "/home/b", "/home/b/.local/share/animal-sudoku"},
                          Case{nullptr, "home", "", ""}, Case{nullptr, nullptr, nullptr, ""}}) {
        EXPECT_EQ(platform::chooseDataDir(c.xdg, c.home, c.database), fs::path(c.dir))
            << (c.xdg ? c.xdg : "-") << " " << (c.home ? c.home : "-") << " " << (c.database ? c.database : "-");
    }
}

TEST(Settings, RealsKeepTheirValue)
{
    // The fallback of -1 is not among the values, so text that could not be parsed cannot pass as
    // a match. The list has zero, a negative, fractions and a very small number, and each must
    // come back exactly equal.
    for (double v : {0.0, 1.0, -3.0, 12.0, 0.1, 2.5e-7, 123456789.0})
        EXPECT_EQ(platform::parseReal(platform::formatReal(v), -1), v) << v;
    EXPECT_EQ(platform::formatReal(12), "12");
}

}  // namespace
