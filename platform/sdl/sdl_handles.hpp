#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace sdlfront {

// Owning handles of what SDL and its libraries hand out; each frees its object with the library's own call.
struct SdlFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SdlFree>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlFree>;
using FontPtr = std::unique_ptr<TTF_Font, SdlFree>;

}  // namespace sdlfront
