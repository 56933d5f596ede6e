#include "platform/ini_settings.hpp"

#include <SimpleIni.h>
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

fs::path defaultDataDir()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / "animal-sudoku";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "animal-sudoku";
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
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value))
        return fallback;
    return value;
}

namespace {

// A file whose name was refused: defaults in, nothing out.
class RefusedFile final : public engine::SettingsFile {
public:
    double readReal(std::string_view, std::string_view, double fallback) override { return fallback; }
    void writeReal(std::string_view, std::string_view, double) override {}
    void close() override {}
};

}  // namespace

class IniSettingsFile final : public engine::SettingsFile {
public:
    IniSettingsFile(const IniSettingsStore& store, fs::path path) : store_(store), path_(std::move(path))
    {
        ini_.SetUnicode(true);
        ini_.SetMultiKey(false);
        std::ifstream in(path_, std::ios::binary);
        if (!in)
            return;
        std::ostringstream content;
        content << in.rdbuf();
        if (ini_.LoadData(content.str()) < 0)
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

    void close() override
    {
        if (!dirty_)
            return;
        dirty_ = false;
        std::string content;
        if (ini_.Save(content) >= 0)
            store_.replaceFile(path_, content);
    }

private:
    const IniSettingsStore& store_;
    fs::path path_;
    CSimpleIniA ini_;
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
        return std::make_unique<RefusedFile>();
    return std::make_unique<IniSettingsFile>(*this, dir_ / std::string(name));
}

bool IniSettingsStore::replaceFile(const fs::path& target, const std::string& content) const
{
    std::error_code ec;
    fs::create_directories(dir_, ec);
    std::string pattern = (dir_ / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return false;
    const fs::path temp = pattern;
    bool ok = true;
    for (std::size_t written = 0; ok && written < content.size();) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n > 0)
            written += static_cast<std::size_t>(n);
        else
            ok = false;
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && beforeReplace_ && !beforeReplace_(temp))
        return false;  // as if the process died here: the temporary file stays, the old file is whole
    if (ok)
        ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok)
        fs::remove(temp, ec);
    return ok;
}

}  // namespace platform
