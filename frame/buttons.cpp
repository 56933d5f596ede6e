#include "frame/buttons.hpp"

#include <array>
#include <string_view>

#include "frame/names.hpp"
#include "frame/quit.hpp"
#include "levelkit/level_registry.hpp"

namespace frame {

namespace {

using engine::Instance;
using engine::Runtime;

constexpr std::string_view kMusic = "snd_music";
constexpr double kPlayAnimation = 0.2;

bool paused(const Runtime& rt) { return rt.globals().paused != 0; }

// A push button: frame 0 at rest, 1 from a press over it until any release; it acts on a release over it.
// One that waits for the pause to end does nothing on that release while `paused` is 1.
struct PushButton {
    std::string_view kind;
    std::string_view sprite;
    bool waitsForUnpause;
    void (*action)(Runtime&);
};

void goHome(Runtime& rt)
{
    rt.gotoRoom(kTitleRoom);
    // Only shows where one of these, or the room, outlived the change of room.
    for (std::string_view kind : {"obj_close", "obj_erase", "obj_restart", "obj_music", "obj_paused", "obj_sound"})
        rt.deactivate(kind);
}

void toggleMusic(Runtime& rt)
{
    if (rt.audio().isPlaying(kMusic))
        rt.audio().stop(kMusic);
    else
        rt.audio().play(kMusic, 1, true);
}

constexpr std::array kPushButtons{
    PushButton{"obj_close", "spr_close", false, [](Runtime& rt) { quitRequest(rt, true); }},
    PushButton{"obj_vloseTitle", "spr_close", false, [](Runtime& rt) { quitRequest(rt, false); }},
    PushButton{"obj_mir", "spr_mir", false, [](Runtime& rt) { rt.gotoRoom(kExtraRoom); }},
    PushButton{"obj_music", "spr_music", false, toggleMusic},
    PushButton{"obj_next", "spr_next", true, [](Runtime& rt) { rt.gotoNextRoom(); }},
    PushButton{"obj_previous", "spr_previous", true, [](Runtime& rt) { rt.gotoPreviousRoom(); }},
    PushButton{"obj_restart", "spr_restart", true, [](Runtime& rt) { rt.restartRoom(); }},
    PushButton{"obj_rgame", "spr_rgame", true, goHome},
    PushButton{"obj_credits", "spr_credits", false, [](Runtime& rt) { rt.create("obj_message7", 512, 258); }},
};

void registerPushButton(engine::GameContent& game, const PushButton& button)
{
    auto b = std::make_shared<engine::Behaviour>();
    b->anyRelease = engine::showingFrame(0);
    b->leftPress = engine::showingFrame(1);
    b->leftRelease = [button](Runtime& rt, Instance&) {
        if (!(button.waitsForUnpause && paused(rt)))
            button.action(rt);
    };
    if (button.kind == "obj_restart")
        b->roomStart = engine::showingFrame(0);
    game.kinds.add({std::string(button.kind), std::string(button.sprite), b, {}, kButtonDepth});
}

// The sound button keeps its pressed frame through a release elsewhere; after acting it shows
// frame 2 while the animal sounds are off.
void registerSoundButton(engine::GameContent& game)
{
    auto b = std::make_shared<engine::Behaviour>();
    b->leftPress = engine::showingFrame(1);
    b->leftRelease = [](Runtime& rt, Instance& self) {
        double& sounds = rt.globals().sounds;
        sounds = sounds == 1 ? 0 : 1;
        self.showFrame(sounds == 1 ? 0 : 2);
    };
    game.kinds.add({"obj_sound", "spr_sound", b, {}, kButtonDepth});
}

// The play button runs its animation at rest and again after any release.
void registerPlayButton(engine::GameContent& game)
{
    auto b = std::make_shared<engine::Behaviour>();
    b->create = [](Runtime&, Instance& self) { self.animSpeed = kPlayAnimation; };
    b->leftPress = engine::showingFrame(1);
    b->anyRelease = [](Runtime&, Instance& self) { self.animSpeed = kPlayAnimation; };
    b->leftRelease = [](Runtime& rt, Instance&) { rt.gotoNextRoom(); };
    game.kinds.add({"obj_play", "spr_play", b, {}, kButtonDepth});
}

// The pause button switches `paused` on a release over it; switching back resumes the level timer
// of the current room's level. A release elsewhere leaves its pressed frame showing.
void registerPauseButton(engine::GameContent& game)
{
    auto b = std::make_shared<engine::Behaviour>();
    b->leftPress = engine::showingFrame(1);
    b->leftRelease = [](Runtime& rt, Instance& self) {
        if (rt.globals().paused == 0) {
            rt.globals().paused = 1;
            self.showFrame(2);
        } else {
            rt.globals().paused = 0;
            levelkit::resumeLevel(rt);
            self.showFrame(0);
        }
    };
    game.kinds.add({"obj_paused", "spr_paused", b, {}, kButtonDepth});
}

}  // namespace

void registerButtonKinds(engine::GameContent& game)
{
    for (const PushButton& button : kPushButtons)
        registerPushButton(game, button);
    registerSoundButton(game);
    registerPlayButton(game);
    registerPauseButton(game);

    for (std::string_view sprite :
         {"spr_close", "spr_mir", "spr_music", "spr_next", "spr_previous", "spr_restart", "spr_rgame", "spr_credits"})
        game.sprites.add(std::string(sprite), {64, 64, 0, 0, 2});
    game.sprites.add("spr_sound", {64, 64, 0, 0, 3});
    game.sprites.add("spr_paused", {64, 64, 0, 0, 3});
    game.sprites.add("spr_play", {160, 160, 0, 0, 4});
}

}  // namespace frame
