#include "platform/sdl/renderer.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <cmath>
#include <ostream>

#include "platform/sdl/asset_file.hpp"
#include "platform/sdl/text_layout.hpp"

namespace sdlfront {

namespace {

constexpr double kLineSpacing = 1.25;  // line skip in em

// Lays one rendered line into a text block of the same colour. Lines may overlap (a descender
// reaches into the next line's box), so coverage is merged, not copied over.
void mergeCoverage(SDL_Surface* line, SDL_Surface* block, int atX, int atY)
{
    SDL_Surface* src = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!src)
        return;
    SDL_LockSurface(src);
    SDL_LockSurface(block);
    for (int y = 0; y < src->h; ++y) {
        const int by = atY + y;
        if (by < 0 || by >= block->h)
            continue;
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(block->pixels) + by * block->pitch);
        for (int x = 0; x < src->w; ++x) {
            const int bx = atX + x;
            if (bx < 0 || bx >= block->w)
                continue;
            const Uint32 a = from[x] >> 24;
            if (a > (to[bx] >> 24))
                to[bx] = (to[bx] & 0x00FFFFFFu) | (a << 24);
        }
    }
    SDL_UnlockSurface(block);
    SDL_UnlockSurface(src);
    SDL_FreeSurface(src);
}


constexpr int kDefaultFontSize = 20;
constexpr int kPlaceholderFontSize = 13;  // the smallest size whose underscores are not cut
constexpr std::uint64_t kTextKeepFrames = 90;  // a text unused this long is dropped from the cache
const std::string kPlaceholderFace = "\x01placeholder";  // the face of placeholder labels; no game font

SDL_Color bgr(int colour)
{
    return SDL_Color{static_cast<Uint8>(colour & 0xFF), static_cast<Uint8>((colour >> 8) & 0xFF),
                     static_cast<Uint8>((colour >> 16) & 0xFF), 255};
}

// Room pixels to window pixels, for sizes.
double unitScale(const engine::View& view, const Letterbox& box)
{
    return (view.w > 0 ? view.portW / view.w : 1) * box.scale;
}

}  // namespace

std::vector<std::filesystem::path> Renderer::fallbackFaces()
{
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/andika/Andika-Regular.ttf",
            "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
            "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"};
}

Renderer::Renderer(SDL_Renderer* renderer, const Manifest& manifest, const engine::SpriteTable& sprites,
                   std::ostream& warn)
    : renderer_(renderer), manifest_(manifest), sprites_(sprites), warn_(warn)
{
    ttf_ = TTF_Init() == 0;
    if (!ttf_)
        warn_ << "animal-sudoku: no text rendering (" << TTF_GetError() << ")\n";
    IMG_Init(IMG_INIT_PNG);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

Renderer::~Renderer()
{
    for (auto& [k, t] : texts_)
        if (t.texture)
            SDL_DestroyTexture(t.texture);
    for (auto& [k, p] : pictures_)
        if (p.texture)
            SDL_DestroyTexture(p.texture);
    for (auto& [k, f] : fontFiles_)
        if (f)
            TTF_CloseFont(f);
    IMG_Quit();
    if (ttf_)
        TTF_Quit();
}

void Renderer::warnOnce(const std::string& what, const std::string& name, const std::string& why)
{
    if (warned_.insert(what + ":" + name).second)
        warn_ << "animal-sudoku: " << what << " " << name << " " << why << "\n";
}

static std::string fontKey(const std::filesystem::path& file, int size)
{
    return file.string() + "@" + std::to_string(size);
}

TTF_Font* Renderer::openFont(const std::filesystem::path& file, int size, std::string& why)
{
    SDL_RWops* rw = openAsset(file, why);
    if (!rw)
        return nullptr;
    TTF_Font* font = TTF_OpenFontRW(rw, 1, size);  // the font owns the stream and its bytes
    if (!font)
        why = std::string("cannot be loaded (") + TTF_GetError() + ")";
    return font;
}

void Renderer::Preload::release()
{
    for (auto& [name, loaded] : pictures)
        if (loaded.surface)
            SDL_FreeSurface(loaded.surface);
    for (auto& [key, font] : fonts)
        if (font)
            TTF_CloseFont(font);
    pictures.clear();
    fonts.clear();
}

Renderer::Preload Renderer::preload(const Manifest& manifest, const std::vector<std::string>& names, unsigned threads)
{
    std::vector<std::string> todo;
    for (const auto& n : names)
        if (manifest.sprites.count(n) && std::find(todo.begin(), todo.end(), n) == todo.end())
            todo.push_back(n);
    std::vector<Loaded> surfaces(todo.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < todo.size();)
            surfaces[i].surface = loadPicture(manifest.sprites.at(todo[i]).file, surfaces[i].why);
    };
    std::vector<std::thread> pool;
    const unsigned n = std::max(1u, std::min<unsigned>(threads, static_cast<unsigned>(todo.size())));
    for (unsigned t = 1; t < n; ++t)
        pool.emplace_back([&] {
            work();
            SDL_TLSCleanup();  // an error SDL noted on this thread would outlive it otherwise
        });

    // Fonts on this thread only: SDL_ttf is not for concurrent use.
    Preload out;
    static const char* kCommon = "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789:.,!?'-()";
    for (const auto& [name, font] : manifest.fonts) {
        const std::string key = fontKey(font.file, font.size);
        if (out.fonts.count(key))
            continue;
        TTF_Font* f = openFont(font.file, font.size, out.fontErrors[key]);
        if (f) {
            if (SDL_Surface* warm = TTF_RenderUTF8_Blended(f, kCommon, SDL_Color{0, 0, 0, 255}))
                SDL_FreeSurface(warm);
        }
        out.fonts.emplace(key, f);
    }

    work();
    for (auto& t : pool)
        t.join();
    for (std::size_t i = 0; i < todo.size(); ++i)
        out.pictures.emplace(todo[i], surfaces[i]);
    return out;
}

