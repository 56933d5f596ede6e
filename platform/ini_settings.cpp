/*
 * Stores the game's numbers in INI files that several running games may share. An open file
 * answers reads from a copy in memory and lists its changes; close reads the file again under a
 * lock, replays the changes over what it holds now and replaces it. When another game has the
 * lock, the changes wait in the store's kept_ list, which storeKept tries again and storeKeptAtEnd
 * finally gives up on. Files refer back to their store, so it must outlive them.
 */
#include "platform/ini_settings.hpp"

#include <SimpleIni.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/regular_file.hpp"
#include "platform/shown_word.hpp"

namespace platform {

namespace fs = std::filesystem;

// Takes the first absolute path of the three and passes over null, empty or relative ones. With
// "data" as xdgDataHome and "/home/u" as home, the folder lies under /home/u/.local/share.
fs::path chooseDataDir(const char* xdgDataHome, const char* home, const char* userDatabaseHome)
{
    auto absolute = [](const char* p) { return p && *p == '/'; };
    if (absolute(xdgDataHome))
        return fs::path(xdgDataHome) / "animal-sudoku";
    for (const char* h : {home, userDatabaseHome})
        if (absolute(h))
            return fs::path(h) / ".local" / "share" / "animal-sudoku";
    // An empty path means there is no folder: load then reads nothing and makeFolder refuses every
    // write.
    return {};
}

fs::path defaultDataDir()
{
    std::string fromDatabase;
    const char* home = std::getenv("HOME");
    // The user database is asked only when HOME cannot be used.
    if (!home || *home != '/') {
        long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
        // sysconf gives -1 when it has no fixed limit, hence the fallback size.
        std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
        passwd entry{};
        passwd* found = nullptr;
        // getpwuid_r also returns 0 when the user has no entry, so found must be tested as well.
        // pw_dir points into buffer and is copied before the buffer goes.
        if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
            fromDatabase = found->pw_dir;
    }
    return chooseDataDir(std::getenv("XDG_DATA_HOME"), home, fromDatabase.c_str());
}

// Writes a number in a form that parseReal reads back to the same finite value, whatever the
// locale: 15.0 becomes "15" and 0.1 stays "0.1".
std::string formatReal(double value)
{
    char buffer[64];
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15) {
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
        return std::string(buffer, end);
    }
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// Reads a whole text as a finite number, or gives the fallback: "12abc", an empty text, "inf" and
// an overflow all do. Blanks are trimmed outside the quotes and again inside them.
double parseReal(std::string_view text, double fallback)
{
    auto trim = [&] {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
            text.remove_prefix(1);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
            text.remove_suffix(1);
    };
    trim();
    // A common INI form writes values in double quotes: timers="15.000000".
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
        trim();
    }
    // from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value))
        return fallback;
    return value;
}

// A file whose name was refused: defaults in, nothing out.
class RefusedFile final : public engine::SettingsFile {
public:
    RefusedFile(IniSettingsStore& store, std::string_view name) : store_(store), name_(name) {}
    ~RefusedFile() override { close(); }
    double readReal(std::string_view, std::string_view, double fallback) override { return fallback; }
    // The value is dropped; only the attempt is remembered, so that close can report it.
    void writeReal(std::string_view, std::string_view, double) override { dirty_ = true; }
    void addReal(std::string_view, std::string_view, double, double) override { dirty_ = true; }
    engine::Stored close() override
    {
        if (!dirty_)
            return engine::Stored::Yes;
        // Cleared first, so the close in the destructor does not report the same writes again.
        dirty_ = false;
        store_.failed("\"" + name_ + "\" is not a plain file name");
        return engine::Stored::No;
    }

private:
    IniSettingsStore& store_;
    std::string name_;
    bool dirty_ = false;
};

class IniSettingsFile final : public engine::SettingsFile {
public:
    using Change = IniSettingsStore::Change;
    using Changes = IniSettingsStore::Changes;

    IniSettingsFile(IniSettingsStore& store, std::string name) : store_(store), name_(std::move(name))
    {
        ini_.SetUnicode(true);
        // One value per key: setting a key again replaces its value, which apply relies on.
        ini_.SetMultiKey(false);
        ini_.SetQuotes(true);
        load();
    }

