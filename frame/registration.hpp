#pragma once
// The frame's registration, one function per file that owns the kinds.

#include "engine/runtime.hpp"

namespace frame::detail {

void addFrameSprites(engine::SpriteTable& sprites);
void addStartUpKinds(engine::KindRegistry& kinds);       // controller
void addServiceStartKinds(engine::KindRegistry& kinds);  // anlytics, facebookinit
void addDialogKinds(engine::KindRegistry& kinds);        // obj_message1 .. obj_message9
void addDialogButtonKinds(engine::KindRegistry& kinds);  // obj_buttonpegs, obj_button1, obj_button2
void addScrollKinds(engine::KindRegistry& kinds);        // obj_scroll, obj_scroll1

}  // namespace frame::detail
