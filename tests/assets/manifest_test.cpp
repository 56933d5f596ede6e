// Every picture, sound and font the game names has an entry in the manifest and a file behind it.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <set>
#include <string>

#include "app/game_content.hpp"
#include "levels/levels.hpp"
#include "tests/assets/assets.hpp"
#include "tests/support/harness.hpp"

namespace {

using assettest::kAssets;
using assettest::manifest;

// Builds the content on the first call and hands the same object to each later one, so both tests
// and every harness below look at one game.
const engine::GameContent& game()
{
    static const engine::GameContent content = app::buildGame();
    return content;
}

// Sets fold repeated names together, so a size counts distinct names and reading the same name
// again is harmless.
struct Names {
    std::set<std::string> sprites, sounds, fonts;
};

// What the game names in its data: kinds' pictures, rooms' backgrounds, every registered shape,
// the levels' sounds, the music and the win sound.
Names namedInData()
{
    Names n;
    // An empty sprite means the kind has no picture; it is skipped so that "" is never looked up
    // in the manifest.
    for (const auto& [name, kind] : game().kinds.all())
        if (!kind.sprite.empty())
            n.sprites.insert(kind.sprite);
    for (const auto& room : game().rooms.all())
        if (!room.background.empty())
            n.sprites.insert(room.background);
    for (const auto& [name, info] : game().sprites.all())
        n.sprites.insert(name);
    for (const auto& level : levels::allLevels())
        for (const auto& slot : level.slots)
            n.sounds.insert(slot.sound);
    n.sounds.insert({"snd_music", "snd_win"});
    return n;
}

// What the game really draws and plays: every room run for a while, with a tap on every instance.
Names namedInPlay()
{
    Names n;
    for (const auto& room : game().rooms.all()) {
        testsupport::Harness h(game(), room.name);
        std::vector<engine::Point> spots;
        // The box centres are copied out before any step, because a tap may destroy or replace the
        // instances they came from.
        for (const auto& i : h.rt().instances()) {
            const auto box = h.rt().shapeOf(*i);
            spots.push_back({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
        }
        h.step(25);
        for (const auto& p : spots) {
            h.press(p.x, p.y);
            h.step();
            // Names are gathered only after a tap's step; what shows solely during the 25 untapped
            // steps is not recorded.
            for (const auto& c : h.rt().displayList()) {
                // A command that is not a sprite must be text: std::get throws on any third kind
                // of command, so a new one has to be handled here.
                if (const auto* s = std::get_if<engine::SpriteCommand>(&c))
                    n.sprites.insert(s->sprite);
                else
                    n.fonts.insert(std::get<engine::TextCommand>(c).font);
            }
            for (const auto& e : h.events())
                for (const char* key : {"sound", "music"})
                    if (e.contains(key))
                        n.sounds.insert(e[key].get<std::string>());
            // The remaining spots belong to this room's layout, so tapping stops once the game
            // ends or another room opens. The test comes after the gathering, so the last step's
            // names still count.
            if (h.rt().ended() || h.rt().room().name != room.name)
                break;
        }
    }
    return n;
}

void expectListed(const Names& n, const char* where)
{
    const auto& m = manifest();
    for (const auto& s : n.sprites)
        EXPECT_TRUE(m["sprites"].contains(s)) << where << ": sprite " << s;
    for (const auto& s : n.sounds)
        EXPECT_TRUE(m["sounds"].contains(s)) << where << ": sound " << s;
    for (const auto& f : n.fonts)
        EXPECT_TRUE(m["fonts"].contains(f)) << where << ": font '" << f << "'";
}

TEST(Manifest, ListsEveryNameTheGameUses)
{
    expectListed(namedInData(), "data");
    const Names played = namedInPlay();
    // Guards against an empty run, which would otherwise pass with nothing to look up.
    EXPECT_GT(played.sprites.size(), 20u);
    EXPECT_EQ(played.fonts.count(""), 0u) << "every text is drawn in a named font";
    expectListed(played, "play");
}

TEST(Manifest, EveryEntryHasItsFileAndTheShapeTheGameExpects)
{
    const auto& m = manifest();
    for (const char* section : {"sprites", "sounds", "fonts"})
        for (const auto& [name, entry] : m[section].items())
            EXPECT_TRUE(std::filesystem::is_regular_file(kAssets / entry["file"].get<std::string>()))
                << section << " " << name;

    for (const auto& [name, info] : game().sprites.all()) {
        SCOPED_TRACE(name);
        // Must stop the test here: m is const, and reading a missing key from const json is
        // undefined.
        ASSERT_TRUE(m["sprites"].contains(name));
        const auto& e = m["sprites"][name];
        EXPECT_EQ(e["width"], info.width);
        EXPECT_EQ(e["height"], info.height);
        EXPECT_EQ(e["xorigin"], info.xorigin);
        EXPECT_EQ(e["yorigin"], info.yorigin);
        EXPECT_EQ(e["frames"], info.frames);
        SDL_Surface* png = IMG_Load((kAssets / e["file"].get<std::string>()).c_str());
        ASSERT_NE(png, nullptr) << IMG_GetError();
        // Frames lie side by side in one strip: a 32 x 32 sprite of 4 frames needs a picture of
        // 128 x 32.
        EXPECT_EQ(png->w, info.width * info.frames);
        EXPECT_EQ(png->h, info.height);
        SDL_FreeSurface(png);
    }
}

}  // namespace
