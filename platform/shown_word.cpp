/*
 * Makes any bytes printable ASCII for messages, escaping while copying.
 */
#include "platform/shown_word.hpp"

#include <cstdio>

namespace platform {

std::string shownWord(const std::string& word, std::size_t limit)
{
    std::string out;
    for (std::size_t i = 0; i < word.size() && i < limit; ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        if (c < 0x20 || c >= 0x7f) {
            // Holds the backslash, x, two digits and terminator exactly.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    // The limit counts input bytes: 32 escaped ones print as 128 characters.
    if (word.size() > limit)
        out += "...";
    return out;
}

std::string shownPath(const std::filesystem::path& path) { return shownWord(path.string(), kShownPath); }

}  // namespace platform
