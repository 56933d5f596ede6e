#pragma once

#include <string>

namespace platform {

// What a player typed (an option, a path, a script's word) as a message may show it: cut to a few dozen
// characters, with control characters and bytes beyond ASCII escaped, so that nothing typed reaches the
// terminal raw.
std::string shownWord(const std::string& word);

}  // namespace platform