void Renderer::adopt(Preload&& preload)
{
    for (auto& [name, loaded] : preload.pictures) {
        if (!pictures_.count(name))
            makePicture(name, loaded);
        if (loaded.surface)
            SDL_FreeSurface(loaded.surface);
    }
    preload.pictures.clear();
    for (auto& [key, font] : preload.fonts) {
        if (!fontFiles_.emplace(key, font).second && font)
            TTF_CloseFont(font);
        else if (!font)
            fontErrors_[key] = preload.fontErrors[key];
    }
    preload.fonts.clear();
    preload.fontErrors.clear();
}

const Renderer::Picture& Renderer::picture(const std::string& name)
{
    auto found = pictures_.find(name);
    if (found != pictures_.end())
        return found->second;
    auto asset = manifest_.sprites.find(name);
    Loaded loaded;
    if (asset != manifest_.sprites.end())
        loaded.surface = loadPicture(asset->second.file, loaded.why);
    const Picture& p = makePicture(name, loaded);
    if (loaded.surface)
        SDL_FreeSurface(loaded.surface);
    return p;
}

const Renderer::Picture& Renderer::makePicture(const std::string& name, const Loaded& loaded)
{
    SDL_Surface* surface = loaded.surface;
    Picture p;
    const engine::SpriteInfo* info = sprites_.find(name);
    if (info) {
        p.frames = std::max(1, info->frames);
        p.width = info->width;
        p.height = info->height;
        p.xorigin = info->xorigin;
        p.yorigin = info->yorigin;
    }
    auto asset = manifest_.sprites.find(name);
    if (asset == manifest_.sprites.end()) {
        if (!manifest_.unread && !manifest_.refused.count(name))
            warnOnce("picture", name, "is not in the asset manifest; drawing a placeholder");
    } else {
        const SpriteAsset& a = asset->second;
        p.frames = a.frames;
        if (a.width > 0 && a.height > 0) {
            p.width = a.width;
            p.height = a.height;
        }
        p.xorigin = a.xorigin;
        p.yorigin = a.yorigin;
        p.texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
        if (!p.texture) {
            warnOnce("picture", name,
                     surface ? "cannot be made a texture (" + std::string(SDL_GetError()) + "); drawing a placeholder"
                             : "cannot be used: " + a.file.string() + " " + loaded.why + "; drawing a placeholder");
        } else {
            SDL_QueryTexture(p.texture, nullptr, nullptr, &p.texW, &p.texH);
            SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
            if (p.width <= 0 || p.height <= 0) {
                p.width = p.texW / p.frames;
                p.height = p.texH;
            }
            if (p.texW < p.width * p.frames || p.texH < p.height)
                warnOnce("picture", name, "is smaller than its frames; frames are cut");
        }
    }
    if (p.width <= 0 || p.height <= 0) {
        p.width = 32;
        p.height = 32;
    }
    return pictures_.emplace(name, p).first->second;
}

