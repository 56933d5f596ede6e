#include <iostream>

#include "app/front_end.hpp"

namespace app {

// Used while the game is built without its window front end.
int runWindow(const engine::GameContent&, const Options&)
{
    std::cerr << "animal-sudoku: this build has no window front end; use --headless\n";
    return 1;
}

}  // namespace app
