/*
 * Looks up a sprite's shape by name, giving null for unknown names.
 */
#include "engine/sprite.hpp"

namespace engine {

const SpriteInfo* SpriteTable::find(std::string_view name) const
{
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace engine
