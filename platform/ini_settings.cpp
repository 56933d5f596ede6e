#include "platform/ini_settings.hpp"

#include <SimpleIni.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <system_error>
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

namespace {

std::string errorText(int error) { return std::generic_category().message(error); }

bool tempNameOf(const std::string& file, const std::string& name)
{
    // mkstemp's form: "." name "." and six letters or digits.
    const std::size_t prefix = name.size() + 2;
    if (file.size() != prefix + 6 || file[0] != '.' || file.compare(1, name.size(), name) != 0 ||
        file[prefix - 1] != '.')
        return false;
    for (std::size_t i = prefix; i < file.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(file[i])))
            return false;
    return true;
}

// Removes temporary files of this name whose writer died: a live writer holds its file locked.
void sweepStale(const fs::path& dir, const std::string& name)
{
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!tempNameOf(it->path().filename().string(), name))
            continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY);
        if (fd < 0)
            continue;
        struct stat st{};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(it->path().c_str());
        ::close(fd);
    }
}

}  // namespace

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
    IniSettingsFile(IniSettingsStore& store, fs::path path) : store_(store), path_(std::move(path))
    {
        ini_.SetUnicode(true);
        ini_.SetMultiKey(false);
        ini_.SetQuotes(true);
        if (store_.dir_.empty())
            return;
        // A file far larger than any record is garbled: it reads as defaults and may be replaced.
        const FileRead loaded = readRegularFile(path_, IniSettingsStore::kMaxFileSize);
        if (loaded.found == FileRead::Found::Unreadable)
            unreadable_ = path_.filename().string() + " exists but cannot be read (" + loaded.why + ")";
        else if (loaded.found == FileRead::Found::Read && ini_.LoadData(loaded.bytes) < 0)
            ini_.Reset();
    }

    ~IniSettingsFile() override { close(); }

    double readReal(std::string_view section, std::string_view key, double fallback) override
    {
        const char* value = ini_.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
        return value ? parseReal(value, fallback) : fallback;
    }

    void writeReal(std::string_view section, std::string_view key, double value) override
    {
        ini_.SetValue(std::string(section).c_str(), std::string(key).c_str(), formatReal(value).c_str());
        dirty_ = true;
    }

    bool close() override
    {
        if (!dirty_)
            return true;
        dirty_ = false;
        if (!unreadable_.empty())
            return store_.failed(unreadable_ + ", so it is left as it is");
        std::string content;
        if (ini_.Save(content) < 0)
            return store_.failed("cannot put " + path_.filename().string() + " in INI form");
        std::string why;
        return store_.replaceFile(path_, content, why) || store_.failed(why);
    }

private:
    IniSettingsStore& store_;
    fs::path path_;
    CSimpleIniA ini_;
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

std::unique_ptr<engine::SettingsFile> IniSettingsStore::open(std::string_view name)
{
    if (!acceptableName(name))
        return std::make_unique<RefusedFile>(*this, name);
    return std::make_unique<IniSettingsFile>(*this, dir_ / std::string(name));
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

bool IniSettingsStore::replaceFile(const fs::path& target, const std::string& content, std::string& why)
{
    if (dir_.empty()) {
        why = "no data folder (neither XDG_DATA_HOME nor HOME is set and the user database names no home)";
        return false;
    }
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) {
        why = "cannot make the folder (" + ec.message() + ")";
        return false;
    }
    const std::string name = target.filename().string();
    sweepStale(dir_, name);
    // The lock tells a sweeping writer that this file is in use; one swept between its creation and the
    // lock is simply made again.
    int fd = -1;
    fs::path temp;
    for (int attempt = 0; attempt < 3 && fd < 0; ++attempt) {
        std::string pattern = (dir_ / ("." + name + ".XXXXXX")).string();
        fd = ::mkstemp(pattern.data());
        if (fd < 0) {
            why = "cannot make a file there (" + errorText(errno) + ")";
            return false;
        }
        temp = pattern;
        struct stat st{};
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
        if (!locked || ::fstat(fd, &st) != 0 || st.st_nlink == 0) {
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0) {
        why = "cannot hold a temporary file there";
        return false;
    }
    bool ok = true;
    for (std::size_t written = 0; ok && written < content.size();) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n > 0)
            written += static_cast<std::size_t>(n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            ok = false;
    }
    ok = ok && ::fsync(fd) == 0;
    if (ok && beforeReplace_ && !beforeReplace_(temp)) {
        ::close(fd);  // as if the process died here: the temporary file stays, unlocked; the old file is whole
        why = "the write was abandoned";
        return false;
    }
    // The file stays open, and so locked, until it is in place.
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        why = "cannot write " + name + " (" + errorText(errno) + ")";
        ::unlink(temp.c_str());
    }
    ::close(fd);
    return ok;
}

}  // namespace platform
