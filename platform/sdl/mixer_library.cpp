/*
 * Loads SDL_mixer at run time, once, and gives callers either its full table of functions or the
 * reason there is none.
 */
#include "platform/sdl/mixer_library.hpp"

namespace sdlfront {

namespace {

// The name of SDL_mixer 2's one ABI.
constexpr const char* kMixerSoname = "libSDL2_mixer-2.0.so.0";

struct Loaded {
    MixerLibrary mixer{};
    std::string why;  // empty when loaded
};

const Loaded& loaded()
{
    // A failure is kept as well: later calls repeat the same reason without another try.
    static const Loaded once = [] {
        Loaded l;
        platform::SharedLibrary lib(kMixerSoname);
        if (!lib.loaded()) {
            l.why = lib.why();
            return l;
        }
        MixerLibrary& table = l.mixer;
        const bool complete = SDLFRONT_MIXER_FUNCTIONS(PLATFORM_LIBRARY_BIND) true;
        if (!complete)
            l.why = lib.why();
        return l;
    }();
    return once;
}

}  // namespace

const MixerLibrary* loadMixer(std::string& why)
{
    const Loaded& l = loaded();
    why = l.why;
    // A table with even one function unbound is withheld, so callers need not test single entries.
    return l.why.empty() ? &l.mixer : nullptr;
}

void MixerFree::operator()(Mix_Chunk* c) const { loaded().mixer.freeChunk(c); }
void MixerFree::operator()(Mix_Music* m) const { loaded().mixer.freeMusic(m); }

}  // namespace sdlfront
