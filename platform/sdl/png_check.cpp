/*
 * Walks a PNG in memory chunk by chunk without decompressing anything. After the signature, a
 * cursor moves from chunk to chunk, and each chunk is shown to lie inside the buffer before pngCrc
 * reads it. The first failed test ends the walk with a phrase in why; success comes only at an
 * IEND that follows image data.
 */
#include "platform/sdl/png_check.hpp"

#include <array>
#include <cstring>

namespace sdlfront {

namespace {

std::uint32_t bigEndian(const unsigned char* p)
{
    // Each byte is widened before its shift: promoted to int, 0x89 << 24 would not fit.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

// Polynomial 0xEDB88320, reflected, as zlib has it.
std::uint32_t pngCrc(const unsigned char* p, std::size_t n)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i)
        c = table[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

bool checkPng(const unsigned char* bytes, std::size_t size, std::string& why)
{
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < sizeof kSignature || std::memcmp(bytes, kSignature, sizeof kSignature) != 0) {
        why = "is not a PNG picture";
        return false;
    }
    bool imageData = false;
    for (std::size_t at = sizeof kSignature, index = 0;; ++index) {
        // The cursor never passes size, so this cannot wrap. Twelve bytes are the length, type and
        // CRC of an empty chunk.
        if (size - at < 12) {
            why = "is cut short";
            return false;
        }
        const std::uint32_t length = bigEndian(bytes + at);
        const unsigned char* type = bytes + at + 4;
        // Subtracting avoids an overflowing sum: in 40 bytes, a chunk at 8 may hold 20.
        if (length > size - at - 12) {
            why = "is cut short";
            return false;
        }
        if (pngCrc(type, 4 + std::size_t{length}) != bigEndian(type + 4 + length)) {
            why = "is damaged (a chunk's CRC does not match)";
            return false;
        }
        const unsigned char* data = type + 4;
        if (index == 0) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) {
                why = "is damaged (no IHDR first)";
                return false;
            }
            // Both limits matter: 16384x16384 passes by its sides but has 268435456 pixels, over
            // the 16777216 allowed.
            const std::uint32_t w = bigEndian(data), h = bigEndian(data + 4);
            if (w == 0 || h == 0 || w > kMaxPictureSide || h > kMaxPictureSide ||
                std::uint64_t{w} * h > kMaxPicturePixels) {
                why = "is too large (" + std::to_string(w) + "x" + std::to_string(h) + ")";
                return false;
            }
        }
        if (std::memcmp(type, "IDAT", 4) == 0)
            imageData = true;
        if (std::memcmp(type, "IEND", 4) == 0) {
            if (!imageData) {
                why = "is damaged (no image data)";
                return false;
            }
            return true;
        }
        at += 12 + std::size_t{length};
    }
}

}  // namespace sdlfront
