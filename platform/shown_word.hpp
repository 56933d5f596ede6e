#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

// What a player typed (an option, a path, a script's word) as a message may show it: cut to a few dozen
// characters (or to limit), with control characters and bytes beyond ASCII escaped, so that nothing typed
// reaches the terminal raw.
inline constexpr std::size_t kShownWord = 32;
std::string shownWord(const std::string& word, std::size_t limit = kShownWord);

// A path as a message may show it (a script, the asset folder, a file in it, the screenshot): escaped like a
// word, cut only past what two terminal lines hold, so that a folder the game found stays whole.
inline constexpr std::size_t kShownPath = 160;
std::string shownPath(const std::filesystem::path& path);

}  // namespace platform
