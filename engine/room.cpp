#include "engine/room.hpp"

namespace engine {

std::optional<std::size_t> RoomOrder::indexOf(std::string_view name) const
{
    for (std::size_t i = 0; i < rooms_.size(); ++i)
        if (rooms_[i].name == name)
            return i;
    return std::nullopt;
}

}  // namespace engine
