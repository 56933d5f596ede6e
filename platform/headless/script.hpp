#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace headless {

// One line of a runner script.
struct StepCmd {
    long count = 1;
};
struct PressCmd {
    double x, y;
};
struct ReleaseCmd {
    double x, y;
};
struct TouchCmd {
    int index;
    double x, y;
};
struct LiftCmd {
    int index;
};
struct WheelCmd {
    bool up;
};
struct BackKeyCmd {};
struct NetworkCmd {
    bool on;
};
struct DumpCmd {};

using ScriptCommand =
    std::variant<StepCmd, PressCmd, ReleaseCmd, TouchCmd, LiftCmd, WheelCmd, BackKeyCmd, NetworkCmd, DumpCmd>;

struct ScriptLine {
    std::int64_t number;  // 1-based line in the script
    ScriptCommand command;
};

struct ScriptError {
    std::int64_t line;
    std::string message;
};

// The most steps one `step N` asks for: about five weeks of play at 30 steps a second.
inline constexpr long kMaxStepCount = 100'000'000;
// The longest line a script may have.
inline constexpr std::size_t kMaxLineLength = 4096;

// Reads a script one line at a time, so a script streamed through a pipe runs as it comes.
// Blank lines and lines starting with '#' are skipped.
class ScriptReader {
public:
    explicit ScriptReader(std::istream& in) : in_(in) {}
    // The next command; nothing at the end of the script or at the first line it cannot use (or read),
    // and then error() says which and why.
    std::optional<ScriptLine> next();
    const std::optional<ScriptError>& error() const { return error_; }

private:
    bool readLine(std::string& line);  // false at the end or on an error

    std::istream& in_;
    std::int64_t number_ = 0;
    std::optional<ScriptError> error_;
};

// Opens the script named on the command line, a file or "-" for standard input, for reading in which a
// failing read is an error, not an end. Null, with the reason in why, when it cannot be read.
std::unique_ptr<std::istream> openScript(const std::string& name, std::string& why);

}  // namespace headless
