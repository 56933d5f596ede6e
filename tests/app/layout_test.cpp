// Where things stand at every display shape: landscape views, backgrounds under the whole view, and
// everything a player presses inside the narrowest (4:3) view, every dialog inside the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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
    } cases[] = {{1024, 576, 1024},
                 {768, 576, 768},
                 {576, 768, 768},
                 {1280, 800, 922},
                 {2340, 1080, 1248},
                 {1080, 2340, 1248},
                 {1344, 576, 1344},
                 {2560, 1080, 1365},
                 {3440, 1440, 1376},
                 {3840, 1080, 2048},
                 {5120, 1440, 2048},
                 // Narrower than 4:3: the 4:3 view, whole.
                 {1280, 1024, 768},
                 {800, 800, 768},
                 {1024, 1280, 768}};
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
    // Narrower than 4:3 the title's camera sees the display's 4:3 part, at least 768 room pixels wide.
    for (const auto& [w, h] : {std::pair{1280, 1024}, {800, 800}, {1024, 1280}, {768, 768}}) {
        Harness title(game(), "rm_1_Title", w, h);
        title.step();
        const engine::View& v = title.rt().view();
        EXPECT_GE(v.w, 768) << w << "x" << h;
        EXPECT_EQ(v.portW * 3, v.portH * 4) << w << "x" << h;
        EXPECT_EQ(v.w * 3, v.h * 4) << w << "x" << h;
    }
}

// The columns of the room that the background's draws cover, from its left edge: the picture and its run-on
// parts (drawn from x, or mirrored: to x). Apart, they leave a gap: the span ends there.
double backgroundReach(const engine::DisplayList& list, const std::string& background, double pictureW)
{
    std::vector<std::pair<double, double>> spans;
    for (const auto& command : list)
        if (const auto* s = std::get_if<engine::SpriteCommand>(&command); s && s->sprite == background) {
            const double w = (s->partWidth >= 0 ? s->partWidth : pictureW) * s->xscale;
            spans.emplace_back(std::min(s->x, s->x + w), std::max(s->x, s->x + w));
        }
    std::sort(spans.begin(), spans.end());
    double reach = 0;
    for (const auto& [from, to] : spans)
        if (from <= reach)
            reach = std::max(reach, to);
    return reach;
}