    // Writes of a file dropped without a close are stored here, but nobody sees the result.
    ~IniSettingsFile() override { close(); }

    // Reads the copy in memory, so changes made through this file show before they are stored. A
    // missing key and a value that is no number both give the fallback.
    double readReal(std::string_view section, std::string_view key, double fallback) override
    {
        const char* value = ini_.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
        return value ? parseReal(value, fallback) : fallback;
    }

    void writeReal(std::string_view section, std::string_view key, double value) override
    {
        change({std::string(section), std::string(key), false, value, 0});
    }

    // Kept as a difference, not as a result, so counts from two games add up. If this game read 5
    // and adds 1 while another has stored 7, the file ends at 8, not 6.
    void addReal(std::string_view section, std::string_view key, double delta, double atLeast) override
    {
        change({std::string(section), std::string(key), true, delta, atLeast});
    }

    engine::Stored close() override
    {
        if (writes_.empty())
            return engine::Stored::Yes;
        // The list is emptied before storing, so a second close, such as the destructor's, finds
        // nothing to do.
        Changes writes = std::move(writes_);
        writes_.clear();
        // Behind writes already kept, so they keep their order: stored with them.
        if (auto kept = store_.kept_.find(name_); kept != store_.kept_.end()) {
            for (Change& c : writes)
                IniSettingsStore::merge(kept->second, std::move(c));
            // Shows the file as it will be once the kept writes, now including these, are stored.
            load();
            return engine::Stored::Kept;
        }
        const engine::Stored stored = store(writes);
        // Only a busy lock keeps the changes for a later try. After a failure they are dropped,
        // though this file still reads as if they had been made.
        if (stored == engine::Stored::Kept)
            store_.kept_.emplace(name_, std::move(writes));
        return stored;
    }

    // Stores changes over what the file holds now, under its lock, without waiting for it. Afterwards the
    // file reads as stored, or as it would be: what it holds now with the changes.
    engine::Stored store(const Changes& changes)
    {
        const auto no = [&](const std::string& why) {
            store_.failed(why);
            return engine::Stored::No;
        };
        std::string why;
        if (!store_.makeFolder(why)) {
            project(changes);
            return no(why);
        }
        // Lives to the end of the function, so that reading, changing and replacing the file
        // happen under one lock.
        FileLock lock;
        const FileLock::Got got = lock.take(path());
        project(changes);  // read under the lock when it was had
        // Tested after project, so that a file whose writes must wait already reads with them.
        if (got == FileLock::Got::Busy)
            return engine::Stored::Kept;
        if (!unreadable_.empty())
            return no(unreadable_ + ", so it is left as it is");
        // The new content is built in memory first, so a failure or an excessive size is found
        // before the file on disk is touched.
        std::string content;
        if (ini_.Save(content) < 0)
            return no("cannot put " + name_ + " in INI form");
        // The written form can be longer than the one read (spaces around "=", blank lines between sections).
        if (content.size() > IniSettingsStore::kMaxFileSize)
            return no(name_ + " would be larger than " + std::to_string(IniSettingsStore::kMaxFileSize) +
                      " bytes, so it is left as it is");
        if (!replaceFile(path(), content, why, {.beforeRename = store_.beforeReplace_}))
            return no(why);
        if (got == FileLock::Got::None)
            store_.writtenUnlocked();
        return engine::Stored::Yes;
    }

private:
    // name_ has passed acceptableName in open, or comes from kept_, which such files filled, so
    // the path stays directly inside dir_.
    std::filesystem::path path() const { return store_.dir_ / name_; }

    // Each change goes two ways: into the copy for reading, and into writes_ for replay on the
    // file at close. apply comes first because merge takes the change over.
    void change(Change c)
    {
        apply(c);
        IniSettingsStore::merge(writes_, std::move(c));
    }

