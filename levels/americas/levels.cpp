// The American and Greenland levels. Each level is one block in this list, in the form of levelkit::asianDesert().
#include "levelkit/level_definition.hpp"
#include "levels/groups.hpp"

namespace levels {

using namespace levelkit;

std::vector<LevelDefinition> americas()
{
    return {};
}

}  // namespace levels
