#include "levelkit/level_registry.hpp"

#include <stdexcept>

#include "levelkit/bound_level.hpp"
#include "levelkit/roles.hpp"
#include "levelkit/shared_names.hpp"

namespace levelkit {

namespace {

// One behaviour per role, shared by the kinds of every level.
struct RoleBehaviours {
    std::shared_ptr<const engine::Behaviour> controller = controllerBehaviour();
    std::shared_ptr<const engine::Behaviour> checkButton = checkButtonBehaviour();
    std::shared_ptr<const engine::Behaviour> emptyCell = emptyCellBehaviour();
    std::shared_ptr<const engine::Behaviour> paletteTile = paletteTileBehaviour();
    std::shared_ptr<const engine::Behaviour> selectionMarker = selectionMarkerBehaviour();
    std::shared_ptr<const engine::Behaviour> placedAnimal = placedAnimalBehaviour();
};

const RoleBehaviours& roles()
{
    static const RoleBehaviours behaviours;
    return behaviours;
}

constexpr engine::SpriteInfo kCellPicture{64, 64, 0, 0, 1};
constexpr engine::SpriteInfo kAnimalPicture{64, 64, 0, 0, 5};
// A background runs on past the room's right edge, under views as wide as 2.39:1 (3440x1440).
constexpr engine::SpriteInfo kBackground{1376, 576, 0, 0, 1};

}  // namespace

void registerSharedKinds(engine::GameContent& game)
{
    game.sprites.add(std::string(kEmptySprite), kCellPicture);
    game.sprites.add(std::string(kCheckButtonSprite), {64, 64, 0, 0, 2});
    game.sprites.add(std::string(kEraseSprite), kCellPicture);
    // Larger than the erase button and centred on it: a ring around it.
    game.sprites.add(std::string(kEraseIndicatorSprite), {96, 96, 16, 16, 4});
    game.sprites.add(std::string(kRegionsSprite), {280, 280, 0, 0, 1});
    game.sprites.add(std::string(kDoneBoardSprite), {254, 56, 0, 0, 1});

    // Never drawn: a marker lives only from the release to the per-step handlers of that step.
    auto marker = checkMarkerBehaviour();
    for (std::string_view name : kCheckMarkers)
        game.kinds.add({std::string(name), "", marker, {}, kDepthButton});
    game.kinds.add({std::string(kEraseButton), std::string(kEraseSprite), eraseButtonBehaviour(), {}, kDepthButton});
    game.kinds.add({std::string(kEraseIndicator),
                    std::string(kEraseIndicatorSprite),
                    eraseIndicatorBehaviour(),
                    {},
                    kDepthIndicator});
    // No picture of its own, so no shape: it draws its slot's animal and takes no press.
    game.kinds.add({std::string(kGivenCell), "", givenCellBehaviour(), {}, kDepthCell});
}

void registerLevel(engine::GameContent& game, const LevelDefinition& def)
{
    const std::shared_ptr<const BoundLevel> level = bindLevel(def);
    const RoleBehaviours& b = roles();
    auto add = [&](const std::string& name, const std::string& sprite,
                   const std::shared_ptr<const engine::Behaviour>& behaviour, int slot, int depth) {
        game.kinds.add({name, sprite, behaviour, LevelRole{level, slot}, depth});
    };

    add(def.controller, "", b.controller, 0, kDepthController);
    add(def.checkButton, std::string(kCheckButtonSprite), b.checkButton, 0, kDepthButton);
    add(def.emptyCell, std::string(kEmptySprite), b.emptyCell, 0, kDepthCell);
    for (int n = 1; n <= 4; ++n) {
        const SlotRow& slot = def.slot(n);
        const std::string picture = slot.picture();
        game.sprites.add(picture, kAnimalPicture);
        add(slot.paletteTile, picture, b.paletteTile, n, kDepthTile);
        add(slot.selectionMarker, picture, b.selectionMarker, n, kDepthMarker);
        add(slot.placedAnimal, picture, b.placedAnimal, n, kDepthCell);
    }
    if (!def.background.empty())
        game.sprites.add(def.background, kBackground);
}

void registerSecondCheckButton(engine::GameContent& game, const std::string& kind, const LevelDefinition& level)
{
    game.kinds.add({kind, std::string(kCheckButtonSprite), secondCheckButtonBehaviour(), LevelRole{bindLevel(level), 0},
                    kDepthButton});
}

void registerLevelKinds(engine::GameContent& game, const std::vector<LevelDefinition>& levels)
{
    registerSharedKinds(game);
    for (const LevelDefinition& level : levels)
        registerLevel(game, level);
}

}  // namespace levelkit
