// The start-up controller: first values of the globals, music, view set-up, back key, room start.
#include <cmath>
#include <memory>

#include "frame/names.hpp"
#include "frame/quit.hpp"
#include "frame/registration.hpp"

namespace frame::detail {

namespace {

struct ControllerState : engine::RoleState {
    double w = 0;
    double h = 0;
    double dar = 0;
    void describe(engine::VarSink& out) const override
    {
        out.number("w", w);
        out.number("h", h);
        out.number("dar", dar);
    }
};

// A missing key or a file that cannot be opened reads as 0, so success and rate start from 0 when
// nothing has been stored. Nothing is written here, so close has nothing to store.
double readSetting(engine::Runtime& rt, std::string_view file, std::string_view section, std::string_view key)
{
    auto f = rt.settings().open(file);
    const double value = f->readReal(section, key, 0);
    f->close();
    return value;
}

// The view is 576 high and as wide as the display's shape asks; everything that shows it follows.
void setUpView(engine::Runtime& rt, ControllerState& s)
{
    s.w = rt.screen().displayW;
    s.h = rt.screen().displayH;
    // A height of 0 gives ratio 1 instead of a division by zero. A 2400 by 1080 display gives
    // about 2.222, and so a view 1280 wide.
    s.dar = s.h > 0 ? s.w / s.h : 1;
    engine::View& view = rt.view();
    view.h = 576;
    // Rounded to a whole number, so the int casts below drop no fraction.
    view.w = std::round(576 * s.dar);
    view.portW = view.w;
    view.portH = view.h;
    engine::Screen& screen = rt.screen();
    const int w = static_cast<int>(view.w);
    const int h = static_cast<int>(view.h);
    screen.surfaceW = w;
    screen.surfaceH = h;
    screen.interfaceW = w;
    screen.interfaceH = h;
    screen.windowW = w;
    screen.windowH = h;
}

void create(engine::Runtime& rt, engine::Instance& self)
{
    auto& s = self.as<ControllerState>();
    if (rt.room().name == kTitleRoom)
        rt.create("obj_message9", 384, 256);
    rt.globals().paused = 0;
    // The check keeps music that is already playing from being started a second time when a
    // controller is created again.
    if (!rt.audio().isPlaying("snd_music"))
        rt.audio().play("snd_music", 1, true);
    setUpView(rt, s);
    rt.globals().success = readSetting(rt, kSuccessFile, kSuccessSection, kSuccessKey);
    // quitAnswer reads rate after a "Yes": 0 brings up obj_message8 first, any other value ends
    // the game directly.
    rt.globals().rate = readSetting(rt, kRateFile, kRateSection, kRateKey);
}

void step(engine::Runtime& rt, engine::Instance&)
{
    if (rt.input().backKey)
        quitRequest(rt, true);
}

// Sounds switched off with obj_sound come back on here, so that choice lasts only until the next
// room start.
void roomStart(engine::Runtime& rt, engine::Instance&)
{
    rt.globals().sounds = 1;
    if (rt.room().name == kRulesRoom)
        rt.create("obj_scroll", 50, 550);
}

}  // namespace

void addStartUpKinds(engine::KindRegistry& kinds)
{
    auto b = std::make_shared<engine::Behaviour>();
    b->makeState = [] { return std::make_unique<ControllerState>(); };
    b->create = create;
    b->step = step;
    b->roomStart = roomStart;
    kinds.add({"controller", "", b, {}, 0});
}

}  // namespace frame::detail