    void apply(const Change& c)
    {
        double value = c.value;
        // A missing key counts as 0, and the sum never falls below atLeast: 3 with -5 added and a
        // floor of 0 gives 0.
        if (c.add)
            value = std::max(readReal(c.section, c.key, 0) + c.value, c.atLeast);
        ini_.SetValue(c.section.c_str(), c.key.c_str(), formatReal(value).c_str());
    }

    // What the file holds now, with this game's writes kept for it. One that is there but cannot be read,
    // or is larger than any record, is noted: it is never replaced, so a record the game could not see is
    // not lost.
    void load()
    {
        // LoadData adds to what is already there, so old values must go first.
        ini_.Reset();
        unreadable_.clear();
        const FileRead loaded =
            store_.dir_.empty() ? FileRead{} : readRegularFile(path(), IniSettingsStore::kMaxFileSize);
        if (loaded.found == FileRead::Found::Unreadable)
            unreadable_ = name_ + " exists but cannot be read (" + loaded.why + ")";
        else if (loaded.found == FileRead::Found::TooLarge)
            unreadable_ = name_ + " exists but cannot be read (larger than " +
                          std::to_string(IniSettingsStore::kMaxFileSize) + " bytes)";
        else if (loaded.found == FileRead::Found::Read && ini_.LoadData(loaded.bytes) < 0)
            ini_.Reset();
        // Kept writes are not in the file yet. Replaying them here lets a file opened again show
        // what the game last wrote.
        if (auto kept = store_.kept_.find(name_); kept != store_.kept_.end())
            for (const Change& c : kept->second)
                apply(c);
    }

    // load already replays what is kept under this name, so the given changes must not be in kept_
    // too, or an add would count twice.
    void project(const Changes& changes)
    {
        load();
        for (const Change& c : changes)
            apply(c);
    }

    IniSettingsStore& store_;
    std::string name_;
    CSimpleIniA ini_;
    Changes writes_;          // since the last close
    std::string unreadable_;  // why the file that is there could not be read; empty when it could
};

IniSettingsStore::IniSettingsStore(fs::path dir) : dir_(std::move(dir)) {}

// One last try without waiting. What is still locked is reported to warn_, so that stream must
// outlive the store.
IniSettingsStore::~IniSettingsStore() { storeKeptAtEnd(std::chrono::milliseconds(0)); }

bool IniSettingsStore::acceptableName(std::string_view name)
{
    // Refuses ".." anywhere, even in "a..b". A null character is refused below because it would
    // cut the name short when it is passed on as a C string.
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos)
        return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0')
            return false;
    return true;
}

// A bad name still gives a usable file object, so the game needs no special case; the failure
// shows when a file that was written to closes.
std::unique_ptr<engine::SettingsFile> IniSettingsStore::open(std::string_view name)
{
    if (!acceptableName(name))
        return std::make_unique<RefusedFile>(*this, name);
    return std::make_unique<IniSettingsFile>(*this, std::string(name));
}

// Keeps at most one change for each section and key, with the same effect as making them in order.
// A plain write replaces whatever came before it.
void IniSettingsStore::merge(Changes& into, Change c)
{
    auto same = std::find_if(into.begin(), into.end(),
                             [&](const Change& e) { return e.section == c.section && e.key == c.key; });
    if (same == into.end()) {
        into.push_back(std::move(c));
    } else if (!c.add) {
        *same = std::move(c);
    } else if (same->add) {
        // max(max(x + d1, a1) + d2, a2) = max(x + d1 + d2, max(a1 + d2, a2))
        same->atLeast = std::max(same->atLeast + c.value, c.atLeast);
        // For example, -5 with floor 0, then +2 with floor 0, becomes -3 with floor 2. Starting
        // from 1, both ways give 2: one goes 1, 0, 2, the other takes the larger of -2 and 2.
        same->value += c.value;
    } else {
        // The earlier write fixes the starting value, so the result is known and stays a plain
        // write: 10, then -3 with floor 0, becomes 7.
        same->value = std::max(same->value + c.value, c.atLeast);
    }
}

