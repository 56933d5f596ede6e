#include "app/front_end.hpp"
#include "platform/sdl/front_end.hpp"

namespace app {

int runWindow(const engine::GameContent& game, const Options& options)
{
    sdlfront::RunOptions run;
    run.displaySet = options.displaySet;
    run.displayW = options.displayW;
    run.displayH = options.displayH;
    run.dataDir = options.dataDir;
    run.room = options.room;
    run.script = options.script;
    run.screenshot = options.screenshot;
    return sdlfront::run(game, run);
}

}  // namespace app
