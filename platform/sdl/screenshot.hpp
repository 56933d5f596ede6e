#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

namespace sdlfront {

// Writes a surface as a PNG file. SDL_image reports success even when its writes failed, so it encodes
// into memory only; the bytes are then written as the whole file (platform::writeWholeFile): a regular
// file is replaced in one piece, every write checked, and a failure leaves no partial picture. False with
// the reason in why.
bool savePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& why);

}  // namespace sdlfront
