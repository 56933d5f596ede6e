#include "platform/sdl/png_codec.hpp"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/sdl/sdl_handles.hpp"

namespace sdlfront {

namespace {

// What libpng said when it gave up. Its error handler keeps the message here and jumps back into
// underLibpng, which gives false.
struct Failure {
    char message[200] = "unknown error";
};

[[noreturn]] void onError(png_structp png, png_const_charp message)
{
    auto* failure = static_cast<Failure*>(png_get_error_ptr(png));
    std::snprintf(failure->message, sizeof failure->message, "%s", message);
    png_longjmp(png, 1);
}

// A warning (a doubtful ancillary chunk) leaves the picture usable; the player is not told.
void onWarning(png_structp, png_const_charp) {}

// Runs steps with libpng's error handling: false when libpng gave up on the way. The jump back skips the
// frames of steps and of libpng, so steps keeps everything that needs freeing outside itself, in the
// caller's state, and holds no object with a destructor.
template <typename Steps>
bool underLibpng(png_structp png, const Steps& steps)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    steps();
    return true;
}

struct Decoding {
    Decoding(const unsigned char* from, std::size_t n) : bytes(from), size(n) {}
    Decoding(const Decoding&) = delete;
    Decoding& operator=(const Decoding&) = delete;
    const unsigned char* bytes;
    std::size_t size;
    std::size_t at = 0;
    Failure failure;
    png_structp png = nullptr;
    png_infop info = nullptr;
    SDL_Surface* surface = nullptr;  // the caller's once the decoding has finished
    ~Decoding()
    {
        png_destroy_read_struct(&png, &info, nullptr);
        SDL_FreeSurface(surface);
    }
};

void readBytes(png_structp png, png_bytep out, png_size_t n)
{
    auto& d = *static_cast<Decoding*>(png_get_io_ptr(png));
    if (n > d.size - d.at)
        png_error(png, "the file ends early");
    std::memcpy(out, d.bytes + d.at, n);
    d.at += n;
}

struct Encoding {
    explicit Encoding(std::string& into) : out(into) {}
    Encoding(const Encoding&) = delete;
    Encoding& operator=(const Encoding&) = delete;
    std::string& out;
    Failure failure;
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~Encoding() { png_destroy_write_struct(&png, &info); }
};

void writeBytes(png_structp png, png_bytep data, png_size_t n)
{
    auto& e = *static_cast<Encoding*>(png_get_io_ptr(png));
    bool grown = true;
    try {
        e.out.append(reinterpret_cast<const char*>(data), n);
    } catch (...) {
        grown = false;
    }
    if (!grown)
        png_error(png, "out of memory");
}

void flushNothing(png_structp) {}

std::uint32_t bigEndian(const unsigned char* p)
{
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Every chunk after the signature, up to IEND, lies within the file and has its CRC. libpng checks a chunk's
// CRC only after reading it through: image data damaged in place reaches zlib first and is named by how it
// fails to inflate, and a file cut short by where libpng ran out. This says either as such.
bool wholeChunks(const unsigned char* bytes, std::size_t size, std::string& why)
{
    for (std::size_t at = 8;;) {
        if (size - at < 12 || bigEndian(bytes + at) > size - at - 12) {
            why = "is cut short";
            return false;
        }
        const std::size_t length = bigEndian(bytes + at);
        const unsigned char* type = bytes + at + 4;
        if (crc32_z(0, type, 4 + length) != bigEndian(type + 4 + length)) {
            why = "is damaged (a chunk's CRC does not match)";
            return false;
        }
        if (std::memcmp(type, "IEND", 4) == 0)
            return true;
        at += 12 + length;
    }
}

}  // namespace

SDL_Surface* decodePng(const unsigned char* bytes, std::size_t size, std::string& why)
{
    // libpng checks the rest (IHDR first and its fields, the image data, the chunks' order); the game's bound on a
    // picture's size, which it does not know, follows the header before any pixel is decoded.
    if (size < 8 || png_sig_cmp(bytes, 0, 8) != 0) {
        why = "is not a PNG picture";
        return nullptr;
    }
    if (!wholeChunks(bytes, size, why))
        return nullptr;
    Decoding d(bytes, size);
    d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d.failure, onError, onWarning);
    d.info = d.png ? png_create_info_struct(d.png) : nullptr;
    if (!d.info) {
        why = "cannot be decoded (out of memory)";
        return nullptr;
    }
    png_set_read_fn(d.png, &d, readBytes);
    // libpng's own limit (a million pixels a side) is left above the game's, so that the bound below says it.
    png_set_user_limits(d.png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_uint_32 w = 0, h = 0;
    bool decoded = underLibpng(d.png, [&d, &w, &h] {
        png_read_info(d.png, d.info);
        w = png_get_image_width(d.png, d.info);
        h = png_get_image_height(d.png, d.info);
    });
    if (decoded && (w > kMaxPictureSide || h > kMaxPictureSide || std::uint64_t{w} * h > kMaxPicturePixels)) {
        why = "is too large (" + std::to_string(w) + "x" + std::to_string(h) + ")";
        return nullptr;
    }
    decoded = decoded && underLibpng(d.png, [&d, w, h] {
                  png_set_expand(d.png);  // a palette to RGB, grey below 8 bits to 8, a tRNS chunk to alpha
                  png_set_strip_16(d.png);
                  png_set_gray_to_rgb(d.png);
                  png_set_add_alpha(d.png, 0xFF, PNG_FILLER_AFTER);  // opaque where the file has no alpha
                  const int passes = png_set_interlace_handling(d.png);
                  png_read_update_info(d.png, d.info);
                  if (png_get_rowbytes(d.png, d.info) != std::size_t(w) * 4)
                      png_error(d.png, "the pixels do not widen to four bytes");
                  // The size is bounded: it fits an int, and its pixels in memory.
                  d.surface = SDL_CreateRGBSurfaceWithFormat(0, int(w), int(h), 32, SDL_PIXELFORMAT_RGBA32);
                  if (!d.surface)
                      png_error(d.png, SDL_GetError());
                  auto* pixels = static_cast<png_bytep>(d.surface->pixels);
                  // An interlaced picture comes in passes, each filling in more of the same rows.
                  for (int pass = 0; pass < passes; ++pass)
                      for (png_uint_32 y = 0; y < h; ++y)
                          png_read_row(d.png, pixels + std::size_t(y) * d.surface->pitch, nullptr);
                  png_read_end(d.png, nullptr);
              });
    if (!decoded) {
        why = std::string("cannot be decoded (") + d.failure.message + ")";
        return nullptr;
    }
    return std::exchange(d.surface, nullptr);
}

bool encodePng(SDL_Surface* picture, std::string& png, std::string& why)
{
    // Rows of B, G, R and a byte that is not written, in memory order: the frame as it is read back
    // (ARGB8888 on a little-endian machine) needs no conversion.
    SurfacePtr converted;
    if (picture->format->format != SDL_PIXELFORMAT_BGRA32) {
        converted.reset(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_BGRA32, 0));
        if (!converted) {
            why = std::string("cannot make the picture (") + SDL_GetError() + ")";
            return false;
        }
        picture = converted.get();
    }
    png.clear();
    Encoding e(png);
    e.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &e.failure, onError, onWarning);
    e.info = e.png ? png_create_info_struct(e.png) : nullptr;
    if (!e.info) {
        why = "cannot make the picture (out of memory)";
        return false;
    }
    png_set_write_fn(e.png, &e, writeBytes, flushNothing);
    const bool encoded = underLibpng(e.png, [&e, picture] {
        png_set_IHDR(e.png, e.info, static_cast<png_uint_32>(picture->w), static_cast<png_uint_32>(picture->h), 8,
                     PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(e.png, e.info);
        png_set_bgr(e.png);
        png_set_filler(e.png, 0, PNG_FILLER_AFTER);
        const auto* pixels = static_cast<const unsigned char*>(picture->pixels);
        for (int y = 0; y < picture->h; ++y)
            png_write_row(e.png, pixels + std::size_t(y) * picture->pitch);
        png_write_end(e.png, nullptr);
    });
    if (!encoded) {
        png.clear();
        why = std::string("cannot make the picture (") + e.failure.message + ")";
        return false;
    }
    return true;
}

}  // namespace sdlfront
