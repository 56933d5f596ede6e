#include "platform/ini_settings.hpp"

#include <SimpleIni.h>
#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <system_error>
#include <tuple>
#include <vector>

#include "platform/regular_file.hpp"

namespace platform {

namespace fs = std::filesystem;

fs::path chooseDataDir(const char* xdgDataHome, const char* home, const char* userDatabaseHome)
{
    auto absolute = [](const char* p) { return p && *p == '/'; };
    if (absolute(xdgDataHome))
        return fs::path(xdgDataHome) / "animal-sudoku";
    for (const char* h : {home, userDatabaseHome})
        if (absolute(h))
            return fs::path(h) / ".local" / "share" / "animal-sudoku";
    return {};
}

fs::path defaultDataDir()
{
    std::string fromDatabase;
    const char* home = std::getenv("HOME");
    if (!home || *home != '/') {
        long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
        std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
        passwd entry{};
        passwd* found = nullptr;
        if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
            fromDatabase = found->pw_dir;
    }
    return chooseDataDir(std::getenv("XDG_DATA_HOME"), home, fromDatabase.c_str());
}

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
    void writeReal(std::string_view, std::string_view, double) override { dirty_ = true; }
    bool close() override
    {
        if (!dirty_)
            return true;
        dirty_ = false;
        return store_.failed("\"" + name_ + "\" is not a plain file name");
    }

private:
    IniSettingsStore& store_;
    std::string name_;
    bool dirty_ = false;
};

class IniSettingsFile final : public engine::SettingsFile {
public:
    // toChange: the file's lock is taken before it is read and held until it is closed.
    IniSettingsFile(IniSettingsStore& store, fs::path path, bool toChange) : store_(store), path_(std::move(path))
    {
        ini_.SetUnicode(true);
        ini_.SetMultiKey(false);
        ini_.SetQuotes(true);
        if (store_.dir_.empty())
            return;
        if (toChange)
            lock();
        load();
    }

    ~IniSettingsFile() override { close(); }

    double readReal(std::string_view section, std::string_view key, double fallback) override
    {
        const char* value = ini_.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
        return value ? parseReal(value, fallback) : fallback;
    }

    void writeReal(std::string_view section, std::string_view key, double value) override
    {
        writes_.emplace_back(section, key, formatReal(value));
        set(writes_.back());
        dirty_ = true;
    }

    bool close() override
    {
        const bool ok = !dirty_ || store();
        dirty_ = false;
        writes_.clear();
        lock_.release();
        locked_ = false;  // writes after this take the lock again when they are stored
        unwritable_.clear();
        return ok;
    }

private:
    using Write = std::tuple<std::string, std::string, std::string>;  // section, key, value

    void set(const Write& w) { ini_.SetValue(std::get<0>(w).c_str(), std::get<1>(w).c_str(), std::get<2>(w).c_str()); }

    void lock()
    {
        locked_ = true;
        if (store_.makeFolder(unwritable_))
            lock_.take(path_, unwritable_);
    }

    // What the file holds now. One that is there but cannot be read, or is larger than any record, is
    // noted: it is never replaced, so a record the game could not see is not lost.
    void load()
    {
        ini_.Reset();
        unreadable_.clear();
        const FileRead loaded = readRegularFile(path_, IniSettingsStore::kMaxFileSize);
        if (loaded.found == FileRead::Found::Unreadable)
            unreadable_ = path_.filename().string() + " exists but cannot be read (" + loaded.why + ")";
        else if (loaded.found == FileRead::Found::TooLarge)
            unreadable_ = path_.filename().string() + " exists but cannot be read (larger than " +
                          std::to_string(IniSettingsStore::kMaxFileSize) + " bytes)";
        else if (loaded.found == FileRead::Found::Read && ini_.LoadData(loaded.bytes) < 0)
            ini_.Reset();
    }

    bool store()
    {
        if (!locked_) {
            // Written over what the file holds now, under its lock: keys this file did not write keep what
            // another game stored in them.
            lock();
            if (unwritable_.empty()) {
                load();
                for (const Write& w : writes_)
                    set(w);
            }
        }
        if (!unwritable_.empty())
            return store_.failed(unwritable_);
        if (!unreadable_.empty())
            return store_.failed(unreadable_ + ", so it is left as it is");
        std::string content;
        if (ini_.Save(content) < 0)
            return store_.failed("cannot put " + path_.filename().string() + " in INI form");
        // The written form can be longer than the one read (spaces around "=", blank lines between sections).
        if (content.size() > IniSettingsStore::kMaxFileSize)
            return store_.failed(path_.filename().string() + " would be larger than " +
                                 std::to_string(IniSettingsStore::kMaxFileSize) + " bytes, so it is left as it is");
        std::string why;
        return replaceFile(path_, content, why, {.beforeRename = store_.beforeReplace_}) || store_.failed(why);
    }

    IniSettingsStore& store_;
    fs::path path_;
    CSimpleIniA ini_;
    std::vector<Write> writes_;  // since the last close, in their order
    FileLock lock_;
    bool locked_ = false;     // the lock was taken (or found unavailable)
    std::string unwritable_;  // why the lock or the folder could not be had; empty when they could
    std::string unreadable_;  // why the file that is there could not be read; empty when it could
    bool dirty_ = false;
};

IniSettingsStore::IniSettingsStore(fs::path dir) : dir_(std::move(dir)) {}

bool IniSettingsStore::acceptableName(std::string_view name)
{
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos)
        return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0')
            return false;
    return true;
}

std::unique_ptr<engine::SettingsFile> IniSettingsStore::open(std::string_view name) { return open(name, false); }

std::unique_ptr<engine::SettingsFile> IniSettingsStore::openToChange(std::string_view name) { return open(name, true); }

std::unique_ptr<engine::SettingsFile> IniSettingsStore::open(std::string_view name, bool toChange)
{
    if (!acceptableName(name))
        return std::make_unique<RefusedFile>(*this, name);
    return std::make_unique<IniSettingsFile>(*this, dir_ / std::string(name), toChange);
}

bool IniSettingsStore::makeFolder(std::string& why)
{
    if (dir_.empty()) {
        why = kNoFolder;
        return false;
    }
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec)
        why = "cannot make the folder (" + ec.message() + ")";
    return !ec;
}

bool IniSettingsStore::failed(const std::string& why)
{
    if (warn_ && !told_) {
        told_ = true;
        *warn_ << "animal-sudoku: records cannot be saved";
        if (!dir_.empty())
            *warn_ << " in " << dir_.string();
        *warn_ << ": " << why << "; the game plays on without them\n";
    }
    return false;
}

}  // namespace platform
