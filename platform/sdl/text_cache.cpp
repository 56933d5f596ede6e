/*
 * Turns text commands into textures once and hands the same result back while the text stays in
 * use. TextCache::get looks a command up by key; on a miss it picks a font through face, has the
 * text broken into lines, measures them and merges the rendered lines into one block, or records
 * boxes when there is no font. FontFiles owns the open fonts and file bytes beneath it, and the
 * Face entries hold bare pointers into it. The frame counter stamps a text at each use, and sweep
 * judges its age by that stamp.
 */
#include "platform/sdl/text_cache.hpp"

#include <algorithm>
#include <cmath>

#include "platform/sdl/asset_file.hpp"
#include "platform/sdl/text_layout.hpp"
#include "platform/shown_word.hpp"

namespace sdlfront {

namespace {

// An upper bound only: size 20 allows 25 pixels, so a face asking for 32 gets 25 and one asking
// for 23 keeps 23.
constexpr double kLineSpacing = 1.25;  // line skip in em
constexpr int kDefaultFontSize = 20;
constexpr int kPlaceholderFontSize = 13;       // the smallest size whose underscores are not cut
constexpr std::uint64_t kTextKeepFrames = 90;  // a text unused this long is dropped from the cache

// Lays one rendered line into a text block of the same colour. Lines may overlap (a descender
// reaches into the next line's box), so coverage is merged, not copied over. The alpha is the top byte
// of both the line (ARGB) and the block (ABGR).
void mergeCoverage(SDL_Surface* line, SDL_Surface* block, int atX, int atY)
{
    // The copy gives the pixels a known layout, which the shift by 24 below relies on. If it
    // fails, the block just lacks this line.
    SurfacePtr src(SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!src)
        return;
    SDL_LockSurface(src.get());
    SDL_LockSurface(block);
    for (int y = 0; y < src->h; ++y) {
        const int by = atY + y;
        if (by < 0 || by >= block->h)
            continue;
        // Pitch counts bytes and may include padding, so the row is found on byte pointers before
        // the cast to pixels.
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(block->pixels) + by * block->pitch);
        for (int x = 0; x < src->w; ++x) {
            const int bx = atX + x;
            if (bx < 0 || bx >= block->w)
                continue;
            const Uint32 a = from[x] >> 24;
            // The stronger alpha wins: 0x40 over 0xC0 leaves 0xC0, and a transparent pixel never
            // wipes a descender already there. Only alpha is written, so the block must hold the
            // text's colour beforehand.
            if (a > (to[bx] >> 24))
                to[bx] = (to[bx] & 0x00FFFFFFu) | (a << 24);
        }
    }
    SDL_UnlockSurface(block);
    SDL_UnlockSurface(src.get());
}

}  // namespace

// Red sits in the low byte: 0x336699 gives r 0x99, g 0x66, b 0x33, fully opaque.
SDL_Color bgrColour(int colour)
{
    return SDL_Color{static_cast<Uint8>(colour & 0xFF), static_cast<Uint8>((colour >> 8) & 0xFF),
                     static_cast<Uint8>((colour >> 16) & 0xFF), 255};
}

// Failures are remembered like successes, so a bad file costs one attempt per size and repeats its
// reason until clear().
TTF_Font* FontFiles::open(const std::filesystem::path& file, int size, std::string& why)
{
    const std::string key = file.string() + "@" + std::to_string(size);
    if (auto found = faces_.find(key); found != faces_.end()) {
        why = found->second.why;
        return found->second.font.get();
    }
    Opened opened;
    auto bytes = files_.find(file.string());
    if (bytes == files_.end()) {
        std::string read, error;
        std::shared_ptr<const std::string> shared;
        if (readAssetFile(file, read, error))
            shared = std::make_shared<const std::string>(std::move(read));
        // An unreadable file is entered as null, which stops other sizes from reading it again;
        // they take the reason from fileErrors_.
        bytes = files_.emplace(file.string(), std::move(shared)).first;
        fileErrors_[file.string()] = error;
    }
    if (!bytes->second) {
        opened.why = fileErrors_[file.string()];
    } else if (SDL_RWops* rw = openAssetBytes(bytes->second, opened.why)) {
        opened.font.reset(TTF_OpenFontRW(rw, 1, size));  // the face owns the stream, which shares the bytes
        if (!opened.font)
            opened.why = std::string("cannot be loaded (") + TTF_GetError() + ")";
    }
    why = opened.why;
    return faces_.emplace(key, std::move(opened)).first->second.font.get();
}

void FontFiles::merge(FontFiles&& other)
{
    // Map merge moves the nodes themselves, so font pointers already given out stay valid. On a
    // shared key this object's entry stays, even a failed one, and the other's is closed by the
    // clear below.
    faces_.merge(other.faces_);
    files_.merge(other.files_);
    fileErrors_.merge(other.fileErrors_);
    other.clear();
}

void FontFiles::clear()
{
    faces_.clear();
    files_.clear();
    fileErrors_.clear();
}

std::vector<std::filesystem::path> TextCache::fallbackFaces()
{
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/andika/Andika-Regular.ttf",
            "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
            "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"};
}

TextCache::TextCache(SDL_Renderer* renderer, const Manifest& manifest, WarnOnce& warn, bool ttf)
    : renderer_(renderer), warn_(warn), ttf_(ttf), faces_(manifest.fonts, manifest, warn, "font")
{
}

TextCache::~TextCache() { clear(); }

void TextCache::clear()
{
    // The faces point into fonts_, so they go before the fonts are closed. References returned by
    // get or face end here.
    texts_.clear();
    faces_.clear();
    fonts_.clear();
}

