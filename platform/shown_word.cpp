#include "platform/shown_word.hpp"

#include <cstdio>

namespace platform {

std::string shownWord(const std::string& word)
{
    constexpr std::size_t kShown = 32;
    std::string out;
    for (std::size_t i = 0; i < word.size() && i < kShown; ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        if (c < 0x20 || c >= 0x7f) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (word.size() > kShown)
        out += "...";
    return out;
}

}  // namespace platform
