#pragma once

#include <SDL.h>

#include <filesystem>
#include <iosfwd>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/display_list.hpp"
#include "engine/sprite.hpp"
#include "engine/view.hpp"
#include "platform/sdl/asset_cache.hpp"
#include "platform/sdl/manifest.hpp"
#include "platform/sdl/preloader.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/sdl/text_cache.hpp"
#include "platform/sdl/viewport.hpp"

namespace sdlfront {

// Draws display lists into an SDL renderer: sprites from their strip pictures, texts in their fonts, through
// the view and the letterboxed port. Pictures and fonts load on first use. A missing, damaged or oversized
// picture draws as its box outline with its name, a missing or damaged font falls back to a system face (or
// outline boxes when there is none); each such name is reported once on warn.
class Renderer {
public:
    Renderer(SDL_Renderer* renderer, const Manifest& manifest, const engine::SpriteTable& sprites, std::ostream& warn);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the output and draws the list; the caller presents.
    void draw(const engine::DisplayList& list, const engine::View& view);

    // Takes preloaded pictures over, to be made textures when first drawn, and fonts as open faces.
    void adopt(Preload&& preload);
    // The frame was presented: the pictures it drew only in part are made textures in full now, before the
    // next frame is due.
    void presented();

private:
    struct Picture {
        TexturePtr texture;  // null (and nothing pending): missing, draw the placeholder
        int frames = 1, width = 32, height = 32, xorigin = 0, yorigin = 0;
        int texW = 0, texH = 0;  // the whole picture
        SurfacePtr pending;      // a preloaded picture whose texture is not made in full yet
        SDL_Rect held{};         // the part of the picture the texture holds
    };

    // The picture of name, made now from loaded (or from its file, when null) if it is new.
    Picture& picture(const std::string& name, LoadedPicture* loaded = nullptr);
    Picture makePicture(const std::string& name, const SpriteAsset& asset, LoadedPicture loaded, bool defer,
                        std::string& why);
    // Makes the texture of a pending picture for a draw of its area need; false when it cannot be made.
    bool makeTexture(const std::string& name, Picture& p, const SDL_Rect& need, bool oneToOne);
    // The size and origin of name's frames as the game's sprite table has them.
    Picture shape(const std::string& name) const;
    void drawSprite(const engine::SpriteCommand& c, const engine::View& view, const Letterbox& box);
    void drawText(const engine::TextCommand& c, const engine::View& view, const Letterbox& box);
    void drawPlaceholder(const std::string& name, const Picture& p, const engine::SpriteCommand& c,
                         const engine::View& view, const Letterbox& box);

    SDL_Renderer* renderer_;
    const engine::SpriteTable& sprites_;
    WarnOnce warn_;
    bool ttf_;
    AssetCache<SpriteAsset, Picture> pictures_;
    TextCache texts_;
    SDL_Rect clip_{};                   // the port in the output, while a frame is drawn
    std::vector<std::string> partial_;  // pictures drawn in part this frame
};

}  // namespace sdlfront
