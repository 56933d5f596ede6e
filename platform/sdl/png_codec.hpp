#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace sdlfront {

// Pictures larger than this are refused before their pixels are decoded: 16384 pixels a side and 64 MiB of
// pixels (four bytes each) in all. The game's largest picture, the world map, is 2560x1440.
inline constexpr std::uint32_t kMaxPictureSide = 16384;
inline constexpr std::uint64_t kMaxPicturePixels = (64u << 20) / 4;

// A PNG held in memory, decoded to 32-bit pixels in the byte order R, G, B, A
// (SDL_PIXELFORMAT_RGBA32), whatever the file's colour type: a palette or grey expanded, 16-bit channels cut to
// their high byte, interlacing undone, a tRNS chunk made alpha and a picture without alpha made opaque. No
// gamma or colour conversion is applied: the bytes are the file's. Null with the reason in why, a phrase that
// follows the file's name ("is not a PNG picture", "is cut short", "is too large (WxH)", "cannot be decoded
// (...)" with libpng's own words for a damaged chunk, a bad CRC, a missing header or image data).
SDL_Surface* decodePng(const unsigned char* bytes, std::size_t size, std::string& why);

// An opaque picture encoded as an 8-bit RGB PNG into png (its alpha is not written). False with the reason in
// why ("cannot make the picture (...)").
bool encodePng(SDL_Surface* picture, std::string& png, std::string& why);

}  // namespace sdlfront
