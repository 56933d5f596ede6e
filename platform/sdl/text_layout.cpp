/*
 * Splits a text into the lines to draw. layoutLines() cuts at the hard breaks (# and the newline
 * characters) and passes each piece to wrapInto(), which fills lines word by word, using the
 * caller's measure to compare them with the width.
 */
#include "platform/sdl/text_layout.hpp"

namespace sdlfront {

namespace {

void wrapInto(std::string_view line, double wrapWidth, const MeasureFn& measure, std::vector<std::string>& out)
{
    // A negative width turns wrapping off.
    if (wrapWidth < 0 || line.empty() || measure(line) <= wrapWidth) {
        out.emplace_back(line);
        return;
    }
    std::string current;
    bool started = false;  // current holds at least one word (possibly empty, for runs of spaces)
    std::size_t pos = 0;
    // pos may equal the size: after a trailing space this takes a last empty word, which keeps the
    // space.
    while (pos <= line.size()) {
        std::size_t space = line.find(' ', pos);
        if (space == std::string_view::npos)
            space = line.size();
        const std::string_view word = line.substr(pos, space - pos);
        if (!started) {
            current.assign(word);
            started = true;
        } else {
            std::string candidate = current + ' ' + std::string(word);
            // At 10 per character and width 50, "ab cd ef" gives "ab cd" and "ef". A single word
            // wider than that is not split.
            if (!word.empty() && !current.empty() && measure(candidate) > wrapWidth) {
                out.push_back(std::move(current));
                current.assign(word);
            } else {
                current = std::move(candidate);
            }
        }
        pos = space + 1;
    }
    out.push_back(std::move(current));
}

}  // namespace

std::vector<std::string> layoutLines(std::string_view text, double wrapWidth, const MeasureFn& measure)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '#' || c == '\n' || c == '\r') {
            wrapInto(text.substr(start, i - start), wrapWidth, measure, lines);
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    // Runs even for empty text or after a final break, so at least one line comes back, possibly
    // empty.
    wrapInto(text.substr(start), wrapWidth, measure, lines);
    return lines;
}

}  // namespace sdlfront
