// The yardstick of the start-up benchmark: SDL alone, opening the window and renderer the game opens,
// presenting one cleared frame and leaving; with --until-quit, presenting 30 frames a second until it is
// asked to quit, then leaving as an SDL program does.
#include <SDL.h>

#include <cstring>

int main(int argc, char** argv)
{
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("Animal Sudoku", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 576,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer)
        return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    const bool untilQuit = argc > 1 && std::strcmp(argv[1], "--until-quit") == 0;
    for (bool quit = false; !quit;) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (!untilQuit)
            break;
        SDL_Delay(33);
        for (SDL_Event e; SDL_PollEvent(&e);)
            quit = quit || e.type == SDL_QUIT;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
