/*
 * Turns a display list into SDL draw calls, clearing the output and then painting each command in
 * list order inside the clipped port. Pictures come from a cache that fills on first use or
 * through adopt, and a single-frame preloaded picture stays a surface in pending until a draw
 * needs its texture. Such a draw may upload only the visible part and note the name in partial_;
 * presented() then uploads the whole, so it has to follow each presented frame. A picture with
 * neither texture nor pending surface is drawn as a placeholder.
 */
#include "platform/sdl/renderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/shown_word.hpp"

namespace sdlfront {

namespace {

// Room pixels to window pixels, for sizes.
double unitScale(const engine::View& view, const Letterbox& box)
{
    // A port 1280 wide showing a view 640 wide, in a box of scale 1.5, gives 3 window pixels for a
    // room pixel. A view without width counts as 1 to 1, which avoids the division by zero.
    return (view.w > 0 ? view.portW / view.w : 1) * box.scale;
}

// A picture without a size of its own is drawn (as a placeholder) 32 pixels square.
template <typename Picture>
Picture withBox(Picture p)
{
    if (p.width <= 0 || p.height <= 0) {
        p.width = 32;
        p.height = 32;
    }
    return p;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, const Manifest& manifest, const engine::SpriteTable& sprites,
                   std::ostream& warn)
    : renderer_(renderer),
      sprites_(sprites),
      warn_(warn),
      ttf_(TTF_Init() == 0),
      pictures_(manifest.sprites, manifest, warn_, "picture"),
      texts_(renderer, manifest, warn_, ttf_)
{
    // SDL_ttf counts its initialisations, so a successful one here is matched by the TTF_Quit in
    // the destructor, whoever else has started the library.
    if (!ttf_)
        warn << "animal-sudoku: no text rendering (" << TTF_GetError() << ")\n";
    // SDL reads this hint when a texture is created, so it has to be set before pictures are made
    // textures.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

Renderer::~Renderer()
{
    // Textures and faces go before SDL_ttf does.
    pictures_.clear();
    // Left to the members' own destructors, this would happen after the body, and so after
    // TTF_Quit.
    texts_.clear();
    if (ttf_)
        TTF_Quit();
}

void Renderer::adopt(Preload&& preload)
{
    // Called for the cache entry it makes, not for the result. Strips of several frames become
    // textures right here; only single-frame pictures are deferred.
    for (auto& [name, loaded] : preload.pictures)
        picture(name, &loaded);
    preload.pictures.clear();
    texts_.adopt(std::move(preload.fonts));
}

// A name the sprite table lacks keeps Picture's defaults, one frame of 32 by 32 with its origin at
// 0,0.
Renderer::Picture Renderer::shape(const std::string& name) const
{
    Picture p;
    if (const engine::SpriteInfo* info = sprites_.find(name)) {
        p.frames = std::max(1, info->frames);
        p.width = info->width;
        p.height = info->height;
        p.xorigin = info->xorigin;
        p.yorigin = info->yorigin;
    }
    return p;
}

Renderer::Picture& Renderer::picture(const std::string& name, LoadedPicture* loaded)
{
    return pictures_.get(
        name,
        [&](const SpriteAsset& asset, std::string& why) {
            // The surface is moved out of the caller's entry, so a preloaded picture can be used
            // once. Without one, the file is decoded here, on the drawing thread.
            if (loaded)
                return makePicture(name, asset, std::move(*loaded), true, why);
            return makePicture(name, asset, loadForTexture(asset.file), false, why);
        },
        [&](std::string& why) {
            why = "is not in the asset manifest; drawing a placeholder";
            return withBox(shape(name));
        });
}

// Frames and origin come from the asset; its size replaces the sprite table's only when both sides
// are positive. On failure why is filled and the result has no texture, which makes drawSprite
// choose the placeholder.
Renderer::Picture Renderer::makePicture(const std::string& name, const SpriteAsset& a, LoadedPicture loaded, bool defer,
                                        std::string& why)
{
    Picture p = shape(name);
    p.frames = a.frames;
    if (a.width > 0 && a.height > 0) {
        p.width = a.width;
        p.height = a.height;
    }
    p.xorigin = a.xorigin;
    p.yorigin = a.yorigin;
    SDL_Surface* surface = loaded.surface.get();
    // A single picture can be made a texture in part (see drawSprite): every picture is decoded to four bytes a
    // pixel (see decodePng).
    if (defer && surface && p.frames == 1) {
        // surface stays valid after the move, since only its owner changes. A failure to make the
        // texture now shows up later, in makeTexture.
        p.texW = surface->w;
        p.texH = surface->h;
        p.pending = std::move(loaded.surface);
    } else {
        if (surface)
            p.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface));
        if (!p.texture) {
            why = surface
                      ? "cannot be made a texture (" + std::string(SDL_GetError()) + "); drawing a placeholder"
                      : "cannot be used: " + platform::shownPath(a.file) + " " + loaded.why + "; drawing a placeholder";
            return withBox(std::move(p));
        }
        SDL_QueryTexture(p.texture.get(), nullptr, nullptr, &p.texW, &p.texH);
        SDL_SetTextureBlendMode(p.texture.get(), SDL_BLENDMODE_BLEND);
    }
    // For a pending picture this is just a starting value: no texture exists yet, and drawSprite
    // tests for one before it relies on held.
    p.held = SDL_Rect{0, 0, p.texW, p.texH};
    // Without a size from asset or table the picture is split evenly: 256 by 64 with 4 frames
    // gives frames of 64 by 64.
    if (p.width <= 0 || p.height <= 0) {
        p.width = p.texW / p.frames;
        p.height = p.texH;
    }
    // Four frames of 64 need 256 columns; in a picture of 250 the last frame is drawn 58 wide,
    // trimmed in drawSprite.
    if (p.texW < p.width * p.frames || p.texH < p.height)
        why = "is smaller than its frames; frames are cut";
    return withBox(std::move(p));
}

void Renderer::drawPlaceholder(const std::string& name, const Picture& p, const engine::SpriteCommand& c,
                               const engine::View& view, const Letterbox& box)
{
    // A negative scale swaps the corners, hence min and fabs below. With x 100, width 32, origin
    // 16 and xscale -1, they lie at 116 and 84, giving a box from 84 to 116 in the room.
    const engine::Point a = roomToWindow(view, box, c.x - p.xorigin * c.xscale, c.y - p.yorigin * c.yscale);
    const engine::Point b =
        roomToWindow(view, box, c.x + (p.width - p.xorigin) * c.xscale, c.y + (p.height - p.yorigin) * c.yscale);
    const SDL_FRect r{static_cast<float>(std::min(a.x, b.x)), static_cast<float>(std::min(a.y, b.y)),
                      static_cast<float>(std::fabs(b.x - a.x)), static_cast<float>(std::fabs(b.y - a.y))};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 255, 0, 255, 60);
    SDL_RenderFillRectF(renderer_, &r);
    SDL_SetRenderDrawColor(renderer_, 255, 0, 255, 255);
    SDL_RenderDrawRectF(renderer_, &r);
    engine::TextCommand label;
    label.text = name;
    label.font = TextCache::kPlaceholderFace;
    label.colour = 0xFF00FF;
    const TextCache::Text& t = texts_.get(label);
    if (t.texture) {
        // The label is cut, not squeezed, to leave 2 pixels free at either side; a box narrower
        // than 4 leaves it no width.
        const float w = std::min(static_cast<float>(t.w), std::max(r.w - 4, 0.0f));
        SDL_Rect src{0, 0, static_cast<int>(w), t.texH};
        SDL_FRect dst{r.x + 2, r.y + 2, w, static_cast<float>(t.texH)};
        SDL_RenderCopyF(renderer_, t.texture.get(), &src, &dst);
    }
}

