/*
 * Keeps rooms in the order they were added and finds them by a linear name search, which add also
 * uses to refuse duplicates.
 */
#include "engine/room.hpp"

#include <stdexcept>

namespace engine {

void RoomOrder::add(RoomDef room)
{
    if (indexOf(room.name))
        throw std::invalid_argument("room added twice: " + room.name);
    rooms_.push_back(std::move(room));
}

std::optional<std::size_t> RoomOrder::indexOf(std::string_view name) const
{
    for (std::size_t i = 0; i < rooms_.size(); ++i)
        if (rooms_[i].name == name)
            return i;
    return std::nullopt;
}

}  // namespace engine
