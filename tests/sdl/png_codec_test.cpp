// The game's PNG codec: every colour type, depth and interlacing decodes to the RGBA bytes the renderer makes
// its textures of, damaged files are refused with a reason, the screenshot's encoding reads back as it was,
// and every picture of the game decodes as SDL_image decodes it.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sdl/png_codec.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace {

namespace fs = std::filesystem;
using sdlfront::SurfacePtr;

// Interlaced, (0, 0) comes in pass 1, (2, 0) in pass 4, (1, 0) in pass 6 and the second row in
// pass 7; the other passes are empty.
constexpr int kW = 3, kH = 2;  // small, yet interlaced it fills four of its seven passes

// A picture written with libpng: samples in the file's own units, one a channel, row by row.
struct Fixture {
    int colourType;
    int depth;
    // Must hold 6 samples for each channel: 6 for grey or palette, 12 for grey and alpha, 18 for
    // RGB, 24 for RGBA. A 16-bit sample is given as one number.
    std::vector<unsigned> samples;
    bool interlaced = false;
    std::vector<png_color> palette = {};
    std::vector<unsigned> trns = {};  // a palette's alphas, or the one transparent grey or colour
};

// libpng's write callback. It is called many times for one picture, so it appends; the string is
// the one handed to png_set_write_fn.
void appendBytes(png_structp png, png_bytep data, png_size_t n)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), n);
}

// Gives the whole file as bytes in memory. The fixture must be one libpng accepts; damage is done
// later, to the bytes returned.
std::string write(const Fixture& f)
{
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, appendBytes, nullptr);
    png_set_IHDR(png, info, kW, kH, f.depth, f.colourType, f.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!f.palette.empty())
        png_set_PLTE(png, info, f.palette.data(), static_cast<int>(f.palette.size()));
    std::vector<png_byte> alphas(f.trns.begin(), f.trns.end());
    // For a palette, tRNS is a list of alphas, one an entry from the first on. For the other types
    // it is a single colour, built below.
    if (f.colourType == PNG_COLOR_TYPE_PALETTE && !f.trns.empty())
        png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    if (f.colourType != PNG_COLOR_TYPE_PALETTE && !f.trns.empty()) {
        png_color_16 colour{};
        // libpng reads gray for a grey picture and the three colours for RGB, so one value can
        // serve both. Green and blue are filled in when three are given.
        colour.gray = colour.red = static_cast<png_uint_16>(f.trns[0]);
        if (f.trns.size() == 3) {
            colour.green = static_cast<png_uint_16>(f.trns[1]);
            colour.blue = static_cast<png_uint_16>(f.trns[2]);
        }
        png_set_tRNS(png, info, nullptr, 1, &colour);
    }
    png_write_info(png, info);
    // Below 8 bits several samples share a byte in the file. The rows built below hold one a byte,
    // and libpng packs them.
    if (f.depth < 8)
        png_set_packing(png);  // one sample a byte in the rows given
    // 7 for an interlaced picture and 1 otherwise. Every pass is given all the rows, and libpng
    // picks the pixels that belong to it.
    const int passes = png_set_interlace_handling(png);
    std::vector<png_byte> rows;
    for (unsigned s : f.samples) {
        // PNG stores 16-bit samples with the high byte first: 0x12FF becomes 12 FF.
        if (f.depth == 16)
            rows.push_back(static_cast<png_byte>(s >> 8));
        rows.push_back(static_cast<png_byte>(s));
    }
    // Follows from the sample count, whatever the type: 16-bit RGB has 18 samples, 36 bytes, so 18
    // a row.
    const std::size_t rowBytes = rows.size() / kH;
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < kH; ++y)
            png_write_row(png, rows.data() + y * rowBytes);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::string bigEndian(std::uint32_t v)
{
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// The inverse of the overload above. The cast matters where char is signed: a byte such as 0xFF
// would otherwise become -1 and set all the higher bits.
std::size_t bigEndian(const std::string& b)
{
    std::size_t v = 0;
    for (char c : b)
        v = v << 8 | static_cast<unsigned char>(c);
    return v;
}

// Takes ownership of the surface. A refused picture gives null, with the reason in why.
SurfacePtr decode(const std::string& png, std::string& why)
{
    return SurfacePtr(sdlfront::decodePng(reinterpret_cast<const unsigned char*>(png.data()), png.size(), why));
}

// A surface's pixels as 0xRRGGBBAA, read from its bytes in memory order.
std::vector<std::uint32_t> rgbaOf(const SDL_Surface* s)
{
    std::vector<std::uint32_t> out;
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch and not by 4 * w, since a surface may have padding after each
        // row.
        const auto* row = static_cast<const unsigned char*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            const unsigned char* p = row + 4 * x;
            // Needs four bytes a pixel. Building the number from single bytes gives the same
            // result on machines of either byte order, and widening them first keeps the shift by
            // 24 out of the sign bit.
            out.push_back(std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3]);
        }
    }
    return out;
}

