// Every text the game draws reads on what is drawn under it: WCAG contrast of at least 4.5:1. Each room
// and each dialog runs in the real renderer; a text is measured, at every pixel where it shows (and one
// pixel round it), against the same frame drawn without texts. Times are set to their widest.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include "app/game_content.hpp"
#include "frame/dialog.hpp"
#include "levelkit/controller.hpp"
#include "levelkit/level_record.hpp"
#include "levels/levels.hpp"
#include "platform/sdl/manifest.hpp"
#include "platform/sdl/renderer.hpp"
#include "tests/assets/assets.hpp"
#include "tests/support/harness.hpp"

namespace {

double linear(double c)
{
    c /= 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(int r, int g, int b) { return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b); }

double ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

constexpr int kW = 1024;
constexpr int kH = 576;
constexpr int kWhite = 0xFFFFFF;

const engine::GameContent& game()
{
    static const engine::GameContent content = app::buildGame();
    return content;
}

struct Rgb {
    int r, g, b;
};

// The real renderer drawing into a 1024x576 picture in memory.
class Canvas {
public:
    Canvas()
    {
        TTF_Init();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        renderer_ = std::make_unique<sdlfront::Renderer>(sdl_, manifest_, game().sprites, log_);
    }
    ~Canvas()
    {
        renderer_.reset();
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
        TTF_Quit();
    }