// Tries each kept file once and returns the writes that are now decided, whether stored or failed.
// Those still locked go back on the list and are not returned.
std::vector<engine::SettledWrite> IniSettingsStore::storeKept()
{
    std::vector<engine::SettledWrite> settled;
    for (auto it = kept_.begin(); it != kept_.end();) {
        // Out of the list while it is stored, so the file does not count it twice.
        const std::string name = it->first;
        Changes changes = std::move(it->second);
        it = kept_.erase(it);
        // Made after the erase, since its constructor loads the kept writes. Its own writes_ stays
        // empty, so its destructor stores nothing more.
        IniSettingsFile file(*this, name);
        const engine::Stored stored = file.store(changes);
        if (stored == engine::Stored::Kept) {
            kept_.emplace_hint(it, name, std::move(changes));
            continue;
        }
        // Reads the value after the store, so an add is reported as the resulting total and not as
        // the difference.
        for (const Change& c : changes)
            settled.push_back(
                {name, c.section, c.key, file.readReal(c.section, c.key, 0), stored == engine::Stored::Yes});
    }
    return settled;
}

std::vector<engine::SettledWrite> IniSettingsStore::storeKeptAtEnd(std::chrono::milliseconds wait)
{
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + wait;
    std::vector<engine::SettledWrite> settled = storeKept();
    while (!kept_.empty() && Clock::now() < until) {
        // Tries about every 20 ms but does not sleep past the deadline: a wait of 50 ms gives
        // tries near 0, 20, 40 and 50.
        std::this_thread::sleep_for(std::min<Clock::duration>(std::chrono::milliseconds(20), until - Clock::now()));
        for (engine::SettledWrite& w : storeKept())
            settled.push_back(std::move(w));
    }
    if (kept_.empty())
        return settled;
    // Given up: said file by file with the values they were to hold.
    std::string lost;
    for (const auto& [name, changes] : kept_) {
        // The entry is still in kept_, so the file loads with these changes applied and gives the
        // values they would have had. kept_ may be cleared only after this loop.
        IniSettingsFile file(*this, name);
        lost += (lost.empty() ? "" : "; ") + name;
        const std::string* section = nullptr;
        for (const Change& c : changes) {
            const double value = file.readReal(c.section, c.key, 0);
            // The section is named only when it changes, giving text such as "a.ini [s] best = 40,
            // wins = 12 (+1)".
            lost +=
                (section && *section == c.section ? ", " : " [" + c.section + "] ") + c.key + " = " + formatReal(value);
            if (c.add && c.value != 0)  // a count: what this game added to it
                lost += std::string(" (") + (c.value > 0 ? "+" : "") + formatReal(c.value) + ")";
            section = &c.section;
            settled.push_back({name, c.section, c.key, value, false});
        }
    }
    // With the list empty, the destructor's own call does not report the same losses a second
    // time.
    kept_.clear();
    if (warn_)
        *warn_ << "animal-sudoku: records not saved in " << shownDir() << " (another game held them locked): " << lost
               << "\n";
    return settled;
}

bool IniSettingsStore::makeFolder(std::string& why)
{
    if (dir_.empty()) {
        why = kNoFolder;
        return false;
    }
    std::error_code ec;
    fs::create_directories(dir_, ec);
    // create_directories also returns false when the folder already exists, so the error code
    // decides and not the return value.
    if (ec)
        why = "cannot make the folder (" + ec.message() + ")";
    return !ec;
}

std::string IniSettingsStore::shownDir() const { return shownPath(dir_); }

// Reports the first failure only and stays silent after that, as the same cause would come back at
// every save. Its result is false in either case.
bool IniSettingsStore::failed(const std::string& why)
{
    if (warn_ && !told_) {
        told_ = true;
        *warn_ << "animal-sudoku: records cannot be saved";
        if (!dir_.empty())
            *warn_ << " in " << shownDir();
        *warn_ << ": " << why << "; the game plays on without them\n";
    }
    return false;
}

void IniSettingsStore::writtenUnlocked()
{
    // Has its own flag, so this notice and the one about failures do not silence each other.
    if (warn_ && !toldUnlocked_) {
        toldUnlocked_ = true;
        *warn_ << "animal-sudoku: records in " << shownDir()
               << " are written without a lock: another game on this folder may overwrite them\n";
    }
}

}  // namespace platform
