#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/services.hpp"

namespace headless {

// Collects what the game asked of the outside world, in order, for the runner's dump.
class Recorder {
public:
    void add(nlohmann::json event) { events_.push_back(std::move(event)); }
    nlohmann::json take();  // the events since the last take

private:
    nlohmann::json events_ = nlohmann::json::array();
};

// Audio without a device: remembers which looped sounds (the music) play until stopped.
class RecordingAudio final : public engine::Audio {
public:
    explicit RecordingAudio(Recorder& recorder) : recorder_(recorder) {}
    void play(std::string_view sound, int priority, bool loop) override;
    void stop(std::string_view sound) override;
    bool isPlaying(std::string_view sound) const override;

private:
    Recorder& recorder_;
    std::set<std::string, std::less<>> looping_;
};

class RecordingSystem final : public engine::System {
public:
    explicit RecordingSystem(Recorder& recorder) : recorder_(recorder) {}
    void gameEnded() override;
    void openUrl(std::string_view url) override;
    bool networkConnected() const override { return network_; }
    void setNetwork(bool on) { network_ = on; }

private:
    Recorder& recorder_;
    bool network_ = true;
};

class RecordingAnalytics final : public engine::Analytics {
public:
    explicit RecordingAnalytics(Recorder& recorder) : recorder_(recorder) {}
    void setup(std::string_view propertyId, bool dryRun) override;
    void send(std::string_view name, std::string_view value) override;

private:
    Recorder& recorder_;
};

class RecordingSocial final : public engine::SocialSdk {
public:
    explicit RecordingSocial(Recorder& recorder) : recorder_(recorder) {}
    void initialise() override;

private:
    Recorder& recorder_;
};

// Passes every call to a real store and records the writes when their file closes, each with "ok":
// whether it was stored; a write kept for later is recorded as "kept", and as a write when it is settled.
class RecordingSettings final : public engine::SettingsStore {
public:
    RecordingSettings(engine::SettingsStore& inner, Recorder& recorder) : inner_(inner), recorder_(recorder) {}
    std::unique_ptr<engine::SettingsFile> open(std::string_view name) override;
    std::vector<engine::SettledWrite> storeKept() override;
    std::vector<engine::SettledWrite> storeKeptAtEnd(std::chrono::milliseconds wait) override;

private:
    engine::SettingsStore& inner_;
    Recorder& recorder_;
};

}  // namespace headless