// Every room's background covers the view at every display shape up to 32:9 (5120x1440): the title's map,
// which the camera magnifies, and the others, whose run-on part repeats past 2.39:1.
TEST(Layout, EveryRoomsBackgroundCoversTheView)
{
    for (const auto& [w, h] : {std::pair{768, 576},
                               {1344, 576},
                               {2340, 1080},
                               {1080, 2340},
                               {1280, 800},
                               {1280, 1024},
                               {800, 800},
                               {2560, 1080},
                               {3440, 1440},
                               {3840, 1080},
                               {5120, 1440}})
        for (std::size_t n = 0; n < game().rooms.size(); ++n) {
            const auto& room = game().rooms.at(n);
            Harness run(game(), room.name, w, h);
            run.step(2);
            const engine::View& v = run.rt().view();
            const engine::SpriteInfo* bg = game().sprites.find(room.background);
            ASSERT_NE(bg, nullptr) << room.name;
            const double reach = backgroundReach(run.rt().displayList(), room.background, bg->width);
            EXPECT_TRUE(v.x >= 0 && v.y >= 0 && v.x + v.w <= reach && v.y + v.h <= bg->height)
                << room.name << " at " << w << "x" << h << ": view " << v.x << ", " << v.y << ", " << v.w << "x" << v.h
                << " over a background reaching " << reach << "x" << bg->height;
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

// At 4:3 and on the displays narrower than it, which are shown the 4:3 view.
TEST(Layout, EverythingPressableStandsInsideA4To3View)
{
    for (const auto& [w, ht] : {std::pair{768, 576}, {1280, 1024}, {800, 800}, {1024, 1280}})
        for (std::size_t n = 0; n < game().rooms.size(); ++n) {
            const std::string room = game().rooms.at(n).name + " at " + std::to_string(w) + "x" + std::to_string(ht);
            Harness h(game(), game().rooms.at(n).name, w, ht);
            h.step(30);  // the dialogs open and make their buttons
            const engine::View& v = h.rt().view();
            if (h.rt().room().name != "rm_1_Title") {
                EXPECT_TRUE(v.x == 0 && v.y == 0 && v.w == 768 && v.h == 576) << room;
            }
            int pressable = 0;
            for (const auto& i : h.rt().instances()) {
                const engine::Behaviour& b = *i->kind->behaviour;
                if (!i->alive || !i->spriteInfo || !(b.leftPress || b.leftRelease) || placedAtItsDialogsPoint(*i))
                    continue;
                ++pressable;
                const engine::Box s = h.rt().shapeOf(*i);
                EXPECT_TRUE(inside(s, v)) << room << ": " << i->kind->name << " at " << s.left << ", " << s.top
                                          << " to " << s.right << ", " << s.bottom << " is outside the view " << v.x
                                          << ", " << v.y << " to " << v.x + v.w << ", " << v.y + v.h;
            }
            EXPECT_GT(pressable, 0) << room;
        }
}

// Every dialog, in the rooms that open one and made afresh in a level room and on the title, with its
// buttons: whole inside a 4:3, a 16:10, a 16:9 and a 5:4 (shown the 4:3) view, and in the 16:9 view at the
// point it was made for.
TEST(Layout, EveryDialogAndItsButtonsStandInsideTheView)
{
    std::vector<std::pair<std::string, std::string>> runs;  // room, dialog made there ("": only the room's own)
    for (std::size_t n = 0; n < game().rooms.size(); ++n)
        runs.emplace_back(game().rooms.at(n).name, "");
    for (const frame::DialogDef& def : frame::dialogTable())
        for (const char* room : {gametest::kDesert, "rm_1_Title"})
            runs.emplace_back(room, def.kind);
    for (const auto& [w, ht] : {std::pair{768, 576}, {922, 576}, {1024, 576}, {1280, 1024}})
        for (const auto& [room, made] : runs) {
            Harness h(game(), room, w, ht);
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

// The first frame is laid out as the second: the window the game asks for, the view and where every instance
// stands (the dialogs, the title's map hint among them) are those of its second step. The window opens at the size
// asked at the room's start, before the first draw.
TEST(Layout, TheFirstStepShowsEveryRoomAsTheSecond)
{
    for (const auto& [w, h] :
         {std::pair{2560, 1080}, {2340, 1080}, {3440, 1440}, {1920, 1080}, {1024, 768}, {1280, 1024}, {5120, 1440}})
        for (std::size_t n = 0; n < game().rooms.size(); ++n) {
            const std::string what = game().rooms.at(n).name + " at " + std::to_string(w) + "x" + std::to_string(h);
            Harness run(game(), game().rooms.at(n).name, w, h);
            const engine::Screen opened = run.rt().screen();
            run.step();
            const engine::View first = run.rt().view();
            std::map<engine::InstanceId, engine::Point> stood;  // the dialogs'
            for (const auto& i : run.rt().instances())
                stood[i->id] = {i->x, i->y};
            run.step();
            const engine::View& v = run.rt().view();
            EXPECT_EQ(opened.windowW, run.rt().screen().windowW) << what;
            EXPECT_EQ(opened.windowH, run.rt().screen().windowH) << what;
            EXPECT_TRUE(first.x == v.x && first.y == v.y && first.w == v.w && first.h == v.h)
                << what << ": the view at " << first.x << ", " << first.y << ", then " << v.x << ", " << v.y;
            for (const auto& i : run.rt().instances()) {
                if (const auto at = stood.find(i->id); at != stood.end() && dialogOf(*i)) {
                    EXPECT_TRUE(at->second.x == i->x && at->second.y == i->y)
                        << what << ": " << i->kind->name << " at " << at->second.x << ", " << at->second.y << ", then "
                        << i->x << ", " << i->y;
                }
            }
        }
}

}  // namespace
