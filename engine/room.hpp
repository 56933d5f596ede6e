#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Placement {
    std::string kind;
    double x = 0;
    double y = 0;
};

struct RoomDef {
    std::string name;
    int width = 1024;
    int height = 576;
    std::string background;            // sprite drawn at (0, 0) under everything; may be empty
    std::vector<Placement> instances;  // created in this order at every start of the room
    std::any data{};                   // bound data of the room (a level room's level); may be empty
};

// The rooms of the game in their order.
class RoomOrder {
public:
    // Appends a room; a second room of the same name is refused, as a second kind is.
    void add(RoomDef room);
    std::optional<std::size_t> indexOf(std::string_view name) const;
    const RoomDef& at(std::size_t index) const { return rooms_.at(index); }
    std::size_t size() const { return rooms_.size(); }
    const std::vector<RoomDef>& all() const { return rooms_; }

private:
    std::vector<RoomDef> rooms_;
};

}  // namespace engine
