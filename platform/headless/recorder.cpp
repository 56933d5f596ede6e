/*
 * Turns the game's calls to its services into JSON events, kept in call order until take() hands
 * them over. Audio, system, analytics and social calls leave only a record, while settings calls
 * go on to an inner store and are recorded with its outcome. A settings write therefore appears
 * when its file closes, and one that was kept appears again when storeKept() or storeKeptAtEnd()
 * settles it.
 */
#include "platform/headless/recorder.hpp"

#include <vector>

namespace headless {

using nlohmann::json;

json Recorder::take()
{
    json out = std::move(events_);
    // A moved-from json is null; resetting it makes a take() with no new events return an empty
    // array.
    events_ = json::array();
    return out;
}

void RecordingAudio::play(std::string_view sound, int priority, bool loop)
{
    if (loop) {
        // Only looping sounds are remembered, so isPlaying() is false for a sound played once.
        looping_.emplace(sound);
        recorder_.add({{"music", sound}, {"action", "play"}, {"priority", priority}});
    } else {
        recorder_.add({{"sound", sound}, {"priority", priority}, {"loop", false}});
    }
}

void RecordingAudio::stop(std::string_view sound)
{
    // A stop is recorded even when the sound was not looping.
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

json writeEvent(std::string_view file, std::string_view section, std::string_view key, double value)
{
    return {{"file", file}, {"section", section}, {"key", key}, {"value", value}};
}

void recordSettled(Recorder& recorder, const std::vector<engine::SettledWrite>& settled)
{
    for (const engine::SettledWrite& w : settled) {
        json write = writeEvent(w.file, w.section, w.key, w.value);
        write["ok"] = w.stored;
        recorder.add({{"write", std::move(write)}});
    }
}

// Writes are recorded when the file is closed: stored or not ("write", with "ok"), or kept for a later step
// ("kept"), when they are recorded as "write" once they are settled.
class RecordingFile final : public engine::SettingsFile {
public:
    RecordingFile(std::unique_ptr<engine::SettingsFile> inner, std::string name, Recorder& recorder)
        : inner_(std::move(inner)), name_(std::move(name)), recorder_(recorder)
    {
    }
    // A file dropped without close() still gets its writes stored and recorded; after an explicit
    // close() the pending list is empty, so nothing is recorded twice.
    ~RecordingFile() override { close(); }
    double readReal(std::string_view section, std::string_view key, double fallback) override
    {
        return inner_->readReal(section, key, fallback);
    }
    void writeReal(std::string_view section, std::string_view key, double value) override
    {
        inner_->writeReal(section, key, value);
        pending_.push_back({std::string(section), std::string(key), value, false});
    }
    void addReal(std::string_view section, std::string_view key, double delta, double atLeast) override
    {
        inner_->addReal(section, key, delta, atLeast);
        // The final count is not known yet, so the lower bound is noted as the fallback for the
        // read in close().
        pending_.push_back({std::string(section), std::string(key), atLeast, true});
    }
    engine::Stored close() override
    {
        // Closes the inner file first, because both the outcome and the counts recorded below
        // depend on it. If a count noted with 5 reads back as 8, the record says 8; if the key is
        // absent, it says 5. Two additions to one key in the same file both show the final count.
        const engine::Stored stored = inner_->close();
        for (const Write& w : pending_) {
            // A count's value is what the file holds after it (or is to hold).
            json write =
                writeEvent(name_, w.section, w.key, w.count ? inner_->readReal(w.section, w.key, w.value) : w.value);
            // No "ok" yet, as the outcome is still open; recordSettled() reports it later.
            if (stored == engine::Stored::Kept) {
                recorder_.add({{"kept", std::move(write)}});
            } else {
                write["ok"] = stored == engine::Stored::Yes;
                recorder_.add({{"write", std::move(write)}});
            }
        }
        pending_.clear();
        return stored;
    }

private:
    struct Write {
        std::string section, key;
        double value;
        // True for addReal(), whose value must be read back; false for writeReal(), whose value is
        // recorded as given.
        bool count;
    };
    std::unique_ptr<engine::SettingsFile> inner_;
    std::string name_;
    Recorder& recorder_;
    std::vector<Write> pending_;
};

}  // namespace

std::unique_ptr<engine::SettingsFile> RecordingSettings::open(std::string_view name)
{
    return std::make_unique<RecordingFile>(inner_.open(name), std::string(name), recorder_);
}

std::vector<engine::SettledWrite> RecordingSettings::storeKept()
{
    // The inner store does the work and its list is returned unchanged, so the caller sees the
    // same results as without recording.
    auto settled = inner_.storeKept();
    recordSettled(recorder_, settled);
    return settled;
}

std::vector<engine::SettledWrite> RecordingSettings::storeKeptAtEnd(std::chrono::milliseconds wait)
{
    auto settled = inner_.storeKeptAtEnd(wait);
    recordSettled(recorder_, settled);
    return settled;
}

}  // namespace headless
