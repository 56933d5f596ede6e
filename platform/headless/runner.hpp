#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <iosfwd>
#include <string>

#include "engine/runtime.hpp"

namespace headless {

struct RunnerOptions {
    int displayW = 1024;
    int displayH = 576;
    std::filesystem::path dataDir;
    std::string room;  // empty: the first room
};

// Runs a script against the game without a window and prints a JSON line for every dump and a last
// one when the game ends. Lines are read and run one at a time, so the lines before a bad one have run.
// Returns the process exit code: 0; 1 when a dump cannot be written whole (the output is full or closed),
// with the reason on err; 2 for a script line or room it cannot use or a script it cannot read (with
// "line N: ..." or the reason on err).
int runScript(const engine::GameContent& game, const RunnerOptions& options, std::istream& script, std::ostream& out,
              std::ostream& err);

// Writes a dump as one line and flushes it. False, with the reason in why, when it did not all go out.
bool writeDump(std::ostream& out, const nlohmann::json& dump, std::string& why);

// The state of the runtime as one JSON object, with the given events.
nlohmann::json dumpState(const engine::Runtime& runtime, nlohmann::json events);

}  // namespace headless
