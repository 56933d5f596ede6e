/*
 * Encodes a surface as PNG into a memory buffer shared with an SDL stream, then hands the finished
 * bytes to the file writer.
 */
#include "platform/sdl/screenshot.hpp"

#include <SDL_image.h>

#include <memory>
#include <string>

#include "platform/regular_file.hpp"
#include "platform/sdl/asset_file.hpp"

namespace sdlfront {

bool savePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& why)
{
    auto png = std::make_shared<std::string>();
    SDL_RWops* rw = openGrowingStream(png, why);
    if (!rw)
        return false;
    // The 1 makes SDL_image close the stream itself, so neither path closes it here.
    if (IMG_SavePNG_RW(surface, rw, 1) != 0) {
        why = std::string("cannot make the picture (") + SDL_GetError() + ")";
        return false;
    }
    return platform::writeWholeFile(file, *png, why);
}

}  // namespace sdlfront
