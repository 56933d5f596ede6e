#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/kind.hpp"
#include "engine/sprite.hpp"

namespace engine {

using InstanceId = std::int64_t;

// Receives a role's variables by their game names, for the headless dump.
class VarSink {
public:
    virtual ~VarSink() = default;
    virtual void number(std::string_view name, double value) = 0;
    virtual void text(std::string_view name, std::string_view value) = 0;
};

// The role's own state of an instance; each role derives its struct with fields named as the game names them.
class RoleState {
public:
    virtual ~RoleState() = default;
    virtual void describe(VarSink&) const {}
};

struct Instance {
    static constexpr int kAlarms = 4;
    static constexpr std::int64_t kAlarmOff = -1;

    InstanceId id = 0;
    const Kind* kind = nullptr;
    double x = 0;
    double y = 0;
    double frame = 0;      // image_index
    double animSpeed = 0;  // frames per step
    double speed = 0;      // pixels per step
    double direction = 0;  // degrees, 0 right, 90 up
    bool active = true;
    int depth = 0;
    std::unique_ptr<RoleState> state;

    // Step number at which each alarm falls due, or kAlarmOff. Kept by the runtime.
    std::array<std::int64_t, kAlarms> alarmDue{kAlarmOff, kAlarmOff, kAlarmOff, kAlarmOff};
    bool alive = true;
    bool wasOutside = false;
    const SpriteInfo* spriteInfo = nullptr;  // the kind's sprite, looked up once per kind

    bool is(std::string_view kindName) const { return kind->name == kindName; }
    // Shows one frame of the sprite, standing still; every instance starts so, at frame 0, before its
    // kind's creation runs.
    void showFrame(double f)
    {
        frame = f;
        animSpeed = 0;
    }

    template <class T>
    T& as()
    {
        return dynamic_cast<T&>(*state);
    }
    template <class T>
    T* tryAs()
    {
        return state ? dynamic_cast<T*>(state.get()) : nullptr;
    }
};

// The handler of a kind that, when its event comes, shows that frame and stands still (a button's
// pressed frame, a marker's look).
inline Handler showingFrame(double frame)
{
    return [frame](Runtime&, Instance& self) { self.showFrame(frame); };
}

}  // namespace engine
