#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace sdlfront {

// Pictures larger than this are refused before decoding: 16384 pixels a side and 64 MiB of pixels
// (four bytes each) in all. The game's largest picture, the world map, is 2560x1440.
inline constexpr std::uint32_t kMaxPictureSide = 16384;
inline constexpr std::uint64_t kMaxPicturePixels = (64u << 20) / 4;

// Checks that bytes hold a whole PNG before a decoder sees them: the signature, every chunk within the
// file and with a matching CRC, IHDR first with a width and height in bounds, image data, and IEND.
// A truncated or damaged file can make the system's decoder spin; this one only reads. Returns false
// with the reason in why.
bool checkPng(const unsigned char* bytes, std::size_t size, std::string& why);

// The CRC-32 that closes every PNG chunk, over its type and data.
std::uint32_t pngCrc(const unsigned char* bytes, std::size_t size);

}  // namespace sdlfront