TTF_Font* TextCache::openFallback(int size)
{
    for (const auto& path : fallbackFaces()) {
        std::string why;
        if (TTF_Font* f = fonts_.open(path, size, why))
            return f;
    }
    return nullptr;
}

// The first callback builds a face the manifest lists, the second one for a name it lacks. Either
// may leave the font null, which the settling step then handles.
const TextCache::Face& TextCache::face(const std::string& name)
{
    Face& f = faces_.get(
        name,
        [&](const FontAsset& asset, std::string& why) {
            Face listed{nullptr, asset.size};
            if (ttf_) {
                listed.font = fonts_.open(asset.file, asset.size, why);
                if (!listed.font)
                    why = "cannot be used: " + platform::shownPath(asset.file) + " " + why + "; using a default face";
            }
            return listed;
        },
        [&](std::string& why) {
            if (!name.empty() && name != kPlaceholderFace)
                why = "is not in the asset manifest; using a default face";
            return Face{nullptr, kDefaultFontSize};
        });
    // Runs once per name, as the entry is changed in place. The fallback opens at the listed size,
    // so the text keeps its scale.
    if (!f.settled) {
        f.settled = true;
        if (!f.font && ttf_)
            f.font = openFallback(name == kPlaceholderFace ? kPlaceholderFontSize : f.size);
        if (!f.font)
            warn_.say("no font face found; texts show as boxes");
    }
    return f;
}

const TextCache::Text& TextCache::get(const engine::TextCommand& c)
{
    // The separator keeps neighbouring fields apart: font "a" with text "bc" must not share a key
    // with "ab" and "c".
    std::string key;
    key.reserve(c.font.size() + c.text.size() + 24);
    key.append(c.font).append(1, '\x1f').append(c.text).append(1, '\x1f').append(std::to_string(c.colour));
    key.append(1, '\x1f').append(std::to_string(c.wrapWidth));
    auto found = texts_.find(key);
    if (found != texts_.end()) {
        found->second.lastUsed = frame_;
        return found->second;
    }

    const Face& f = face(c.font);
    Text t;
    t.lastUsed = frame_;
    // Without a font each byte counts as half an em, so 10 bytes at size 20 measure 100 pixels.
    MeasureFn measure = [&](std::string_view s) -> double {
        if (!f.font)
            return 0.5 * f.size * static_cast<double>(s.size());
        int w = 0, h = 0;
        TTF_SizeUTF8(f.font, std::string(s).c_str(), &w, &h);
        return w;
    };
    const std::vector<std::string> lines = layoutLines(c.text, c.wrapWidth, measure);
    // The default line spacing: 1.25 em, or the face's own line skip where that is tighter. (Faces
    // made for young readers, like Andika, reserve 1.6 em for stacked accents our texts never use.)
    const int lineSkip =
        f.font ? std::max(1, std::min(TTF_FontLineSkip(f.font), static_cast<int>(std::lround(kLineSpacing * f.size))))
               : f.size;
    std::vector<int> widths;
    for (const auto& line : lines)
        widths.push_back(static_cast<int>(std::ceil(measure(line))));
    t.w = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    t.h = lineSkip * static_cast<int>(lines.size());
    auto lineX = [&](int w) {
        switch (c.halign) {
        case engine::HAlign::Left:
            return 0;
        case engine::HAlign::Centre:
            return (t.w - w) / 2;
        case engine::HAlign::Right:
            return t.w - w;
        }
        return 0;
    };
    if (!f.font) {
        // Boxes are inset two pixels above and below: at size 20 the second line's box starts at y
        // 22 and is 16 high. Empty lines get none but keep their height.
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (widths[i] > 0)
                t.boxes.push_back(
                    SDL_Rect{lineX(widths[i]), static_cast<int>(i) * lineSkip + 2, widths[i], lineSkip - 4});
    } else if (t.w > 0 && t.h > 0) {
        // Room for the last line's full height: two lines at skip 25 in a face 30 high give h 50
        // but texH 55.
        t.texH = t.h + std::max(0, TTF_FontHeight(f.font) - lineSkip);
        // In the pictures' byte order (see decodePng): one drawing pipeline for texts and pictures.
        SurfacePtr block(SDL_CreateRGBSurfaceWithFormat(0, t.w, t.texH, 32, SDL_PIXELFORMAT_ABGR8888));
        if (block) {
            const SDL_Color colour = bgrColour(c.colour);
            // Colour everywhere at zero alpha, since mergeCoverage fills in only the alpha.
            SDL_FillRect(block.get(), nullptr, SDL_MapRGBA(block->format, colour.r, colour.g, colour.b, 0));
            for (std::size_t i = 0; i < lines.size(); ++i) {
                if (lines[i].empty())
                    continue;
                SurfacePtr line(TTF_RenderUTF8_Blended(f.font, lines[i].c_str(), colour));
                if (line)
                    mergeCoverage(line.get(), block.get(), lineX(line->w), static_cast<int>(i) * lineSkip);
            }
            t.texture.reset(SDL_CreateTextureFromSurface(renderer_, block.get()));
            if (t.texture)
                SDL_SetTextureBlendMode(t.texture.get(), SDL_BLENDMODE_BLEND);
        }
    }
    // Map references survive later insertions, so the result holds until sweep or clear drops it.
    return texts_.emplace(std::move(key), std::move(t)).first->second;
}

void TextCache::sweep()
{
    // At frame 1200 a text last used at 1110 stays (age 90) and one from 1109 goes. With a check
    // every 30 frames, a text may reach age 120 before it is dropped.
    if (frame_ % 30 == 0)
        std::erase_if(texts_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > kTextKeepFrames; });
}

}  // namespace sdlfront
