/*
 * Fills one game content in a fixed order: sprite geometry first, then the kinds, each group added
 * by the code that owns it.
 */
#include "frame/registration.hpp"
#include "frame/buttons.hpp"
#include "frame/frame.hpp"

namespace frame {

void registerFrameKinds(engine::GameContent& game)
{
    detail::addFrameSprites(game.sprites);
    detail::addStartUpKinds(game.kinds);
    detail::addServiceStartKinds(game.kinds);
    detail::addDialogKinds(game.kinds);
    detail::addDialogButtonKinds(game.kinds);
    detail::addScrollKinds(game.kinds);
    registerButtonKinds(game);
}

}  // namespace frame