TEST(PngCodec, EveryColourTypeDecodesToRgbaBytes)
{
    using Pixels = std::vector<std::uint32_t>;
    const std::vector<png_color> palette = {{255, 0, 0}, {0, 128, 0}, {0, 0, 255}, {10, 20, 30}};
    // The colours of samples 0, 1, 2, 3, 0, 2, which the palette cases share; entry 3, {10, 20,
    // 30}, is 0A141E.
    const Pixels fromPalette = {0xFF0000FF, 0x008000FF, 0x0000FFFF, 0x0A141EFF, 0xFF0000FF, 0x0000FFFF};
    // The fourth pixel has alpha 0 but keeps its colour, D0E0F0: a decoder that clears transparent
    // pixels fails here.
    const Pixels rgba = {0x10203040, 0x50607080, 0x90A0B0C0, 0xD0E0F000, 0x000000FF, 0xFFFFFFFF};
    struct Case {
        const char* what;
        Fixture file;
        // One 0xRRGGBBAA number a pixel, row by row, as rgbaOf gives them.
        Pixels want;
    };
    // Grey below 8 bits is stretched to the full range: by 255 for 1 bit, 85 for 2 and 17 for 4,
    // so a 4-bit 5 becomes 0x55. A 16-bit sample is cut to its high byte, not rounded: 0x12FF
    // gives 0x12, where rounding would give 0x13. A transparent colour gets alpha 0 and keeps its
    // colour values. Palette entries past the end of a shorter tRNS are opaque: with {0, 128},
    // entries 2 and 3 have alpha FF.
    const Case cases[] = {
        {"grey, 8 bits",
         {PNG_COLOR_TYPE_GRAY, 8, {0, 51, 102, 153, 204, 255}},
         {0x000000FF, 0x333333FF, 0x666666FF, 0x999999FF, 0xCCCCCCFF, 0xFFFFFFFF}},
        {"grey, 1 bit",
         {PNG_COLOR_TYPE_GRAY, 1, {0, 1, 1, 0, 1, 0}},
         {0x000000FF, 0xFFFFFFFF, 0xFFFFFFFF, 0x000000FF, 0xFFFFFFFF, 0x000000FF}},
        {"grey, 4 bits",
         {PNG_COLOR_TYPE_GRAY, 4, {0, 1, 5, 10, 14, 15}},
         {0x000000FF, 0x111111FF, 0x555555FF, 0xAAAAAAFF, 0xEEEEEEFF, 0xFFFFFFFF}},
        {"grey, 16 bits: the high byte",
         {PNG_COLOR_TYPE_GRAY, 16, {0x0000, 0x12FF, 0x8000, 0x80FF, 0xFF00, 0xFFFF}},
         {0x000000FF, 0x121212FF, 0x808080FF, 0x808080FF, 0xFFFFFFFF, 0xFFFFFFFF}},
        {"grey with a transparent grey",
         {PNG_COLOR_TYPE_GRAY, 8, {0, 51, 102, 51, 204, 255}, false, {}, {51}},
         {0x000000FF, 0x33333300, 0x666666FF, 0x33333300, 0xCCCCCCFF, 0xFFFFFFFF}},
        {"grey and alpha, 8 bits",
         {PNG_COLOR_TYPE_GRAY_ALPHA, 8, {0, 0, 51, 64, 102, 128, 153, 192, 204, 255, 255, 1}},
         {0x00000000, 0x33333340, 0x66666680, 0x999999C0, 0xCCCCCCFF, 0xFFFFFF01}},
        {"grey and alpha, 16 bits",
         {PNG_COLOR_TYPE_GRAY_ALPHA,
          16,
          {0x0000, 0xFFFF, 0x12FF, 0x34FF, 0x5601, 0x7801, 0x9A00, 0xBC00, 0xDEAD, 0xBEEF, 0xFFFF, 0x0000}},
         {0x000000FF, 0x12121234, 0x56565678, 0x9A9A9ABC, 0xDEDEDEBE, 0xFFFFFF00}},
        {"RGB, 8 bits",
         {PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 40, 50, 60, 255, 0, 0, 0, 255, 0, 0, 0, 255, 254, 253, 252}},
         {0x010203FF, 0x28323CFF, 0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFEFDFCFF}},
        {"RGB, 16 bits",
         {PNG_COLOR_TYPE_RGB,
          16,
          {0x0102, 0x0304, 0x0506, 0xFFFF, 0x0000, 0x8080, 0x12FF, 0x34FF, 0x56FF, 0, 0, 0, 0xFF00, 0xFF00, 0xFF00,
           0xA0A0, 0xB0B0, 0xC0C0}},
         {0x010305FF, 0xFF0080FF, 0x123456FF, 0x000000FF, 0xFFFFFFFF, 0xA0B0C0FF}},
        {"RGB with a transparent colour",
         {PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 40, 50, 60, 1, 2, 3, 1, 2, 4, 0, 0, 0, 255, 255, 255}, false, {}, {1, 2, 3}},
         {0x01020300, 0x28323CFF, 0x01020300, 0x010204FF, 0x000000FF, 0xFFFFFFFF}},
        {"RGBA, 8 bits",
         {PNG_COLOR_TYPE_RGB_ALPHA, 8, {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80, 0x90, 0xA0, 0xB0, 0xC0,
                                        0xD0, 0xE0, 0xF0, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
         rgba},
        {"RGBA, 16 bits",
         {PNG_COLOR_TYPE_RGB_ALPHA, 16, {0x10FF, 0x20FF, 0x30FF, 0x40FF, 0x5000, 0x6000, 0x7000, 0x8000,
                                         0x9012, 0xA034, 0xB056, 0xC078, 0xD0D0, 0xE0E0, 0xF0F0, 0x00FF,
                                         0x0000, 0x0000, 0x0000, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFF00}},
         rgba},
        {"palette, 8 bits, no tRNS", {PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 2, 3, 0, 2}, false, palette}, fromPalette},
        {"palette, 2 bits, a tRNS shorter than the palette",
         {PNG_COLOR_TYPE_PALETTE, 2, {0, 1, 2, 3, 0, 2}, false, palette, {0, 128}},
         {0xFF000000, 0x00800080, 0x0000FFFF, 0x0A141EFF, 0xFF000000, 0x0000FFFF}},
        {"palette, one transparent entry (a colour key to SDL_image)",
         {PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 2, 3, 0, 2}, false, palette, {255, 255, 0}},
         {0xFF0000FF, 0x008000FF, 0x0000FF00, 0x0A141EFF, 0xFF0000FF, 0x0000FF00}},
        {"RGBA, interlaced",
         {PNG_COLOR_TYPE_RGB_ALPHA,
          8,
          {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80, 0x90, 0xA0, 0xB0, 0xC0,
           0xD0, 0xE0, 0xF0, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
          true},
         rgba},
        {"grey, 2 bits, interlaced",
         {PNG_COLOR_TYPE_GRAY, 2, {0, 1, 2, 3, 2, 1}, true},
         {0x000000FF, 0x555555FF, 0xAAAAAAFF, 0xFFFFFFFF, 0xAAAAAAFF, 0x555555FF}},
        {"palette, 8 bits, interlaced", {PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 2, 3, 0, 2}, true, palette}, fromPalette},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        const SurfacePtr s = decode(write(c.file), why);
        ASSERT_NE(s, nullptr) << why;
        // RGBA32 names the order of the bytes in memory, which rgbaOf relies on; SDL maps it to a
        // different packed format on each byte order.
        EXPECT_EQ(s->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
        EXPECT_EQ(s->w, kW);
        EXPECT_EQ(s->h, kH);
        EXPECT_EQ(rgbaOf(s.get()), c.want);
    }
}

