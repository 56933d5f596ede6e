#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/string_map.hpp"

namespace engine {

// What the game logic knows of a picture: its frame size, origin and frame count.
// Shapes for presses and the outside-room test come from here, so the game runs the same
// with or without the picture files.
struct SpriteInfo {
    int width = 0;
    int height = 0;
    int xorigin = 0;
    int yorigin = 0;
    int frames = 1;
};

class SpriteTable {
public:
    void add(std::string name, SpriteInfo info) { sprites_.insert_or_assign(std::move(name), info); }
    const SpriteInfo* find(std::string_view name) const;
    const StringMap<SpriteInfo>& all() const { return sprites_; }

private:
    StringMap<SpriteInfo> sprites_;
};

}  // namespace engine