// Uploads just the needed area when the draw is pixel for pixel and that area is smaller than the
// picture; otherwise uploads everything and drops the surface. Callers must pass a picture whose
// pending is set.
bool Renderer::makeTexture(const std::string& name, Picture& p, const SDL_Rect& need, bool oneToOne)
{
    const SDL_Rect whole{0, 0, p.texW, p.texH};
    SDL_Rect part = whole;
    if (oneToOne && SDL_IntersectRect(&need, &whole, &part) && (part.w < whole.w || part.h < whole.h)) {
        const SDL_Surface* s = p.pending.get();
        // Four bytes a pixel: with a pitch of 10240, a part at column 100, row 20 starts 20 *
        // 10240 + 400 = 205200 bytes in.
        auto* at = static_cast<Uint8*>(s->pixels) + part.y * s->pitch + part.x * 4;
        // This surface borrows the pixels without copying them, and keeps the full pitch so that
        // each row steps over the columns left out. pending must therefore outlive it.
        SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(at, part.w, part.h, 32, s->pitch, s->format->format));
        p.texture.reset(view ? SDL_CreateTextureFromSurface(renderer_, view.get()) : nullptr);
        if (p.texture)
            partial_.push_back(name);
    } else {
        // SDL_IntersectRect may have written to part in the condition, so it is set back before
        // held takes it.
        part = whole;
        p.texture.reset(SDL_CreateTextureFromSurface(renderer_, p.pending.get()));
        p.pending.reset();
    }
    if (!p.texture) {
        warn_.say("picture", name,
                  "cannot be made a texture (" + std::string(SDL_GetError()) + "); drawing a placeholder");
        // With texture and pending both null, later draws go straight to the placeholder and do
        // not try again.
        p.pending.reset();
        return false;
    }
    SDL_SetTextureBlendMode(p.texture.get(), SDL_BLENDMODE_BLEND);
    p.held = part;
    return true;
}

