// Preloaded into the programs the start-up benchmark runs: every SDL_RenderPresent, once it returns,
// writes the CLOCK_MONOTONIC time (nanoseconds, 8 bytes) to the descriptor named by
// ANIMAL_SUDOKU_PRESENT_FD. The programs themselves stay as they ship.
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

struct SDL_Renderer;

namespace {

using Present = void (*)(SDL_Renderer*);

int probeFd()
{
    static const int fd = [] {
        const char* text = std::getenv("ANIMAL_SUDOKU_PRESENT_FD");
        return text ? std::atoi(text) : -1;
    }();
    return fd;
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer)
{
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    real(renderer);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::int64_t ns = static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    if (probeFd() >= 0 && write(probeFd(), &ns, sizeof ns) != sizeof ns)
        std::abort();  // a lost time would make the run's figures wrong; the runner sees the crash
}