TTF_Font* Renderer::openFallback(int size)
{
    for (const auto& path : fallbackFaces()) {
        const std::string key = fontKey(path, size);
        if (auto it = fontFiles_.find(key); it != fontFiles_.end()) {
            if (it->second)
                return it->second;
            continue;
        }
        std::string why;
        TTF_Font* f = openFont(path, size, why);
        fontFiles_.emplace(key, f);
        if (f)
            return f;
    }
    return nullptr;
}

const Renderer::Face& Renderer::face(const std::string& name)
{
    auto found = faces_.find(name);
    if (found != faces_.end())
        return found->second;
    Face f;
    f.size = kDefaultFontSize;
    auto asset = manifest_.fonts.find(name);
    if (asset != manifest_.fonts.end()) {
        f.size = asset->second.size;
        if (ttf_) {
            const std::string key = fontKey(asset->second.file, f.size);
            auto open = fontFiles_.find(key);
            if (open == fontFiles_.end())
                open = fontFiles_.emplace(key, openFont(asset->second.file, f.size, fontErrors_[key])).first;
            f.font = open->second;
            if (!f.font)
                warnOnce("font", name, "cannot be used: " + asset->second.file.string() + " " + fontErrors_[key] +
                                           "; using a default face");
        }
    } else if (!name.empty() && name != kPlaceholderFace && !manifest_.unread && !manifest_.refused.count(name)) {
        warnOnce("font", name, "is not in the asset manifest; using a default face");
    }
    if (!f.font && ttf_)
        f.font = openFallback(name == kPlaceholderFace ? kPlaceholderFontSize : f.size);
    if (!f.font && warned_.insert("noface").second)
        warn_ << "animal-sudoku: no font face found; texts show as boxes\n";
    return faces_.emplace(name, f).first->second;
}

Renderer::Text& Renderer::text(const engine::TextCommand& c)
{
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
        case engine::HAlign::Left: return 0;
        case engine::HAlign::Centre: return (t.w - w) / 2;
        case engine::HAlign::Right: return t.w - w;
        }
        return 0;
    };
    if (!f.font) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (widths[i] > 0)
                t.boxes.push_back(SDL_Rect{lineX(widths[i]), static_cast<int>(i) * lineSkip + 2, widths[i], lineSkip - 4});
    } else if (t.w > 0 && t.h > 0) {
        t.texH = t.h + std::max(0, TTF_FontHeight(f.font) - lineSkip);
        SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, t.w, t.texH, 32, SDL_PIXELFORMAT_ARGB8888);
        if (block) {
            const SDL_Color colour = bgr(c.colour);
            SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, colour.r, colour.g, colour.b, 0));
            for (std::size_t i = 0; i < lines.size(); ++i) {
                if (lines[i].empty())
                    continue;
                SDL_Surface* line = TTF_RenderUTF8_Blended(f.font, lines[i].c_str(), colour);
                if (!line)
                    continue;
                mergeCoverage(line, block, lineX(line->w), static_cast<int>(i) * lineSkip);
                SDL_FreeSurface(line);
            }
            t.texture = SDL_CreateTextureFromSurface(renderer_, block);
            if (t.texture)
                SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(block);
        }
    }
    return texts_.emplace(std::move(key), std::move(t)).first->second;
}

void Renderer::drawPlaceholder(const std::string& name, const Picture& p, const engine::SpriteCommand& c,
                               const engine::View& view, const Letterbox& box)
{
    const engine::Point a = roomToWindow(view, box, c.x - p.xorigin * c.xscale, c.y - p.yorigin * c.yscale);
    const engine::Point b = roomToWindow(view, box, c.x + (p.width - p.xorigin) * c.xscale,
                                         c.y + (p.height - p.yorigin) * c.yscale);
    const SDL_FRect r{static_cast<float>(std::min(a.x, b.x)), static_cast<float>(std::min(a.y, b.y)),
                      static_cast<float>(std::fabs(b.x - a.x)), static_cast<float>(std::fabs(b.y - a.y))};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 255, 0, 255, 60);
    SDL_RenderFillRectF(renderer_, &r);
    SDL_SetRenderDrawColor(renderer_, 255, 0, 255, 255);
    SDL_RenderDrawRectF(renderer_, &r);
    engine::TextCommand label;
    label.text = name;
    label.font = kPlaceholderFace;
    label.colour = 0xFF00FF;
    Text& t = text(label);
    if (t.texture) {
        const float w = std::min(static_cast<float>(t.w), std::max(r.w - 4, 0.0f));
        SDL_Rect src{0, 0, static_cast<int>(w), t.texH};
        SDL_FRect dst{r.x + 2, r.y + 2, w, static_cast<float>(t.texH)};
        SDL_RenderCopyF(renderer_, t.texture, &src, &dst);
    }
}