void Renderer::presented()
{
    for (const std::string& name : partial_) {
        Picture& p = picture(name);
        // A name can be listed twice, or a later draw of the same frame may have made the whole
        // already; pending is null then. Passing false for oneToOne also keeps makeTexture from
        // adding to partial_ during this loop.
        if (p.pending)
            makeTexture(name, p, {}, false);
    }
    partial_.clear();
}

void Renderer::drawSprite(const engine::SpriteCommand& c, const engine::View& view, const Letterbox& box)
{
    Picture& p = picture(c.sprite);
    if (!p.texture && !p.pending) {
        drawPlaceholder(c.sprite, p, c, view, box);
        return;
    }
    if (c.xscale == 0 || c.yscale == 0)
        return;
    // The second modulo brings negative frames into range: -1 of 4 frames gives -1, then 3.
    const int frame = ((c.frame % p.frames) + p.frames) % p.frames;
    SDL_Rect src{frame * p.width, 0, p.width, p.height};
    int xorigin = p.xorigin, yorigin = p.yorigin;
    // A negative partWidth means the whole frame. With width 32, partLeft 10 and partWidth 30, 22
    // columns remain, and c.x, c.y is then the top left corner of the part.
    if (c.partWidth >= 0) {  // some columns only, from their own left edge
        const int left = std::clamp(c.partLeft, 0, p.width);
        src.x += left;
        src.w = std::min(c.partWidth, p.width - left);
        xorigin = yorigin = 0;
    }
    // Trimmed before the corners are worked out, so a picture that is too small is cut on the
    // window too instead of being stretched.
    src.w = std::min(src.w, p.texW - src.x);
    src.h = std::min(src.h, p.texH);
    if (src.w <= 0 || src.h <= 0)
        return;
    // Scaled about the origin: the frame's corners go to x + (corner - origin) * scale.
    const engine::Point a = roomToWindow(view, box, c.x - xorigin * c.xscale, c.y - yorigin * c.yscale);
    const engine::Point b =
        roomToWindow(view, box, c.x + (src.w - xorigin) * c.xscale, c.y + (src.h - yorigin) * c.yscale);
    SDL_FRect dst{static_cast<float>(std::min(a.x, b.x)), static_cast<float>(std::min(a.y, b.y)),
                  static_cast<float>(std::fabs(b.x - a.x)), static_cast<float>(std::fabs(b.y - a.y))};
    // A pending picture drawn pixel for pixel onto the window samples only the texels of the port: its
    // texture is made of that part now (and a pixel around it), the whole once the frame is presented (the
    // title's world map, 2560x1440: 2.4 ms instead of 17 ms before the first frame). Any other draw, or one
    // that needs more than the part, makes the whole.
    if (p.pending) {
        const bool oneToOne = c.xscale == 1 && c.yscale == 1 && unitScale(view, box) == 1 && a.x == std::floor(a.x) &&
                              a.y == std::floor(a.y);
        SDL_Rect need = src;
        // With a.x at -500, src.x 0 and a port 1280 wide at window x 0, the port starts at picture
        // column 499 and is 1282 wide, margins included.
        if (oneToOne) {
            // The port in the picture's pixels, and one around it.
            const SDL_Rect port{clip_.x - static_cast<int>(a.x) + src.x - 1,
                                clip_.y - static_cast<int>(a.y) + src.y - 1, clip_.w + 2, clip_.h + 2};
            if (!SDL_IntersectRect(&src, &port, &need))
                return;  // none of it shows
        }
        // A reference, because makeTexture changes held: the cut below has to see the new part,
        // not the one before.
        const SDL_Rect& h = p.held;
        // A part of the texture serves only a draw pixel for pixel (a part of the picture mirrored or scaled
        // makes the whole).
        const bool covered = p.texture && (oneToOne || (h.w == p.texW && h.h == p.texH)) && h.x <= need.x &&
                             h.y <= need.y && h.x + h.w >= need.x + need.w && h.y + h.h >= need.y + need.h;
        if (!covered && !makeTexture(c.sprite, p, need, oneToOne)) {
            drawPlaceholder(c.sprite, p, c, view, box);
            return;
        }
        // Continuing that example, held starts at column 499, so the source starts at 0 in the
        // texture and the target at window x -1.
        if (h.w < p.texW || h.h < p.texH) {
            // Only the part: the source and its place on the window are cut alike, pixel for pixel.
            SDL_Rect cut;
            if (!SDL_IntersectRect(&src, &h, &cut))
                return;
            dst = SDL_FRect{static_cast<float>(a.x + (cut.x - src.x)), static_cast<float>(a.y + (cut.y - src.y)),
                            static_cast<float>(cut.w), static_cast<float>(cut.h)};
            src = SDL_Rect{cut.x - h.x, cut.y - h.y, cut.w, cut.h};
        }
    }
    // dst has no negative sizes, so mirroring has to be passed as flags.
    int flip = SDL_FLIP_NONE;
    if (c.xscale < 0)
        flip |= SDL_FLIP_HORIZONTAL;
    if (c.yscale < 0)
        flip |= SDL_FLIP_VERTICAL;
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, p.texture.get(), &src, &dst);
    else
        SDL_RenderCopyExF(renderer_, p.texture.get(), &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void Renderer::drawText(const engine::TextCommand& c, const engine::View& view, const Letterbox& box)
{
    if (c.text.empty() || c.scale == 0)
        return;
    const TextCache::Text& t = texts_.get(c);
    const double s = std::fabs(c.scale);
    double left = c.x, top = c.y;
    // Alignment is worked out in room units, before the view is applied: a text 120 wide at scale
    // 0.5, centred, starts 30 left of c.x.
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
        SDL_RenderCopyF(renderer_, t.texture.get(), nullptr, &dst);
        return;
    }
    // No texture for this text: its boxes are outlined in the text's colour, scaled by the same k.
    const SDL_Color col = bgrColour(c.colour);
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, 255);
    for (const SDL_Rect& r : t.boxes) {
        const SDL_FRect f{static_cast<float>(at.x + r.x * k), static_cast<float>(at.y + r.y * k),
                          static_cast<float>(r.w * k), static_cast<float>(r.h * k)};
        SDL_RenderDrawRectF(renderer_, &f);
    }
}

void Renderer::draw(const engine::DisplayList& list, const engine::View& view)
{
    texts_.frameStart();
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // The output is already cleared to black here, so an invisible view or an empty output still
    // leaves a defined frame.
    if (!view.visible || outW <= 0 || outH <= 0)
        return;
    const Letterbox box = fitPort(view, outW, outH);
    const SDL_Rect clip{static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)),
                        static_cast<int>(std::lround(box.w)), static_cast<int>(std::lround(box.h))};
    SDL_RenderSetClipRect(renderer_, &clip);
    // drawSprite works out the visible part of a pending picture from this, so it must be set
    // before the commands run.
    clip_ = clip;
    // Later commands paint over earlier ones. A new kind of command needs its own branch, as
    // std::get throws for anything but a TextCommand.
    for (const engine::DrawCommand& command : list) {
        if (const auto* s = std::get_if<engine::SpriteCommand>(&command))
            drawSprite(*s, view, box);
        else
            drawText(std::get<engine::TextCommand>(command), view, box);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.sweep();
}

}  // namespace sdlfront
