#include "frame/frame.hpp"
#include "frame/buttons.hpp"
#include "frame/registration.hpp"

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
