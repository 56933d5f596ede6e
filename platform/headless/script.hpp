#pragma once

#include <istream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace headless {

// One line of a runner script.
struct StepCmd { long count = 1; };
struct PressCmd { double x, y; };
struct ReleaseCmd { double x, y; };
struct TouchCmd { int index; double x, y; };
struct LiftCmd { int index; };
struct WheelCmd { bool up; };
struct BackKeyCmd {};
struct NetworkCmd { bool on; };
struct DumpCmd {};

using ScriptCommand =
    std::variant<StepCmd, PressCmd, ReleaseCmd, TouchCmd, LiftCmd, WheelCmd, BackKeyCmd, NetworkCmd, DumpCmd>;

struct ScriptLine {
    int number;  // 1-based line in the script
    ScriptCommand command;
};

struct ScriptError {
    int line;
    std::string message;
};

// Reads a whole script. Blank lines and lines starting with '#' are skipped.
// On the first line it cannot read it returns that line's error instead.
std::variant<std::vector<ScriptLine>, ScriptError> parseScript(std::istream& in);

}  // namespace headless
