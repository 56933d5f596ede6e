/*
 * Joins the Asian desert and the four group lists into one catalogue and hands that same list to
 * the kit, both for registering kinds and for adding rooms.
 */
#include "levelkit/asian_desert.hpp"
#include "levelkit/level_registry.hpp"
#include "levelkit/level_room.hpp"
#include "levels/groups.hpp"
#include "levels/levels.hpp"

namespace levels {

const std::vector<levelkit::LevelDefinition>& allLevels()
{
    // Built on the first call and never changed afterwards, so references into it stay valid until
    // the program ends.
    static const std::vector<levelkit::LevelDefinition> all = [] {
        std::vector<levelkit::LevelDefinition> list{levelkit::asianDesert()};
        for (auto group : {asiaEurope(), africa(), americas(), australiaOceans()})
            list.insert(list.end(), group.begin(), group.end());
        return list;
    }();
    return all;
}

void registerLevelKinds(engine::GameContent& game)
{
    levelkit::registerLevelKinds(game, allLevels());
    registerAfricaKinds(game);
}

void addLevelRooms(engine::GameContent& game, const std::vector<engine::Placement>& sharedButtons)
{
    levelkit::addLevelRooms(game, allLevels(), sharedButtons);
}

}  // namespace levels
