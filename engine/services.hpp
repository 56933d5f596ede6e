#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Audio {
public:
    virtual ~Audio() = default;
    virtual void play(std::string_view sound, int priority, bool loop) = 0;
    virtual void stop(std::string_view sound) = 0;
    virtual bool isPlaying(std::string_view sound) const = 0;
};

// What became of a settings file's writes when it was closed.
enum class Stored {
    Yes,   // in the file
    Kept,  // another game holds the file's lock: kept, and stored over what the file holds then at a later step
    No,    // cannot be stored; the game plays on without them
};

// A key of a settings file as a kept write left it: stored, or given up (with the value it was to have).
struct SettledWrite {
    std::string file, section, key;
    double value = 0;
    bool stored = false;
};

// One open settings file in INI form. Reads and writes are in memory; close() (or destruction)
// stores what was written in one piece, over what the file holds at that moment, so keys this file did not
// write keep what another game stored in them.
class SettingsFile {
public:
    virtual ~SettingsFile() = default;
    virtual double readReal(std::string_view section, std::string_view key, double fallback) = 0;
    // Stored as it is: the last write wins, another game's too.
    virtual void writeReal(std::string_view section, std::string_view key, double value) = 0;
    // A count: stored as what the file holds then plus delta, and never below atLeast. Two games counting in
    // one file add up.
    virtual void addReal(std::string_view section, std::string_view key, double delta, double atLeast) = 0;
    // After close, readReal gives the file as it was stored (or, when kept, as this game expects it to be).
    virtual Stored close() = 0;
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // Never fails: a file that cannot be opened reads as its defaults and drops its writes. Reads see the
    // file as it is now, with this game's kept writes in it.
    virtual std::unique_ptr<SettingsFile> open(std::string_view name) = 0;
    // Stores the writes kept for later, without waiting: those whose lock is still held stay kept.
    // Returns the keys settled now. Each step of the runtime calls it.
    virtual std::vector<SettledWrite> storeKept() { return {}; }
    // At the end of the game: stores what is kept, waiting up to wait for the locks, and gives up the rest,
    // saying which files and values were not stored. Returns the keys settled.
    virtual std::vector<SettledWrite> storeKeptAtEnd(std::chrono::milliseconds wait)
    {
        (void)wait;
        return {};
    }
};

class System {
public:
    virtual ~System() = default;
    virtual void gameEnded() = 0;  // told once, when the end of the game takes effect
    virtual void openUrl(std::string_view url) = 0;
    virtual bool networkConnected() const = 0;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void setup(std::string_view propertyId, bool dryRun) = 0;
    virtual void send(std::string_view name, std::string_view value) = 0;
};

class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    virtual void initialise() = 0;
};

// The services a runtime talks to; not owned.
struct Services {
    Audio* audio = nullptr;
    SettingsStore* settings = nullptr;
    System* system = nullptr;
    Analytics* analytics = nullptr;
    SocialSdk* social = nullptr;
};

}  // namespace engine
