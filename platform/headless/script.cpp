/*
 * Reads a runner script from a file or standard input and parses it into typed commands.
 * openScript wraps a descriptor in a stream whose buffer throws when a read fails; ScriptReader
 * takes bytes straight from that buffer, builds a line, splits it into words and hands them to
 * parseLine. The first error is kept in the reader and ends the reading for good.
 */
#include "platform/headless/script.hpp"

#include "platform/shown_word.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <sstream>
#include <system_error>
#include <vector>

namespace headless {

namespace {

// The whole word must be used up, so "12x" fails. from_chars ignores the locale and takes no
// leading "+", but it does accept "inf" and "nan", which the last test refuses.
bool number(const std::string& word, double& out)
{
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// "1.5" fails because parsing stops at the dot, and a number too large for a long fails through
// ec.
bool whole(const std::string& word, long& out)
{
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Gives the command, or the error text when the words do not fit it. Needs at least one word,
// which next() ensures by skipping blank lines.
std::variant<ScriptCommand, std::string> parseLine(const std::vector<std::string>& w)
{
    const std::string& verb = w[0];
    // Counts the words after the verb.
    auto arity = [&](std::size_t n) { return w.size() == n + 1; };
    double x = 0, y = 0;
    if (verb == "step") {
        long count = 1;
        // A bare "step" keeps the count of 1. The number is parsed before its range is tested, so
        // "step -1" is refused here, while "step 0" passes and runs nothing.
        if (w.size() > 2 || (w.size() == 2 && !whole(w[1], count)) || count < 0 || count > kMaxStepCount)
            return "step takes one whole number of steps, at most " + std::to_string(kMaxStepCount);
        return StepCmd{count};
    }
    if (verb == "press" || verb == "release") {
        if (!arity(2) || !number(w[1], x) || !number(w[2], y))
            return verb + " takes X Y";
        if (verb == "press")
            return PressCmd{x, y};
        return ReleaseCmd{x, y};
    }
    if (verb == "touch") {
        long index = 0;
        // The index must stay 0 or 1, as ScriptInput holds two touches.
        if (!arity(3) || !whole(w[1], index) || (index != 0 && index != 1) || !number(w[2], x) || !number(w[3], y))
            return "touch takes I X Y with I 0 or 1";
        return TouchCmd{static_cast<int>(index), x, y};
    }
    if (verb == "lift") {
        long index = 0;
        if (!arity(1) || !whole(w[1], index) || (index != 0 && index != 1))
            return "lift takes I, 0 or 1";
        return LiftCmd{static_cast<int>(index)};
    }
    if (verb == "wheel") {
        if (!arity(1) || (w[1] != "up" && w[1] != "down"))
            return "wheel takes up or down";
        return WheelCmd{w[1] == "up"};
    }
    if (verb == "key") {
        if (!arity(1) || w[1] != "back")
            return "key takes back";
        return BackKeyCmd{};
    }
    if (verb == "network") {
        if (!arity(1) || (w[1] != "on" && w[1] != "off"))
            return "network takes on or off";
        return NetworkCmd{w[1] == "on"};
    }
    if (verb == "dump") {
        if (!arity(0))
            return "dump takes nothing";
        return DumpCmd{};
    }
    return "unknown command '" + platform::shownWord(verb) + "'";
}

// Reads with read(2), so that a failing read throws instead of looking like the end of the script.
class DescriptorBuffer final : public std::streambuf {
public:
    DescriptorBuffer(int fd, bool owned) : fd_(fd), owned_(owned) {}
    ~DescriptorBuffer() override
    {
        if (owned_)
            ::close(fd_);
    }

protected:
    // Called when the buffered bytes are used up. read returns what a pipe has ready without
    // filling the buffer, so a streamed line can run before the next one is written. A read broken
    // off by a signal is tried again.
    int_type underflow() override
    {
        for (;;) {
            const ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
            if (n > 0) {
                setg(buffer_, buffer_, buffer_ + n);
                return traits_type::to_int_type(buffer_[0]);
            }
            if (n == 0)
                return traits_type::eof();
            if (errno != EINTR)
                throw std::system_error(errno, std::generic_category());
        }
    }

private:
    int fd_;
    bool owned_;
    char buffer_[4096];
};

class DescriptorStream final : public std::istream {
public:
    // The base class is built before buffer_ exists, so it starts with no buffer; rdbuf then
    // attaches the real one and clears the error state which the null buffer had set.
    DescriptorStream(int fd, bool owned) : std::istream(nullptr), buffer_(fd, owned) { rdbuf(&buffer_); }

private:
    DescriptorBuffer buffer_;
};

}  // namespace

bool ScriptReader::readLine(std::string& line)
{
    line.clear();
    // Goes around the istream's own read functions, which would catch an exception from the buffer
    // and only set a flag, hiding the reason.
    std::streambuf* in = in_.rdbuf();
    ++number_;
    try {
        for (;;) {
            const auto c = in->sbumpc();
            // A last line without a newline still counts when it has text.
            if (c == std::streambuf::traits_type::eof())
                return !line.empty();
            if (c == '\n')
                return true;
            // The newline is tested first, so a line of exactly 4096 characters passes and the
            // 4097th is the error. This also bounds the memory one line can take.
            if (line.size() == kMaxLineLength) {
                error_ =
                    ScriptError{number_, "the line is longer than " + std::to_string(kMaxLineLength) + " characters"};
                return false;
            }
            line.push_back(static_cast<char>(c));
        }
    } catch (const std::system_error& e) {
        error_ = ScriptError{number_, "cannot read the script (" + e.code().message() + ")"};
        return false;
    }
}

std::optional<ScriptLine> ScriptReader::next()
{
    for (std::string text; !error_ && readLine(text);) {
        std::istringstream words(text);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        // Splitting drops leading blanks and a trailing "\r", so an indented "#" is also a comment
        // and Windows line ends do no harm. Skipped lines still count in number_.
        if (w.empty() || w[0][0] == '#')
            continue;
        auto parsed = parseLine(w);
        if (auto* error = std::get_if<std::string>(&parsed)) {
            error_ = ScriptError{number_, *error};
            return std::nullopt;
        }
        return ScriptLine{number_, std::get<ScriptCommand>(parsed)};
    }
    return std::nullopt;
}

std::unique_ptr<std::istream> openScript(const std::string& name, std::string& why)
{
    const bool standardInput = name == "-";
    const int fd = standardInput ? STDIN_FILENO : ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    struct stat st {};
    // For standard input, fstat is what finds out that the descriptor is closed.
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        why = standardInput ? "standard input is closed" : std::generic_category().message(errno);
        return nullptr;
    }
    // Opening a folder for reading succeeds and only read fails, so it is caught here, before any
    // line is asked for.
    if (S_ISDIR(st.st_mode)) {
        why = "it is a folder";
        if (!standardInput)
            ::close(fd);
        return nullptr;
    }
    // Standard input is not owned, so the stream leaves it open when it goes.
    return std::make_unique<DescriptorStream>(fd, !standardInput);
}

}  // namespace headless
