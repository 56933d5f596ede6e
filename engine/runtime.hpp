#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display_list.hpp"
#include "engine/geometry.hpp"
#include "engine/globals.hpp"
#include "engine/input.hpp"
#include "engine/instance.hpp"
#include "engine/kind.hpp"
#include "engine/room.hpp"
#include "engine/services.hpp"
#include "engine/sprite.hpp"
#include "engine/view.hpp"

namespace engine {

// Everything that makes up a game: its kinds, the pictures' shapes and the rooms in order.
struct GameContent {
    KindRegistry kinds;
    SpriteTable sprites;
    RoomOrder rooms;
};

// The 2D game runtime: the rooms, the instances of the current room and the step loop.
//
// One step, in this order:
//   1. deliver the step's input: left press over instances, left release over instances,
//      any left release, wheel up, wheel down;
//   2. per-step handlers;
//   3. alarms that fall due in this step;
//   4. movement by speed and direction, then the outside-room test;
//   5. animation;
//   6. drawing into the display list (room background first, its run-on part repeated where the view is
//      wider, then by depth, highest first);
//   7. the room change, restart or end of game asked for during the step.
// Each phase acts on the instances that exist when it begins; an instance created during a phase
// joins from the next phase on.
class Runtime {
public:
    Runtime(const GameContent& content, Services services);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Starts the game in the named room (the first room when empty): the room's instances are
    // created, then the game-start handlers run, then the room-start handlers.
    void start(std::string_view room = {});
    void step(const StepInput& input);

    std::int64_t stepCount() const { return step_; }
    bool ended() const { return ended_; }

    // --- instances ---
    Instance& create(std::string_view kind, double x, double y);
    void destroy(Instance& instance);
    // Keeps id and position, gives the instance the new kind's fresh state and runs its creation.
    void changeKind(Instance& instance, std::string_view kind);
    void deactivate(std::string_view kind);
    bool exists(std::string_view kind) const;
    int count(std::string_view kind) const;
    // The live, active instance of the kind whose shape covers the point, or none.
    Instance* instanceAt(std::string_view kind, double x, double y);
    Instance* find(InstanceId id);
    // Calls fn on every live, active instance of the kind that exists now.
    void forEach(std::string_view kind, const std::function<void(Instance&)>& fn);
    void destroyAll(std::string_view kind);
    const std::vector<std::unique_ptr<Instance>>& instances() const { return instances_; }
    Box shapeOf(const Instance& instance) const;

    // Alarms count steps: armed for n, the handler runs n steps later; arming again replaces the count.
    void setAlarm(Instance& instance, int alarm, int steps);
    bool alarmArmed(const Instance& instance, int alarm) const;

    // --- rooms ---
    const RoomDef& room() const;
    bool hasNextRoom() const;
    bool hasPreviousRoom() const;
    // Changes take effect when the step ends; the last request of a step wins.
    void gotoRoom(std::string_view name);
    void gotoNextRoom();
    void gotoPreviousRoom();
    void restartRoom();
    void endGame();
    void setRoomObserver(std::function<void(const std::string&)> observer) { roomObserver_ = std::move(observer); }

    // --- view and screen ---
    View& view() { return view_; }
    const View& view() const { return view_; }
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    // A raw display point through the view into the room.
    Point displayToRoom(double rawX, double rawY) const;

    // --- drawing ---
    DrawState& drawState() { return drawState_; }
    void drawSprite(std::string_view sprite, double frame, double x, double y, double xscale = 1, double yscale = 1);
    void drawSelf(const Instance& instance);
    void drawText(double x, double y, std::string_view text, double scale = 1, double wrapWidth = -1);
    const DisplayList& displayList() const { return displayList_; }

    // --- the rest ---
    const StepInput& input() const { return input_; }
    Globals& globals() { return globals_; }
    const Globals& globals() const { return globals_; }
    const Services& services() const { return services_; }
    Audio& audio() { return *services_.audio; }
    SettingsStore& settings() { return *services_.settings; }
    System& system() { return *services_.system; }
    Analytics& analytics() { return *services_.analytics; }
    SocialSdk& social() { return *services_.social; }
    const GameContent& content() const { return content_; }

private:
    struct RoomRequest {
        enum class Type { Goto, Restart, End } type;
        std::size_t index = 0;
    };

    void enterRoom(std::size_t index, bool gameStart);
    void initialise(Instance& instance, const Kind& kind);
    template <class F>
    void eachLive(F&& fn);  // over the instances existing when called
    void deliverInput();
    void deliverPointer(const std::optional<Point>& point, Handler Behaviour::*handler);
    void runAlarms();
    void moveAndTestOutside();
    void animate();
    void draw();
    void finishStep();
    bool live(const Instance& instance) const { return instance.alive && instance.active; }
    void request(RoomRequest request);

    const GameContent& content_;
    Services services_;
    std::vector<std::unique_ptr<Instance>> instances_;
    std::size_t roomIndex_ = 0;
    std::optional<RoomRequest> pending_;
    std::function<void(const std::string&)> roomObserver_;
    InstanceId nextId_ = 100001;
    std::int64_t step_ = 0;
    bool ended_ = false;
    bool started_ = false;
    StepInput input_;
    View view_;
    Screen screen_;
    DrawState drawState_;
    DisplayList displayList_;
    Globals globals_;
};

}  // namespace engine
