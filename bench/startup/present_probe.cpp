// Preloaded into the programs the start-up benchmark runs: every SDL_RenderPresent, once it returns,
// writes the CLOCK_MONOTONIC time (nanoseconds, 8 bytes) to the descriptor named by
// ANIMAL_SUDOKU_PRESENT_FD, and the SDL_PollEvent that hands the program its quit event writes its time to
// the one named by ANIMAL_SUDOKU_QUIT_FD. The programs themselves stay as they ship.
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

struct SDL_Renderer;

namespace {

using Present = void (*)(SDL_Renderer*);
using PollEvent = int (*)(void*);
constexpr std::uint32_t kQuitEvent = 0x100;  // SDL_QUIT, the first field of every SDL_Event

int descriptor(const char* variable)
{
    const char* text = std::getenv(variable);
    return text ? std::atoi(text) : -1;
}

int probeFd()
{
    static const int fd = descriptor("ANIMAL_SUDOKU_PRESENT_FD");
    return fd;
}

int quitFd()
{
    static const int fd = descriptor("ANIMAL_SUDOKU_QUIT_FD");
    return fd;
}

void stamp(int fd)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::int64_t ns = static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    if (fd >= 0 && write(fd, &ns, sizeof ns) != sizeof ns)
        std::abort();  // a lost time would make the run's figures wrong; the runner sees the crash
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer)
{
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    real(renderer);
    stamp(probeFd());
}

extern "C" int SDL_PollEvent(void* event)
{
    static const auto real = reinterpret_cast<PollEvent>(dlsym(RTLD_NEXT, "SDL_PollEvent"));
    const int got = real(event);
    std::uint32_t type = 0;
    if (got && event)
        std::memcpy(&type, event, sizeof type);
    if (type == kQuitEvent)
        stamp(quitFd());
    return got;
}
