/*
 * Lays out a room for a level definition and finds the definition again from a room. The link
 * between the two is the room's data: levelRoom stores the bound level there, and levelOfRoom
 * casts it back, so both must name the same shared_ptr type.
 */
#include "levelkit/level_room.hpp"

#include "levelkit/bound_level.hpp"
#include "levelkit/shared_names.hpp"

namespace levelkit {

engine::RoomDef levelRoom(const LevelDefinition& level, const std::vector<engine::Placement>& sharedButtons)
{
    const std::shared_ptr<const BoundLevel> bound = bindLevel(level);
    engine::RoomDef room{level.room, 1024, 576, level.background, {}, bound};
    auto& at = room.instances;
    at.push_back({level.controller, kControllerAt.x, kControllerAt.y});
    at.push_back({level.checkButton, kCheckButtonAt.x, kCheckButtonAt.y});
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            const bool toFill = level.grid[row][col].toFill;
            at.push_back({toFill ? level.emptyCell : std::string(kGivenCell), cellPoint(col), cellPoint(row)});
        }
    // Each tile beside its animal's name, also where the names are drawn out of slot order.
    const std::array<int, 4>& order = bound->nameOrder;
    // order gives the slot for each row from the top. With {3, 1, 2, 4}, slot 3's tile stands in
    // row 1, at y 192.
    for (int row = 1; row <= 4; ++row)
        at.push_back({level.slot(order[row - 1]).paletteTile, kPaletteX, paletteY(row)});
    at.push_back({std::string(kEraseButton), kEraseButtonAt.x, kEraseButtonAt.y});
    at.insert(at.end(), level.extraInstances.begin(), level.extraInstances.end());
    at.insert(at.end(), sharedButtons.begin(), sharedButtons.end());
    return room;
}

void addLevelRooms(engine::GameContent& game, const std::vector<LevelDefinition>& levels,
                   const std::vector<engine::Placement>& sharedButtons)
{
    for (const LevelDefinition& level : levels)
        game.rooms.add(levelRoom(level, sharedButtons));
}

const LevelDefinition* levelOfRoom(const engine::RoomDef& room)
{
    // The pointer form of any_cast gives null when the room holds other data or none, where the
    // reference form would throw. The definition returned lives in the bound level, so it must not
    // be used after the last owner of that is gone.
    const auto* level = std::any_cast<std::shared_ptr<const BoundLevel>>(&room.data);
    return level ? &(*level)->def : nullptr;
}

const LevelDefinition* levelOfRoom(const engine::GameContent& game, std::string_view room)
{
    const std::optional<std::size_t> index = game.rooms.indexOf(room);
    return index ? levelOfRoom(game.rooms.at(*index)) : nullptr;
}

}  // namespace levelkit
