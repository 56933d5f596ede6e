/*
 * Builds what the SDL tests draw and read: an asset folder on disk, a small game that uses it, and
 * a reader for single pixels. writeAssets() paints the PNG strips and synthesises the WAV sounds
 * before it describes them in manifest.json, while miniLevel() fills its tables in memory and
 * touches no file. The two meet only through sprite and font names and sizes, so a change to a
 * sprite that both hold has to be made in both. Flat colours let pixel() tell which picture or
 * frame was drawn.
 */
#include "test_assets.hpp"

#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/sdl/renderer.hpp"

namespace sdltest {

namespace fs = std::filesystem;

namespace {

// Frames lie side by side in one picture w * frames wide: five 64-pixel colours give 320x64, with
// frame 2 starting at x = 128. A border needs w and h above 8, since 4 pixels come off each side.
void strip(const fs::path& file, int w, int h, const std::vector<Uint32>& colours, bool border = false)
{
    const int frames = static_cast<int>(colours.size());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w * frames, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int f = 0; f < frames; ++f) {
        SDL_Rect r{f * w, 0, w, h};
        SDL_FillRect(s, &r, colours[f]);
        if (border) {
            SDL_Rect inner{f * w + 4, 4, w - 8, h - 8};
            // Grey covers the whole cell first and the colour goes back over the inner part, so a
            // 64x64 frame keeps a 4-pixel rim around 56x56 of colour.
            SDL_FillRect(s, &r, 0xFF808080u);
            SDL_FillRect(s, &inner, colours[f]);
        }
    }
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
}

// Writes a 44-byte header, then mono 16-bit samples. Numbers go out as they lie in memory and WAV
// is little-endian, so this counts on a little-endian host.
void wav(const fs::path& file, double seconds)
{
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: 36 more header bytes plus the
    // samples. Half a second gives 11025 samples, 22050 data bytes and a size of 22086.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    // A step of 0.1 radian per sample makes a tone of about 351 Hz.
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.1))));
}

}  // namespace

void writeAssets(const fs::path& dir)
{
    // The folders must exist first, because saving a picture or opening a stream does not create
    // them.
    fs::create_directories(dir / "sprites");
    fs::create_directories(dir / "sounds");
    strip(dir / "sprites/bg_test.png", 1024, 576, {0xFFE8D8B0u});
    strip(dir / "sprites/spr_empty.png", 64, 64, {0xFFFFFFFFu}, true);
    strip(dir / "sprites/spr_gecko.png", 64, 64, {0xFF20A020u, 0xFFD02020u, 0xFFF0D000u, 0xFF20A0A0u, 0xFF909090u});
    strip(dir / "sprites/spr_centre.png", 40, 20, {0xFF2040F0u});
    wav(dir / "sounds/snd_beep.wav", 0.5);
    wav(dir / "sounds/snd_long.wav", 5);
    wav(dir / "sounds/snd_music.wav", 2);

    nlohmann::json m;
    // Frame count and size must repeat what strip() painted for the same name, as nothing here
    // compares them.
    auto sprite = [&](const char* name, int frames, int w, int h, int xo = 0, int yo = 0) {
        m["sprites"][name] = {{"file", std::string("sprites/") + name + ".png"},
                              {"frames", frames},
                              {"width", w},
                              {"height", h},
                              {"xorigin", xo},
                              {"yorigin", yo}};
    };
    sprite("bg_test", 1, 1024, 576);
    sprite("spr_empty", 1, 64, 64);
    sprite("spr_gecko", 5, 64, 64);
    sprite("spr_centre", 1, 40, 20, 20, 10);
    m["sounds"]["snd_beep"] = {{"file", "sounds/snd_beep.wav"}};
    m["sounds"]["snd_long"] = {{"file", "sounds/snd_long.wav"}};
    m["sounds"]["snd_music"] = {{"file", "sounds/snd_music.wav"}, {"music", true}};
    // The manifest names files inside the asset folder only: the face is copied in.
    for (const auto& face : sdlfront::TextCache::fallbackFaces()) {
        // The first installed face wins and ends the loop; with none, the manifest gets no "fonts"
        // key. overwrite_existing lets the same folder be filled twice.
        if (fs::exists(face)) {
            fs::create_directories(dir / "fonts");
            fs::copy_file(face, dir / "fonts" / face.filename(), fs::copy_options::overwrite_existing);
            m["fonts"]["fnt_names"] = {{"file", "fonts/" + face.filename().string()}, {"size", 22}};
            break;
        }
    }
    std::ofstream(dir / "manifest.json") << m.dump(2);
}

engine::GameContent miniLevel()
{
    engine::GameContent game;
    game.sprites.add("bg_test", {1024, 576, 0, 0, 1});
    game.sprites.add("spr_empty", {64, 64, 0, 0, 1});
    game.sprites.add("spr_gecko", {64, 64, 0, 0, 5});
    game.sprites.add("spr_nothing", {40, 30, 0, 0, 1});

    auto cell = std::make_shared<engine::Behaviour>();
    cell->leftPress = [](engine::Runtime& rt, engine::Instance& self) { rt.changeKind(self, "obj_gecko"); };
    game.kinds.add({"obj_cell", "spr_empty", cell, {}, 0});
    auto gecko = std::make_shared<engine::Behaviour>();
    gecko->create = [](engine::Runtime&, engine::Instance& self) {
        self.frame = 0;
        self.animSpeed = 0;
    };
    game.kinds.add({"obj_gecko", "spr_gecko", gecko, {}, 0});

    auto timer = std::make_shared<engine::Behaviour>();
    timer->draw = [](engine::Runtime& rt, engine::Instance&) {
        // Red sits in the low byte here, so 255 is pure red, unlike the ARGB values given to
        // strip().
        rt.drawState().colour = 255;
        rt.drawState().font = "fnt_names";
        rt.drawState().halign = engine::HAlign::Left;
        rt.drawState().valign = engine::VAlign::Top;
        rt.drawText(256, 64, "time: 0:0:1");
    };
    game.kinds.add({"obj_timer", "", timer, {}, 0});

    auto ghost = std::make_shared<engine::Behaviour>();
    ghost->draw = [](engine::Runtime& rt, engine::Instance& self) { rt.drawSprite("spr_nothing", 0, self.x, self.y); };
    game.kinds.add({"obj_ghost", "", ghost, {}, 0});

    game.rooms.add({"rm_test",
                    1024,
                    576,
                    "bg_test",
                    {{"obj_cell", 192, 192}, {"obj_cell", 256, 192}, {"obj_timer", 0, 0}, {"obj_ghost", 600, 400}}});
    return game;
}

Rgb pixel(SDL_Surface* s, int x, int y)
{
    Uint8 r = 0, g = 0, b = 0;
    // Rows are pitch bytes apart, which may be more than width times pixel size. The point is not
    // range-checked, so x and y must lie inside the surface.
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32 value = 0;
    SDL_memcpy(&value, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return {r, g, b};
}

}  // namespace sdltest
