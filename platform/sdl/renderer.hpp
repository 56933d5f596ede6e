#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/display_list.hpp"
#include "engine/sprite.hpp"
#include "engine/view.hpp"
#include "platform/sdl/manifest.hpp"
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

    // Work done ahead on other threads while the window opens: pictures decoded (null when missing or
    // unreadable) and the manifest's fonts opened with their common glyphs rendered once. Needs TTF_Init
    // and IMG_Init done, and no other use of SDL_ttf meanwhile.
    struct Loaded {
        SDL_Surface* surface = nullptr;  // null: why says why
        std::string why;
    };
    struct Preload {
        std::unordered_map<std::string, Loaded> pictures;
        std::unordered_map<std::string, TTF_Font*> fonts;  // by fontKey
        std::unordered_map<std::string, std::string> fontErrors;  // by fontKey, for the fonts that are null
        void release();  // frees what was not adopted
    };
    static Preload preload(const Manifest& manifest, const std::vector<std::string>& pictures, unsigned threads);
    // Takes preloaded pictures over as textures and fonts as open faces.
    void adopt(Preload&& preload);

    // Faces tried, in order, when a font is missing.
    static std::vector<std::filesystem::path> fallbackFaces();
    std::size_t cachedTexts() const { return texts_.size(); }

private:
    struct Picture {
        SDL_Texture* texture = nullptr;  // null: missing, draw the placeholder
        int frames = 1, width = 32, height = 32, xorigin = 0, yorigin = 0;
        int texW = 0, texH = 0;
    };
    struct Face {
        TTF_Font* font = nullptr;  // null: no face at all, draw outline boxes
        int size = 16;
    };
    struct Text {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;  // the block as laid out: lines times the line height
        int texH = 0;      // the picture, which may reach below the last line (descenders)
        std::vector<SDL_Rect> boxes;  // outline boxes when there is no face
        std::uint64_t lastUsed = 0;
    };

    const Picture& picture(const std::string& name);
    const Picture& makePicture(const std::string& name, const Loaded& loaded);
    // Opens a face from a file read whole (so a damaged or special file fails at once); null with why.
    static TTF_Font* openFont(const std::filesystem::path& file, int size, std::string& why);
    const Face& face(const std::string& name);
    Text& text(const engine::TextCommand& command);
    void drawSprite(const engine::SpriteCommand& c, const engine::View& view, const Letterbox& box);
    void drawText(const engine::TextCommand& c, const engine::View& view, const Letterbox& box);
    void drawPlaceholder(const std::string& name, const Picture& p, const engine::SpriteCommand& c,
                         const engine::View& view, const Letterbox& box);
    void warnOnce(const std::string& what, const std::string& name, const std::string& why);
    TTF_Font* openFallback(int size);

    SDL_Renderer* renderer_;
    const Manifest& manifest_;
    const engine::SpriteTable& sprites_;
    std::ostream& warn_;
    bool ttf_ = false;
    std::unordered_map<std::string, Picture> pictures_;
    std::unordered_map<std::string, Face> faces_;
    std::unordered_map<std::string, TTF_Font*> fontFiles_;  // "<file>@<size>"
    std::unordered_map<std::string, std::string> fontErrors_;  // why a null entry of fontFiles_ is null
    std::unordered_map<std::string, Text> texts_;
    std::set<std::string> warned_;
    std::uint64_t frame_ = 0;
};

}  // namespace sdlfront