TEST(PngCodec, DamagedFilesAreRefusedWithAReason)
{
    // An RGBA picture with all 24 samples set to 7, the starting point of the damaged ones.
    const std::string good = write({PNG_COLOR_TYPE_RGB_ALPHA, 8, std::vector<unsigned>(kW * kH * 4, 7)});
    // A chunk's data changed and its CRC made to match again, so that only libpng can find the fault.
    const auto rewrite = [&](std::size_t chunk, const std::function<void(std::string&)>& change) {
        // chunk is where the length field starts, so the type is at chunk + 4 and the data at
        // chunk + 8.
        const std::size_t length = bigEndian(good.substr(chunk, 4));
        std::string data = good.substr(chunk + 8, length);
        change(data);
        // The CRC covers the type and the data, but not the length.
        const std::string typed = good.substr(chunk + 4, 4) + data;
        const auto crc = static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
        // The length is written anew from the changed data, so a change may also shorten it and
        // the chunks after it still line up. The tail starts after the old chunk, 12 + length
        // bytes on.
        return good.substr(0, chunk) + bigEndian(static_cast<std::uint32_t>(data.size())) + typed + bigEndian(crc) +
               good.substr(chunk + 12 + length);
    };
    // IHDR follows the 8-byte signature. The search finds the chunk's type, and its length field
    // starts 4 bytes before that.
    const std::size_t ihdr = 8, idat = good.find("IDAT") - 4;
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    };
    // Cutting one byte takes the end of the last chunk's CRC. The CRC case changes the third data
    // byte of IDAT and leaves the stored CRC alone. In IHDR, width and height fill bytes 0 to 7
    // and the bit depth is byte 8. Dropping 25 bytes from IHDR's start, 12 + 13, removes that
    // chunk whole, so the file goes from its signature straight to the next chunk.
    const Case cases[] = {
        {"empty", "", "is not a PNG picture"},
        {"another format", "GIF89a" + good.substr(6), "is not a PNG picture"},
        {"cut in half", good.substr(0, good.size() / 2), "is cut short"},
        {"cut before its end", good.substr(0, good.size() - 1), "is cut short"},
        {"a CRC that does not match", good.substr(0, idat + 10) + '\x55' + good.substr(idat + 11), "CRC"},
        {"a bit depth of 3", rewrite(ihdr, [](std::string& d) { d[8] = 3; }), "cannot be decoded (Invalid IHDR"},
        {"image data that is not deflated", rewrite(idat, [](std::string& d) { d.assign(d.size(), '\x11'); }),
         "cannot be decoded ("},
        {"image data cut short", rewrite(idat, [](std::string& d) { d.resize(d.size() / 2); }), "cannot be decoded ("},
        {"a header claiming 30000x30000",
         rewrite(ihdr, [](std::string& d) { d.replace(0, 8, bigEndian(30000) + bigEndian(30000)); }),
         "is too large (30000x30000)"},
        {"no header first", good.substr(0, ihdr) + good.substr(ihdr + 25), "cannot be decoded ("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        EXPECT_EQ(decode(c.bytes, why), nullptr);
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
        // A refusal must carry a real reason, not a fallback text.
        EXPECT_EQ(why.find("unknown error"), std::string::npos) << why;
    }
}

