#pragma once

#include <filesystem>
#include <string>

#include "engine/runtime.hpp"

namespace app {

struct Options {
    bool headless = false;
    std::string script;
    bool displaySet = false;
    int displayW = 1024;
    int displayH = 576;
    std::filesystem::path dataDir;
    std::filesystem::path assetDir;  // empty: the window front end finds it
    std::string room;
    std::string screenshot;
};

// Plays the game in a window; returns the process exit code.
int runWindow(const engine::GameContent& game, const Options& options);

}  // namespace app
