/*
 * Prints warnings without repeats, by a set of keys that both forms share.
 */
#include "platform/sdl/asset_cache.hpp"

#include <ostream>

namespace sdlfront {

void WarnOnce::say(const std::string& what, const std::string& name, const std::string& why)
{
    // The reason is not in the key: a second one for the same name stays silent.
    if (said_.insert(what + ":" + name).second)
        out_ << "animal-sudoku: " << what << " " << name << " " << why << "\n";
}

void WarnOnce::say(const std::string& text)
{
    if (said_.insert(text).second)
        out_ << "animal-sudoku: " << text << "\n";
}

}  // namespace sdlfront
