#include "platform/headless/script.hpp"

#include <charconv>
#include <cmath>
#include <sstream>

namespace headless {

namespace {

bool number(const std::string& word, double& out)
{
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool whole(const std::string& word, long& out)
{
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

std::variant<ScriptCommand, std::string> parseLine(const std::vector<std::string>& w)
{
    const std::string& verb = w[0];
    auto arity = [&](std::size_t n) { return w.size() == n + 1; };
    double x = 0, y = 0;
    if (verb == "step") {
        long count = 1;
        if (w.size() > 2 || (w.size() == 2 && !whole(w[1], count)) || count < 0)
            return "step takes one whole number of steps";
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
    return "unknown command '" + verb + "'";
}

}  // namespace

std::variant<std::vector<ScriptLine>, ScriptError> parseScript(std::istream& in)
{
    std::vector<ScriptLine> lines;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        std::istringstream words(text);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        if (w.empty() || w[0][0] == '#')
            continue;
        auto parsed = parseLine(w);
        if (auto* error = std::get_if<std::string>(&parsed))
            return ScriptError{number, *error};
        lines.push_back({number, std::get<ScriptCommand>(parsed)});
    }
    return lines;
}

}  // namespace headless
