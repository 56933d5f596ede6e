#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/runtime.hpp"
#include "engine/services.hpp"

namespace sdlfront {

struct RunOptions {
    bool displaySet = false;  // use displayW x displayH instead of the desktop's size
    int displayW = 1024;
    int displayH = 576;
    std::filesystem::path dataDir;           // settings files; empty: platform::defaultDataDir()
    std::string room;                        // start room; empty: the first
    std::string script;                      // with screenshot: a runner script played as fast as it goes
    std::string screenshot;                  // PNG of the last frame of the script
    std::filesystem::path assetDir;          // empty: the one findAssetDir finds
    engine::Analytics* analytics = nullptr;  // not owned; null: events go nowhere
    engine::SocialSdk* social = nullptr;     // not owned; null: nothing to initialise
    std::function<bool()> networkConnected;  // empty: always connected
    // Runs when the player closes the window, before the front end leaves: the game keeps what the
    // quit flow would have kept (the count of wins).
    std::function<void(engine::Runtime&)> onWindowClosed;
    // The process ends after the run (the game's binary): once the settings are written, the renderer, the
    // window, the audio device and SDL are left for the exit to close, so that a quit waits for none of them.
    bool endsProcess = false;
};

// Plays the game in a window at 30 steps per second until it ends or the window closes; with a script and
// a screenshot path, plays the script instead and writes its last frame. Returns the process exit code:
// 0, 1 when no window can be made or the screenshot or a dump not written, 2 for a script or room it cannot
// use.
int run(const engine::GameContent& game, const RunOptions& options);

}  // namespace sdlfront
