#pragma once

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime.hpp"
#include "platform/ini_settings.hpp"
#include "platform/sdl/audio.hpp"
#include "platform/sdl/front_end.hpp"
#include "platform/sdl/input_mapper.hpp"
#include "platform/sdl/manifest.hpp"
#include "platform/sdl/renderer.hpp"

namespace sdlfront {

class SdlSystem final : public engine::System {
public:
    SdlSystem(std::function<bool()> network, bool openLinks, std::ostream& log)
        : network_(std::move(network)), openLinks_(openLinks), log_(log)
    {
    }
    void gameEnded() override { ended_ = true; }
    void openUrl(std::string_view url) override;
    bool networkConnected() const override;
    void setNetwork(std::optional<bool> on) { forced_ = on; }
    bool ended() const { return ended_; }

private:
    std::function<bool()> network_;
    std::optional<bool> forced_;
    bool openLinks_;
    std::ostream& log_;
    bool ended_ = false;
};

// One run of the game in a window: SDL, the services, the runtime, the window and its renderer.
// run() drives it; tests and benchmarks drive it step by step.
class Session {
public:
    Session(const engine::GameContent& game, const RunOptions& options, std::ostream& warn);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Starts SDL and the game (in options.room) and opens the window at the size the game asked for.
    // On failure returns false with the reason.
    bool open(std::string& error);

    // Takes the waiting SDL events: input goes to the mapper (unless the input is scripted), window events
    // are handled here. Returns false once the window was closed.
    bool pumpEvents(bool takeInput = true);
    // One step with the given input (the frame's real length goes to the runtime first), then the window
    // size the game asks for is applied.
    void step(const engine::StepInput& input);
    // The input gathered from the events since the last step.
    engine::StepInput takeInput();
    // Draws the last step's display list and presents it.
    void render();
    // Draws the last step's display list, writes it to a PNG and presents it.
    bool renderToPng(const std::filesystem::path& file, std::string& error);
    // What closing the window does: the count of wins goes to its settings file.
    void windowClosed();  // runs the options' onWindowClosed
    // At the end: records another game still keeps locked are waited for a while, with the window hidden.
    void storeKeptRecords();

    engine::Runtime& runtime() { return *runtime_; }
    SdlSystem& system() { return *system_; }
    InputMapper& mapper() { return mapper_; }
    SDL_Window* window() { return window_; }
    SDL_Renderer* sdlRenderer() { return sdlRenderer_; }
    const Manifest& manifest() const { return manifest_; }
    bool closed() const { return closed_; }

private:
    // After each present: the audio device opens after the first, the renderer finishes what it left.
    void presented();
    // With options.endsProcess, once the settings are done: output flushed, everything else left to the exit.
    void leaveToExit();

    class NoAnalytics final : public engine::Analytics {
        void setup(std::string_view, bool) override {}
        void send(std::string_view, std::string_view) override {}
    };
    class NoSocial final : public engine::SocialSdk {
        void initialise() override {}
    };

    const engine::GameContent& game_;
    RunOptions options_;
    std::ostream& warn_;
    bool sdl_ = false;
    bool ttf_ = false;
    Manifest manifest_;
    NoAnalytics noAnalytics_;
    NoSocial noSocial_;
    std::unique_ptr<MixerAudio> audio_;
    std::unique_ptr<SdlSystem> system_;
    std::unique_ptr<platform::IniSettingsStore> settings_;
    std::unique_ptr<engine::Runtime> runtime_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    InputMapper mapper_;
    int appliedW_ = 0, appliedH_ = 0;
    std::optional<std::chrono::steady_clock::time_point> lastStep_;
    bool closed_ = false;
};

}  // namespace sdlfront
