#include "platform/sdl/screenshot.hpp"

#include <SDL_image.h>

#include <algorithm>

#include "platform/regular_file.hpp"

namespace sdlfront {

namespace {

// An SDL stream that writes into a string that grows as needed.
struct Growing {
    std::string bytes;
    std::size_t at = 0;
};

Growing& growing(SDL_RWops* rw) { return *static_cast<Growing*>(rw->hidden.unknown.data1); }

SDL_RWops* openGrowing(Growing& target)
{
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw)
        return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &target;
    rw->size = [](SDL_RWops* c) -> Sint64 { return static_cast<Sint64>(growing(c).bytes.size()); };
    rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
        Growing& g = growing(c);
        const Sint64 base = whence == RW_SEEK_SET   ? 0
                            : whence == RW_SEEK_CUR ? static_cast<Sint64>(g.at)
                                                    : static_cast<Sint64>(g.bytes.size());
        if (base + offset < 0)
            return SDL_SetError("seek before the start");
        g.at = static_cast<std::size_t>(base + offset);
        return static_cast<Sint64>(g.at);
    };
    rw->read = [](SDL_RWops* c, void* to, std::size_t size, std::size_t count) -> std::size_t {
        Growing& g = growing(c);
        if (size == 0 || g.at >= g.bytes.size())
            return 0;
        const std::size_t whole = std::min(count, (g.bytes.size() - g.at) / size);
        std::copy_n(g.bytes.data() + g.at, whole * size, static_cast<char*>(to));
        g.at += whole * size;
        return whole;
    };
    rw->write = [](SDL_RWops* c, const void* from, std::size_t size, std::size_t count) -> std::size_t {
        Growing& g = growing(c);
        const std::size_t n = size * count;
        if (g.bytes.size() < g.at + n)
            g.bytes.resize(g.at + n);
        std::copy_n(static_cast<const char*>(from), n, g.bytes.data() + g.at);
        g.at += n;
        return count;
    };
    rw->close = [](SDL_RWops* c) {
        SDL_FreeRW(c);
        return 0;
    };
    return rw;
}

}  // namespace

bool savePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& why)
{
    Growing png;
    SDL_RWops* rw = openGrowing(png);
    if (!rw || IMG_SavePNG_RW(surface, rw, 1) != 0) {
        why = std::string("cannot make the picture (") + SDL_GetError() + ")";
        return false;
    }
    return platform::writeWholeFile(file, png.bytes, why);
}

}  // namespace sdlfront
