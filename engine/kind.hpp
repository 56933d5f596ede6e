#pragma once

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/string_map.hpp"

namespace engine {

class Runtime;
struct Instance;
class RoleState;

using Handler = std::function<void(Runtime&, Instance&)>;

// The handlers of one role. Many kinds share one behaviour; what differs between them is the
// kind's bound data. An empty handler means the kind does not answer that event.
struct Behaviour {
    Handler create;
    Handler step;
    Handler draw;  // when empty the instance's sprite is drawn at its frame
    std::array<Handler, 4> alarm;
    Handler leftPress;    // left press over the instance
    Handler leftRelease;  // left release over the instance
    Handler anyRelease;   // left release anywhere
    Handler roomStart;
    Handler gameStart;
    Handler outsideRoom;  // the instance has just become wholly outside the room
    Handler wheelUp;
    Handler wheelDown;
    // Fresh role state for a new instance (or one that changes into this kind); may be empty.
    std::function<std::unique_ptr<RoleState>()> makeState;
};

// A kind of object, known by the exact name the game gives it.
struct Kind {
    std::string name;
    std::string sprite;  // may be empty: the kind has no picture and no shape
    std::shared_ptr<const Behaviour> behaviour;
    std::any data;  // bound data of the role (a level slot, a dialog's constants, ...)
    int depth = 0;  // drawn from the highest depth to the lowest

    template <class T>
    const T& dataAs() const
    {
        return std::any_cast<const T&>(data);
    }
};

class KindRegistry {
public:
    // Registers a kind; a second kind of the same name replaces nothing and is refused.
    const Kind& add(Kind kind);
    const Kind* find(std::string_view name) const;
    const Kind& get(std::string_view name) const;  // throws std::out_of_range for unknown names
    const StringMap<Kind>& all() const { return kinds_; }

private:
    StringMap<Kind> kinds_;
};

}  // namespace engine
