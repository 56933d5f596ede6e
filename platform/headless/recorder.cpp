/*
 * Turns calls to the audio, system, analytics and social services into JSON events, and wraps a
 * real settings store so that its writes are reported too. They all add to one shared Recorder,
 * which keeps the order of the calls until take() hands the list over and starts an empty one.
 * Settings writes are the exception: they wait in their file and join the list when it closes,
 * because only then is their result known.
 */
#include "platform/headless/recorder.hpp"

#include <vector>

namespace headless {

using nlohmann::json;

json Recorder::take()
{
    json out = std::move(events_);
    // A moved-from json is null, so without this line a take() with no events since the last one
    // would return null instead of [].
    events_ = json::array();
    return out;
}

void RecordingAudio::play(std::string_view sound, int priority, bool loop)
{
    if (loop) {
        // A set, so a loop played twice has one entry and a single stop ends it. Sounds that are
        // not looped never enter it, and isPlaying() is false for them.
        looping_.emplace(sound);
        recorder_.add({{"music", sound}, {"action", "play"}, {"priority", priority}});
    } else {
        recorder_.add({{"sound", sound}, {"priority", priority}, {"loop", false}});
    }
}

void RecordingAudio::stop(std::string_view sound)
{
    // The stop is recorded below even when the sound was not looping.
    if (auto it = looping_.find(sound); it != looping_.end())
        looping_.erase(it);
    recorder_.add({{"music", sound}, {"action", "stop"}});
}

bool RecordingAudio::isPlaying(std::string_view sound) const { return looping_.contains(sound); }

void RecordingSystem::gameEnded() { recorder_.add({{"end", true}}); }

void RecordingSystem::openUrl(std::string_view url) { recorder_.add({{"url", url}}); }

void RecordingAnalytics::setup(std::string_view, bool dryRun)
{
    // The property identifier is deliberately left out of every record.
    recorder_.add({{"analytics_setup", {{"dry_run", dryRun}}}});
}

void RecordingAnalytics::send(std::string_view name, std::string_view value)
{
    recorder_.add({{"analytics", {{"name", name}, {"value", value}}}});
}

void RecordingSocial::initialise() { recorder_.add({{"social", "initialise"}}); }

namespace {

// Writes are recorded when the file is closed, each with whether it was stored ("ok").
class RecordingFile final : public engine::SettingsFile {
public:
    RecordingFile(std::unique_ptr<engine::SettingsFile> inner, std::string name, Recorder& recorder)
        : inner_(std::move(inner)), name_(std::move(name)), recorder_(recorder)
    {
    }
    // May still add events, so the recorder has to outlive the file. After an explicit close() the
    // pending list is empty and nothing is recorded twice.
    ~RecordingFile() override { close(); }
    double readReal(std::string_view section, std::string_view key, double fallback) override
    {
        return inner_->readReal(section, key, fallback);
    }
    void writeReal(std::string_view section, std::string_view key, double value) override
    {
        inner_->writeReal(section, key, value);
        pending_.push_back({{"file", name_}, {"section", section}, {"key", key}, {"value", value}});
    }
    bool close() override
    {
        const bool ok = inner_->close();
        for (json& write : pending_) {
            write["ok"] = ok;
            recorder_.add({{"write", std::move(write)}});
        }
        pending_.clear();
        return ok;
    }

private:
    std::unique_ptr<engine::SettingsFile> inner_;
    std::string name_;
    Recorder& recorder_;
    std::vector<json> pending_;
};

}  // namespace

std::unique_ptr<engine::SettingsFile> RecordingSettings::open(std::string_view name)
{
    return std::make_unique<RecordingFile>(inner_.open(name), std::string(name), recorder_);
}

std::unique_ptr<engine::SettingsFile> RecordingSettings::openToChange(std::string_view name)
{
    return std::make_unique<RecordingFile>(inner_.openToChange(name), std::string(name), recorder_);
}

}  // namespace headless
