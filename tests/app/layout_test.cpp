// Where things stand at every display shape: landscape views, backgrounds under the whole view, and
// everything a player presses inside the narrowest (4:3) view, every dialog inside the view.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/dialog.hpp"
#include "tests/app/game.hpp"

namespace {

using gametest::game;
using testsupport::Harness;

TEST(Layout, TheViewIsLandscapeAtEveryDisplay)
{
    struct Case {
        int w, h;
        double viewW;
    } cases[] = {{1024, 576, 1024},  {768, 576, 768},   {576, 768, 768},    {1280, 800, 922},  {2340, 1080, 1248},
                 {1080, 2340, 1248}, {1344, 576, 1344}, {2560, 1080, 1365}, {3440, 1440, 1376}};
    for (const Case& c : cases) {
        Harness h(game(), gametest::kDesert, c.w, c.h);
        const std::string display = std::to_string(c.w) + "x" + std::to_string(c.h);
        EXPECT_EQ(h.rt().view().w, c.viewW) << display;
        EXPECT_EQ(h.rt().view().h, 576) << display;
        EXPECT_EQ(h.rt().screen().windowW, c.viewW) << display;
        EXPECT_EQ(h.rt().screen().windowH, 576) << display;
    }
    // Upright and turned, the title's pinch camera sees the same display.
    Harness upright(game(), "rm_1_Title", 1080, 2340);
    Harness turned(game(), "rm_1_Title", 2340, 1080);
    EXPECT_EQ(upright.rt().view().w, turned.rt().view().w);
    EXPECT_EQ(upright.rt().view().h, turned.rt().view().h);
}

// Every room from 4:3 to 2.39:1 (3440x1440); the title's map, which the camera magnifies, up to 32:9 as well.
TEST(Layout, EveryRoomsBackgroundCoversTheViewFrom4To3ToUltrawide)
{
    for (const auto& [w, h] : {std::pair{768, 576},
                               {1344, 576},
                               {2340, 1080},
                               {1080, 2340},
                               {1280, 800},
                               {2560, 1080},
                               {3440, 1440},
                               {5120, 1440}})
        for (std::size_t n = 0; n < game().rooms.size(); ++n) {
            const auto& room = game().rooms.at(n);
            if (w == 5120 && room.name != "rm_1_Title")
                continue;
            Harness run(game(), room.name, w, h);
            // The title's pinch camera keeps the view on the map from its first step's end on.
            run.step(2);
            const engine::View& v = run.rt().view();
            const engine::SpriteInfo* bg = game().sprites.find(room.background);
            ASSERT_NE(bg, nullptr) << room.name;
            EXPECT_TRUE(v.x >= 0 && v.y >= 0 && v.x + v.w <= bg->width && v.y + v.h <= bg->height)
                << room.name << " at " << w << "x" << h << ": view " << v.x << ", " << v.y << ", " << v.w << "x" << v.h
                << " over a background of " << bg->width << "x" << bg->height;
        }
}

const frame::DialogDef* dialogOf(const engine::Instance& i)
{
    for (const frame::DialogDef& def : frame::dialogTable())
        if (i.is(def.kind))
            return &def;
    return nullptr;
}

bool isDialogButton(const engine::Instance& i)
{
    return i.is(frame::kOkButton) || i.is(frame::kYesButton) || i.is(frame::kNoButton);
}

bool placedAtItsDialogsPoint(const engine::Instance& i) { return isDialogButton(i) || dialogOf(i); }

bool inside(const engine::Box& s, const engine::View& v)
{
    return s.left >= v.x && s.top >= v.y && s.right <= v.x + v.w && s.bottom <= v.y + v.h;
}

TEST(Layout, EverythingPressableStandsInsideA4To3View)
{
    for (std::size_t n = 0; n < game().rooms.size(); ++n) {
        const std::string room = game().rooms.at(n).name;
        Harness h(game(), room, 768, 576);
        h.step(30);  // the dialogs open and make their buttons
        const engine::View& v = h.rt().view();
        int pressable = 0;
        for (const auto& i : h.rt().instances()) {
            const engine::Behaviour& b = *i->kind->behaviour;
            if (!i->alive || !i->spriteInfo || !(b.leftPress || b.leftRelease) || placedAtItsDialogsPoint(*i))
                continue;
            ++pressable;
            const engine::Box s = h.rt().shapeOf(*i);
            EXPECT_TRUE(inside(s, v)) << room << ": " << i->kind->name << " at " << s.left << ", " << s.top << " to "
                                      << s.right << ", " << s.bottom << " is outside the view " << v.x << ", " << v.y
                                      << " to " << v.x + v.w << ", " << v.y + v.h;
        }
        EXPECT_GT(pressable, 0) << room;
    }
}

// Every dialog, in the rooms that open one and made afresh in a level room and on the title, with its
// buttons: whole inside a 4:3, a 16:10 and a 16:9 view, and in the 16:9 view at the point it was made for.
TEST(Layout, EveryDialogAndItsButtonsStandInsideTheView)
{
    std::vector<std::pair<std::string, std::string>> runs;  // room, dialog made there ("": only the room's own)
    for (std::size_t n = 0; n < game().rooms.size(); ++n)
        runs.emplace_back(game().rooms.at(n).name, "");
    for (const frame::DialogDef& def : frame::dialogTable())
        for (const char* room : {gametest::kDesert, "rm_1_Title"})
            runs.emplace_back(room, def.kind);
    for (const int w : {768, 922, 1024})
        for (const auto& [room, made] : runs) {
            Harness h(game(), room, w, 576);
            if (!made.empty()) {
                const auto& def = *dialogOf(h.rt().create(made, 0, 0));
                ASSERT_EQ(def.kind, made);
            }
            h.step(30);  // the dialogs open and make their buttons
            const engine::View& v = h.rt().view();
            int dialogs = 0, buttons = 0;
            for (const auto& i : h.rt().instances()) {
                if (!i->alive || !placedAtItsDialogsPoint(*i))
                    continue;
                const engine::Box s = h.rt().shapeOf(*i);
                const std::string what = room + " at " + std::to_string(w) + ": " + i->kind->name;
                EXPECT_TRUE(inside(s, v)) << what << " at " << s.left << ", " << s.top << " to " << s.right << ", "
                                          << s.bottom << " is outside the view " << v.x << " to " << v.x + v.w;
                if (const frame::DialogDef* def = dialogOf(*i)) {
                    ++dialogs;
                    if (w == 1024) {
                        EXPECT_EQ(i->x, def->x) << what;
                        EXPECT_EQ(i->y, def->y) << what;
                    }
                } else {
                    ++buttons;
                }
            }
            if (!made.empty()) {
                EXPECT_GE(dialogs, 1) << room << " " << made;
                EXPECT_GE(buttons, 1) << room << " " << made;
            }
        }
}

}  // namespace
