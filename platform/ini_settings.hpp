#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
// each other's writes. The lock is never waited for: while another game holds it, the writes are kept
// (merged key by key) and stored by a later storeKept; storeKeptAtEnd waits for them a bounded time.
// Where no lock can be had the file is written without one, and that is told once.
class IniSettingsStore final : public engine::SettingsStore {
public:
    static constexpr std::size_t kMaxFileSize = 64 * 1024;
    // How long the end of the game waits for the writes still kept.
    static constexpr std::chrono::seconds kEndWait{3};

    // An empty dir: no folder to keep files in; everything reads as defaults and every write fails.
    explicit IniSettingsStore(std::filesystem::path dir);
    // What is still kept is tried once more and, if still locked, told as not saved.
    ~IniSettingsStore() override;
    IniSettingsStore(const IniSettingsStore&) = delete;
    IniSettingsStore& operator=(const IniSettingsStore&) = delete;

    std::unique_ptr<engine::SettingsFile> open(std::string_view name) override;
    std::vector<engine::SettledWrite> storeKept() override;
    std::vector<engine::SettledWrite> storeKeptAtEnd(std::chrono::milliseconds wait) override;
    bool hasKept() const { return !kept_.empty(); }

    const std::filesystem::path& dir() const { return dir_; }
    static bool acceptableName(std::string_view name);

    // The first failed write is told once on warn, with where and why, and so is the first write made
    // without a lock; later ones are not. What storeKeptAtEnd gives up is told there too.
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

    // One key's change: a value (the last wins) or a count's delta with its floor.
    struct Change {
        std::string section, key;
        bool add = false;
        double value = 0;  // add: the delta
        double atLeast = 0;
    };
    using Changes = std::vector<Change>;  // one per key, in the order they were first written
    static void merge(Changes& into, Change change);

    bool makeFolder(std::string& why);    // the data folder, made if missing; false with the reason in why
    bool failed(const std::string& why);  // tells the first failure; always false
    void writtenUnlocked();               // tells it the first time
    std::string shownDir() const;

    std::filesystem::path dir_;
    std::function<bool(const std::filesystem::path&)> beforeReplace_;
    std::ostream* warn_ = nullptr;
    bool told_ = false;
    bool toldUnlocked_ = false;
    std::map<std::string, Changes, std::less<>> kept_;  // by file name: writes waiting for another game's lock
};

// Formats a real as the settings files store it: whole numbers without a fraction, others round-trip exact.
std::string formatReal(double value);
// Parses a stored real, bare or in double quotes; text that is not a finite number gives the fallback.
double parseReal(std::string_view text, double fallback);

}  // namespace platform