    std::vector<Rgb> draw(const engine::DisplayList& list, const engine::View& view)
    {
        renderer_->draw(list, view);
        std::vector<Rgb> out(kW * kH);
        for (int y = 0; y < kH; ++y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
            for (int x = 0; x < kW; ++x)
                out[y * kW + x] = {static_cast<int>((row[x] >> 16) & 255), static_cast<int>((row[x] >> 8) & 255),
                                   static_cast<int>(row[x] & 255)};
        }
        return out;
    }

private:
    std::ostringstream log_;
    sdlfront::Manifest manifest_ = sdlfront::loadManifest(assettest::kAssets, log_);
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<sdlfront::Renderer> renderer_;
};

Canvas& canvas()
{
    static Canvas c;
    return c;
}

struct Worst {
    double ratio = 1e9;
    int x = -1, y = -1;
};

bool isText(const engine::DrawCommand& c, int colour)
{
    const auto* text = std::get_if<engine::TextCommand>(&c);
    return text && !text->text.empty() && text->colour == colour;
}

// The worst contrast of the texts of one colour against the frame drawn without any text. The texts of
// that colour are drawn once in white and once in black: where the two frames differ, they show.
Worst worstOf(const engine::DisplayList& list, int colour, const std::function<bool(const engine::TextCommand&)>& asked,
              const std::vector<Rgb>& under, const engine::View& view)
{
    engine::DisplayList white = list, black = list;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (isText(list[i], colour) && asked(std::get<engine::TextCommand>(list[i]))) {
            std::get<engine::TextCommand>(white[i]).colour = kWhite;
            std::get<engine::TextCommand>(black[i]).colour = 0;
        }
    const std::vector<Rgb> light = canvas().draw(white, view);
    const std::vector<Rgb> dark = canvas().draw(black, view);
    std::vector<char> shows(kW * kH, 0);
    for (int i = 0; i < kW * kH; ++i)
        shows[i] = std::abs(light[i].g - dark[i].g) >= 128 ? 1 : 0;  // half coverage or more
    const double lum = luminance(colour & 255, (colour >> 8) & 255, (colour >> 16) & 255);
    Worst worst;
    for (int y = 1; y + 1 < kH; ++y)
        for (int x = 1; x + 1 < kW; ++x) {
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = shows[(y + dy) * kW + x + dx] != 0;
            if (!near)
                continue;
            const Rgb p = under[y * kW + x];
            const double r = ratio(lum, luminance(p.r, p.g, p.b));
            if (r < worst.ratio)
                worst = {r, x, y};
        }
    return worst;
}

// Every text of the last frame that `asked` picks must read; gives how many there were.
int expectTextsRead(
    testsupport::Harness& h, const std::string& scene,
    const std::function<bool(const engine::TextCommand&)>& asked = [](const engine::TextCommand&) { return true; })
{
    const engine::DisplayList& list = h.rt().displayList();
    engine::DisplayList bare;
    std::vector<int> colours;
    std::ostringstream texts;
    int count = 0;
    for (const auto& c : list) {
        const auto* text = std::get_if<engine::TextCommand>(&c);
        if (!text) {
            bare.push_back(c);
            continue;
        }
        if (text->text.empty() || !asked(*text))
            continue;
        ++count;
        texts << " \"" << text->text << '"';
        if (std::find(colours.begin(), colours.end(), text->colour) == colours.end())
            colours.push_back(text->colour);
    }
    const std::vector<Rgb> under = canvas().draw(bare, h.rt().view());
    for (int colour : colours) {
        const Worst w = worstOf(list, colour, asked, under, h.rt().view());
        EXPECT_GE(w.ratio, 4.5) << scene << ": a text in colour " << colour << " reads at " << w.ratio
                                << ":1 near pixel (" << w.x << ", " << w.y << "); texts:" << texts.str();
    }
    return count;
}

// A run of the game in a room, with every level done in the widest time and its clock at the widest.
class Scene {
public:
    explicit Scene(const std::string& room) : h_(game(), room, kW, kH, false)
    {
        for (const auto& level : levels::allLevels())
            levelkit::writeLevelRecord(h_.store(), level.settingsFile, {99, 59, 59, 1});
        h_.start(room);
        for (const auto& level : levels::allLevels())
            if (level.room == room)
                h_.rt().forEach(level.controller, [](engine::Instance& c) {
                    auto& s = c.as<levelkit::ControllerState>();
                    s.timer3 = 99;
                    s.timer2 = 59;
                    s.timer1 = 50;  // two ticks before the frames are looked at
                });
    }
    testsupport::Harness& h() { return h_; }

private:
    testsupport::Harness h_;
};

TEST(Contrast, EveryRoomsTextsRead)
{
    for (std::size_t n = 0; n < game().rooms.size(); ++n) {
        const std::string room = game().rooms.at(n).name;
        Scene scene(room);
        scene.h().step(60);
        const int texts = expectTextsRead(scene.h(), room);
        // A level shows four names, its timer and "done in:".
        const auto& all = levels::allLevels();
        if (std::any_of(all.begin(), all.end(), [&](const auto& level) { return level.room == room; })) {
            EXPECT_EQ(texts, 6) << room;
        }
    }
}

TEST(Contrast, TheRulesTextReadsAllTheWayUp)
{
    Scene scene("rm_2_rules");
    int texts = 0;
    // 1.5 pixels a step from y 550 until the standing copy is at the top.
    for (int shot = 0; shot < 12; ++shot) {
        scene.h().step(70);
        texts += expectTextsRead(scene.h(), "rules after " + std::to_string(70 * (shot + 1)) + " steps");
    }
    EXPECT_GE(texts, 18 * 6);
    EXPECT_EQ(scene.h().count("obj_scroll1"), 1) << "the run reached the standing copy";
}

TEST(Contrast, EveryDialogsTextAndButtonsRead)
{
    for (const frame::DialogDef& def : frame::dialogTable()) {
        Scene scene("rm_2x2_12_AsianDesert");
        // Over the level's own texts: only the dialog's and its buttons' texts are in question.
        scene.h().rt().create(def.kind, 0, 0);
        scene.h().step(30);
        const int texts = expectTextsRead(scene.h(), std::string(def.kind),
                                          [](const engine::TextCommand& t) { return t.font != "fnt_names"; });
        EXPECT_EQ(texts, def.twoButtons ? 3 : 2) << def.kind << ": its text and its buttons' labels";
    }
}

}  // namespace
