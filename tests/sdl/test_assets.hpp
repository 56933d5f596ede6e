#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

#include "engine/runtime.hpp"

namespace sdltest {

// Writes a small asset folder: a manifest, plain-colour strip pictures, a short WAV sound, a WAV "music" and
// a font taken from the system (when one is installed).
//   bg_test     1024x576 beige
//   spr_empty   64x64, 1 frame, white with a grey border
//   spr_gecko   64x64, 5 frames: green, red, yellow, teal, grey
//   spr_centre  40x20, 1 frame, blue, origin (20, 10)
//   snd_beep (0.5 s), snd_long (5 s), snd_music (music)
//   fnt_names   a system face at 22, copied into fonts/
void writeAssets(const std::filesystem::path& dir);

// A miniature level in rm_test (1024x576, background bg_test):
//   obj_cell at (192,192) and (256,192): spr_empty; a press turns it into obj_gecko (spr_gecko, frame 0);
//   obj_timer draws "time: 0:0:1" in red (255) with fnt_names at (256, 64);
//   obj_ghost at (600, 400) draws spr_nothing, a picture the manifest does not have (40x30 in the game's table).
engine::GameContent miniLevel();

// The colour of a pixel of a surface, as r, g, b.
struct Rgb {
    int r, g, b;
};
Rgb pixel(SDL_Surface* surface, int x, int y);

}  // namespace sdltest
