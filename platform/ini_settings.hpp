#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "engine/services.hpp"

namespace platform {

// The folder for the player's settings files: $XDG_DATA_HOME/animal-sudoku, else
// ~/.local/share/animal-sudoku with the home folder from HOME or else the user database.
// Empty when none of them names one: then nothing is stored.
std::filesystem::path defaultDataDir();
// The same choice from given values (null or empty when not set). Relative paths are ignored, as the
// XDG rules ask: records must not land in whatever folder the game was started from.
std::filesystem::path chooseDataDir(const char* xdgDataHome, const char* home, const char* userDatabaseHome);

// Settings files in INI form, one file per name, without extension, all in one folder.
// A missing, garbled or oversized file, section or key reads as the default. Only regular files are
// read, without blocking, and at most kMaxFileSize bytes.
// A file that exists but cannot be read (no permission, an I/O error, not a regular file, larger than
// kMaxFileSize) reads as defaults too, and is never replaced: writing it fails instead, so a record the
// game could not see is not lost. Names that could leave the folder ("a/b", "..", "") are refused the same
// way. A write whose file would grow past kMaxFileSize fails too, keeping the old file, so the store never
// writes what it would refuse to read.
// A file that was written is replaced in one piece on close (platform::replaceFile), under the file's lock
// (platform::FileLock), over what the file holds at that moment: games sharing the folder lose none of
// each other's writes.
class IniSettingsStore final : public engine::SettingsStore {
public:
    static constexpr std::size_t kMaxFileSize = 64 * 1024;

    // An empty dir: no folder to keep files in; everything reads as defaults and every write fails.
    explicit IniSettingsStore(std::filesystem::path dir);

    std::unique_ptr<engine::SettingsFile> open(std::string_view name) override;
    // Takes the file's lock before reading it and holds it until close; storing another file of that name
    // meanwhile, in this game too, waits for it.
    std::unique_ptr<engine::SettingsFile> openToChange(std::string_view name) override;

    const std::filesystem::path& dir() const { return dir_; }
    static bool acceptableName(std::string_view name);

    // The first failed write is told once on warn, with where and why; later ones are not.
    void tellFailuresOnce(std::ostream& warn) { warn_ = &warn; }

    // Test seam: see platform::ReplaceOptions::beforeRename.
    void setBeforeReplace(std::function<bool(const std::filesystem::path& temp)> hook)
    {
        beforeReplace_ = std::move(hook);
    }

private:
    friend class IniSettingsFile;
    friend class RefusedFile;
    static constexpr const char* kNoFolder =
        "no data folder (neither XDG_DATA_HOME nor HOME is set and the user database names no home)";

    std::unique_ptr<engine::SettingsFile> open(std::string_view name, bool toChange);
    bool makeFolder(std::string& why);    // the data folder, made if missing; false with the reason in why
    bool failed(const std::string& why);  // tells the first failure; always false

    std::filesystem::path dir_;
    std::function<bool(const std::filesystem::path&)> beforeReplace_;
    std::ostream* warn_ = nullptr;
    bool told_ = false;
};

// Formats a real as the settings files store it: whole numbers without a fraction, others round-trip exact.
std::string formatReal(double value);
// Parses a stored real, bare or in double quotes; text that is not a finite number gives the fallback.
double parseReal(std::string_view text, double fallback);

}  // namespace platform
