#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>

namespace sdlfront {

// A PNG held in memory, checked whole first (checkPng), decoded to 32-bit pixels in the byte order R, G, B, A
// (SDL_PIXELFORMAT_RGBA32), whatever the file's colour type: a palette or grey expanded, 16-bit channels cut to
// their high byte, interlacing undone, a tRNS chunk made alpha and a picture without alpha made opaque. No
// gamma or colour conversion is applied: the bytes are the file's. Null with the reason in why, a phrase that
// follows the file's name ("is cut short", "cannot be decoded (...)").
SDL_Surface* decodePng(const unsigned char* bytes, std::size_t size, std::string& why);

// An opaque picture encoded as an 8-bit RGB PNG into png (its alpha is not written). False with the reason in
// why ("cannot make the picture (...)").
bool encodePng(SDL_Surface* picture, std::string& png, std::string& why);

}  // namespace sdlfront
