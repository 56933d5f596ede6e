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

// A file under a folder that may have been typed (--asset-dir): the folder shown as a word, the file's own
// name escaped but kept whole (up to a file name's longest), so that the message still says which file.
std::string shownPath(const std::filesystem::path& file);

}  // namespace platform
