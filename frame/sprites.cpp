#include "frame/registration.hpp"

namespace frame::detail {

// Geometry of the pictures: the dialogs' presses and placement rely on it.
void addFrameSprites(engine::SpriteTable& sprites)
{
    sprites.add("spr_msg_big", {680, 420, 340, 210, 1});
    sprites.add("spr_msg_wide", {680, 200, 340, 100, 1});
    sprites.add("spr_msg_small", {400, 200, 200, 100, 1});
    sprites.add("spr_msg_side", {320, 220, 160, 110, 1});
    sprites.add("spr_btn_ok", {120, 48, 60, 24, 1});
    sprites.add("spr_btn_yes", {120, 48, 60, 24, 1});
    sprites.add("spr_btn_no", {120, 48, 60, 24, 1});
    sprites.add("spr_ppatch", {150, 150, 0, 0, 1});
    sprites.add("bg_worldmap", {2560, 1440, 0, 0, 1});
    // The rules, how-to-play and extra rooms show no level texts: their landscapes have no text panels.
    // Like the levels' they run on past the room's right edge, under views as wide as 2.39:1.
    sprites.add("bg_grassland_plain", {1376, 576, 0, 0, 1});
    sprites.add("bg_tundra_plain", {1376, 576, 0, 0, 1});
}

}  // namespace frame::detail
