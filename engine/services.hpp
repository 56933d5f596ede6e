#pragma once

#include <memory>
#include <string_view>

namespace engine {

class Audio {
public:
    virtual ~Audio() = default;
    virtual void play(std::string_view sound, int priority, bool loop) = 0;
    virtual void stop(std::string_view sound) = 0;
    virtual bool isPlaying(std::string_view sound) const = 0;
};

// One open settings file in INI form. Reads and writes are in memory; close() (or destruction)
// stores what was written in one piece.
class SettingsFile {
public:
    virtual ~SettingsFile() = default;
    virtual double readReal(std::string_view section, std::string_view key, double fallback) = 0;
    virtual void writeReal(std::string_view section, std::string_view key, double value) = 0;
    // False when what was written could not be stored; the game plays on either way.
    virtual bool close() = 0;
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // Never fails: a file that cannot be opened reads as its defaults and drops its writes.
    // Reads see the file as it is now; writes are stored on close over what it holds then, so they keep
    // what another game stored in the keys they do not write.
    virtual std::unique_ptr<SettingsFile> open(std::string_view name) = 0;
    // The same, for a change made from what the file holds (a count): no other game changes the file from
    // now until it is closed, so what it read is still true when its writes are stored.
    virtual std::unique_ptr<SettingsFile> openToChange(std::string_view name) = 0;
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
