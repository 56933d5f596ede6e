#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/display_list.hpp"
#include "platform/sdl/asset_cache.hpp"
#include "platform/sdl/manifest.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace sdlfront {

// Font faces opened from files, one per file and size; each file is read once however many sizes it is
// opened at. A face that cannot be opened is kept as null with why. Needs TTF_Init; not for concurrent use.
class FontFiles {
public:
    // The face, or null with why; opened now when it is new.
    TTF_Font* open(const std::filesystem::path& file, int size, std::string& why);
    // Takes over the faces (and read files) of other that this one lacks.
    void merge(FontFiles&& other);
    void clear();

private:
    struct Opened {
        FontPtr font;
        std::string why;
    };
    std::unordered_map<std::string, Opened> faces_;                              // "<file>@<size>"
    std::unordered_map<std::string, std::shared_ptr<const std::string>> files_;  // bytes, or null: unreadable
    std::unordered_map<std::string, std::string> fileErrors_;
};

// SDL colour of a game colour (0xBBGGRR).
SDL_Color bgrColour(int colour);

// Texts rasterised in their manifest fonts into textures, laid out in lines (wrapped at the command's
// width), and kept while they are drawn. A missing or damaged font falls back to a system face, or to
// outline boxes when there is none; each such name is said once.
class TextCache {
public:
    // The face of placeholder labels; no game font.
    static inline const std::string kPlaceholderFace = "\x01placeholder";
    // Faces tried, in order, when a font is missing.
    static std::vector<std::filesystem::path> fallbackFaces();

    struct Text {
        TexturePtr texture;
        int w = 0, h = 0;             // the block as laid out: lines times the line height
        int texH = 0;                 // the picture, which may reach below the last line (descenders)
        std::vector<SDL_Rect> boxes;  // outline boxes when there is no face
        std::uint64_t lastUsed = 0;
    };

    // ttf: whether TTF_Init succeeded (without it every text is boxes).
    TextCache(SDL_Renderer* renderer, const Manifest& manifest, WarnOnce& warn, bool ttf);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text of the command (its font, words, colour and wrap width), rasterised now if it is new.
    const Text& get(const engine::TextCommand& command);
    // A frame starts; once it is drawn, sweep() drops (every thirtieth frame) the texts unused for three seconds.
    void frameStart() { ++frame_; }
    void sweep();
    // Drops every text and face (SDL_ttf must still be up).
    void clear();
    // Takes over faces opened ahead.
    void adopt(FontFiles&& fonts) { fonts_.merge(std::move(fonts)); }

private:
    struct Face {
        TTF_Font* font = nullptr;  // null: no face at all, draw outline boxes
        int size = 16;
        bool settled = false;  // the fallback was looked for
    };
    const Face& face(const std::string& name);
    TTF_Font* openFallback(int size);

    SDL_Renderer* renderer_;
    WarnOnce& warn_;
    bool ttf_;
    FontFiles fonts_;
    AssetCache<FontAsset, Face> faces_;
    std::unordered_map<std::string, Text> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace sdlfront