// The screenshot's frame (ARGB8888, its read-back alpha anything) and a picture in another format are written
// as opaque RGB and read back to the same colours.
TEST(PngCodec, EncodedPicturesReadBackOpaque)
{
    for (const Uint32 format : {Uint32{SDL_PIXELFORMAT_ARGB8888}, Uint32{SDL_PIXELFORMAT_RGB24}}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        // An odd width on purpose of the row length: in RGB24 a row is 37 * 3 = 111 bytes, which
        // SDL pads to 112, so an encoder that ignores the pitch would shift every row after the
        // first.
        const int w = 37, h = 5;
        SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
        ASSERT_NE(frame, nullptr) << SDL_GetError();
        std::vector<std::uint32_t> want;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The largest values are 36 * 7 = 252 and 4 * 50 = 200, so nothing wraps, and
                // neighbouring pixels differ.
                const Uint8 r = static_cast<Uint8>(x * 7), g = static_cast<Uint8>(y * 50),
                            b = static_cast<Uint8>(x ^ y);
                const SDL_Rect at{x, y, 1, 1};
                // The alpha runs from 0 to 36 where the format has one. The expected pixels are
                // opaque all the same, so an alpha carried into the file would show.
                SDL_FillRect(frame.get(), &at, SDL_MapRGBA(frame->format, r, g, b, static_cast<Uint8>(x)));
                want.push_back(std::uint32_t{r} << 24 | std::uint32_t{g} << 16 | std::uint32_t{b} << 8 | 0xFF);
            }
        std::string png, why;
        ASSERT_TRUE(sdlfront::encodePng(frame.get(), png, why)) << why;
        // Byte 25 is 8 of signature, 8 of length and type, 8 of width and height and 1 of bit
        // depth.
        EXPECT_EQ(png[25], PNG_COLOR_TYPE_RGB) << "the colour type in IHDR";
        const SurfacePtr back = decode(png, why);
        ASSERT_NE(back, nullptr) << why;
        EXPECT_EQ(rgbaOf(back.get()), want);
    }
    // SDL makes a surface of width 0, but PNG allows no such picture, so the encoder has to refuse
    // it.
    SurfacePtr none(SDL_CreateRGBSurfaceWithFormat(0, 0, 4, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_NE(none, nullptr) << SDL_GetError();
    std::string png, why;
    EXPECT_FALSE(sdlfront::encodePng(none.get(), png, why));
    EXPECT_EQ(why.rfind("cannot make the picture (", 0), 0u) << why;
    // After a failure the output is still empty, with no half-written picture in it.
    EXPECT_EQ(png, "");
}

// Every picture of the game gives the renderer what SDL_image's decoding, made RGBA, gave it.
TEST(PngCodec, GamePicturesDecodeAsSdlImageDecodesThem)
{
    int pictures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(ANIMAL_SUDOKU_ASSET_DIR)) {
        if (entry.path().extension() != ".png")
            continue;
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        std::string why;
        const SurfacePtr ours = decode(bytes, why);
        ASSERT_NE(ours, nullptr) << why;
        const SurfacePtr theirs(IMG_Load(entry.path().c_str()));
        ASSERT_NE(theirs, nullptr) << IMG_GetError();
        // SDL_image may return a palette or RGB surface, depending on the file. Both sides must be
        // RGBA32 before their bytes can be compared, and the conversion turns a colour key into
        // alpha 0.
        const SurfacePtr rgba(SDL_ConvertSurfaceFormat(theirs.get(), SDL_PIXELFORMAT_RGBA32, 0));
        ASSERT_NE(rgba, nullptr) << SDL_GetError();
        const std::vector<std::uint32_t> a = rgbaOf(ours.get()), b = rgbaOf(rgba.get());
        // The sizes come first: mismatch walks b as far as a reaches, so b must not be shorter.
        ASSERT_EQ(ours->w, rgba->w);
        ASSERT_EQ(ours->h, rgba->h);
        const auto differs = std::mismatch(a.begin(), a.end(), b.begin()).first;
        // GoogleTest evaluates the message only on failure, so differs is not dereferenced when it
        // is the end. The index counts row by row: its remainder by the width is x, its quotient
        // y.
        ASSERT_TRUE(differs == a.end()) << "pixel " << (differs - a.begin()) << ": " << std::hex << *differs
                                        << " against " << b[differs - a.begin()];
        ++pictures;
    }
    // Without this, a folder with no pictures in it would pass.
    EXPECT_GT(pictures, 100);
}

}  // namespace