void Renderer::drawSprite(const engine::SpriteCommand& c, const engine::View& view, const Letterbox& box)
{
    const Picture& p = picture(c.sprite);
    if (!p.texture) {
        drawPlaceholder(c.sprite, p, c, view, box);
        return;
    }
    if (c.xscale == 0 || c.yscale == 0)
        return;
    const int frame = ((c.frame % p.frames) + p.frames) % p.frames;
    SDL_Rect src{frame * p.width, 0, p.width, p.height};
    src.w = std::min(src.w, p.texW - src.x);
    src.h = std::min(src.h, p.texH);
    if (src.w <= 0 || src.h <= 0)
        return;
    // Scaled about the origin: the frame's corners go to x + (corner - origin) * scale.
    const engine::Point a = roomToWindow(view, box, c.x - p.xorigin * c.xscale, c.y - p.yorigin * c.yscale);
    const engine::Point b = roomToWindow(view, box, c.x + (src.w - p.xorigin) * c.xscale,
                                         c.y + (src.h - p.yorigin) * c.yscale);
    const SDL_FRect dst{static_cast<float>(std::min(a.x, b.x)), static_cast<float>(std::min(a.y, b.y)),
                        static_cast<float>(std::fabs(b.x - a.x)), static_cast<float>(std::fabs(b.y - a.y))};
    int flip = SDL_FLIP_NONE;
    if (c.xscale < 0)
        flip |= SDL_FLIP_HORIZONTAL;
    if (c.yscale < 0)
        flip |= SDL_FLIP_VERTICAL;
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, p.texture, &src, &dst);
    else
        SDL_RenderCopyExF(renderer_, p.texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void Renderer::drawText(const engine::TextCommand& c, const engine::View& view, const Letterbox& box)
{
    if (c.text.empty() || c.scale == 0)
        return;
    Text& t = text(c);
    const double s = std::fabs(c.scale);
    double left = c.x, top = c.y;
    if (c.halign == engine::HAlign::Centre)
        left -= t.w * s / 2;
    else if (c.halign == engine::HAlign::Right)
        left -= t.w * s;
    if (c.valign == engine::VAlign::Middle)
        top -= t.h * s / 2;
    else if (c.valign == engine::VAlign::Bottom)
        top -= t.h * s;
    const engine::Point at = roomToWindow(view, box, left, top);
    const double k = unitScale(view, box) * s;
    if (t.texture) {
        const SDL_FRect dst{static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(t.w * k),
                            static_cast<float>(t.texH * k)};
        SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
        return;
    }
    const SDL_Color col = bgr(c.colour);
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, 255);
    for (const SDL_Rect& r : t.boxes) {
        const SDL_FRect f{static_cast<float>(at.x + r.x * k), static_cast<float>(at.y + r.y * k),
                          static_cast<float>(r.w * k), static_cast<float>(r.h * k)};
        SDL_RenderDrawRectF(renderer_, &f);
    }
}

void Renderer::draw(const engine::DisplayList& list, const engine::View& view)
{
    ++frame_;
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (!view.visible || outW <= 0 || outH <= 0)
        return;
    const Letterbox box = fitPort(view, outW, outH);
    const SDL_Rect clip{static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)),
                        static_cast<int>(std::lround(box.w)), static_cast<int>(std::lround(box.h))};
    SDL_RenderSetClipRect(renderer_, &clip);
    for (const engine::DrawCommand& command : list) {
        if (const auto* s = std::get_if<engine::SpriteCommand>(&command))
            drawSprite(*s, view, box);
        else
            drawText(std::get<engine::TextCommand>(command), view, box);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (frame_ % 30 == 0) {
        std::erase_if(texts_, [&](auto& entry) {
            if (frame_ - entry.second.lastUsed <= kTextKeepFrames)
                return false;
            if (entry.second.texture)
                SDL_DestroyTexture(entry.second.texture);
            return true;
        });
    }
}

}  // namespace sdlfront
