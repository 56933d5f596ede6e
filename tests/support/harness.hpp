#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime.hpp"
#include "platform/headless/recorder.hpp"
#include "platform/headless/script_input.hpp"
#include "platform/ini_settings.hpp"

namespace testsupport {

// A scratch folder removed when the test ends.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Another game holding a settings file's lock, as one stopped in the middle of its write would. It holds it
// from an open file description of its own: the store's locks are flock locks, so this process's stores do
// not get it either. Let go when it goes, or at release.
class HeldLock {
public:
    HeldLock(const std::filesystem::path& dir, std::string_view file);
    ~HeldLock() { release(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    void release();

private:
    int fd_ = -1;
};

// A game running headless through the real step loop, as the script runner runs it.
// Input given before a step belongs to that step; touches stay held until lifted.
class Harness {
public:
    explicit Harness(const engine::GameContent& game, std::string_view room = {}, int displayW = 1024,
                     int displayH = 576);
    // Builds the runtime without starting it, for tests that set things up first.
    Harness(const engine::GameContent& game, std::string_view room, int displayW, int displayH, bool start);
    void start(std::string_view room = {});

    engine::Runtime& rt() { return *runtime_; }
    void step(long n = 1);
    void press(double x, double y) { input_.apply(headless::PressCmd{x, y}); }
    void release(double x, double y) { input_.apply(headless::ReleaseCmd{x, y}); }
    // A press in one step and a release at the same point in the next.
    void tap(double x, double y);
    void touch(int index, double x, double y) { input_.apply(headless::TouchCmd{index, x, y}); }
    void lift(int index) { input_.apply(headless::LiftCmd{index}); }
    void wheel(bool up) { input_.apply(headless::WheelCmd{up}); }
    void backKey() { input_.apply(headless::BackKeyCmd{}); }
    void network(bool on) { system_.setNetwork(on); }

    // Events recorded since the last call (sounds, music, analytics, links, writes, rooms, end).
    nlohmann::json events() { return recorder_.take(); }
    const std::filesystem::path& dataDir() const { return data_.path(); }
    platform::IniSettingsStore& store() { return store_; }
    double setting(std::string_view file, std::string_view section, std::string_view key, double fallback = -1);

    int count(std::string_view kind) const { return runtime_->count(kind); }
    engine::Instance* at(std::string_view kind, double x, double y) { return runtime_->instanceAt(kind, x, y); }
    engine::Instance* first(std::string_view kind);

private:
    TempDir data_;
    headless::Recorder recorder_;
    headless::RecordingAudio audio_{recorder_};
    headless::RecordingSystem system_{recorder_};
    headless::RecordingAnalytics analytics_{recorder_};
    headless::RecordingSocial social_{recorder_};
    platform::IniSettingsStore store_;
    headless::RecordingSettings settings_{store_, recorder_};
    headless::ScriptInput input_;
    std::unique_ptr<engine::Runtime> runtime_;
};

// Events of one type ("sound", "music", "analytics", "url", "write", "room", "end") from a list.
nlohmann::json eventsOf(const nlohmann::json& events, std::string_view type);

}  // namespace testsupport
