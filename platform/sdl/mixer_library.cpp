/*
 * Loads SDL_mixer at run time and binds its functions into a table that the audio code calls
 * through. The work happens on the first call and its outcome, good or bad, is kept for the rest
 * of the process, so a failed load is not tried again.
 */
#include "platform/sdl/mixer_library.hpp"

#include "platform/shared_library.hpp"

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
    // A local static is initialised once, even if several threads arrive together.
    static const Loaded once = [] {
        Loaded l;
        platform::SharedLibrary lib(kMixerSoname);
        if (!lib.loaded()) {
            l.why = lib.why();
            return l;
        }
        MixerLibrary& m = l.mixer;
        // The chain stops at the first function that cannot be bound, and why() is read straight
        // after it.
        const bool complete = lib.bind(m.init, "Mix_Init") && lib.bind(m.quit, "Mix_Quit") &&
                              lib.bind(m.openAudio, "Mix_OpenAudio") && lib.bind(m.closeAudio, "Mix_CloseAudio") &&
                              lib.bind(m.allocateChannels, "Mix_AllocateChannels") &&
                              lib.bind(m.volume, "Mix_Volume") && lib.bind(m.volumeMusic, "Mix_VolumeMusic") &&
                              lib.bind(m.loadWav, "Mix_LoadWAV_RW") && lib.bind(m.loadMusic, "Mix_LoadMUS_RW") &&
                              lib.bind(m.freeChunk, "Mix_FreeChunk") && lib.bind(m.freeMusic, "Mix_FreeMusic") &&
                              lib.bind(m.playChannel, "Mix_PlayChannel") && lib.bind(m.playMusic, "Mix_PlayMusic") &&
                              lib.bind(m.haltChannel, "Mix_HaltChannel") && lib.bind(m.haltMusic, "Mix_HaltMusic") &&
                              lib.bind(m.playing, "Mix_Playing") && lib.bind(m.playingMusic, "Mix_PlayingMusic");
        if (!complete)
            l.why = lib.why();
        return l;
    }();
    return once;
}

}  // namespace

// On success why is emptied. On failure the table may be partly filled, so null is returned
// instead of it.
const MixerLibrary* loadMixer(std::string& why)
{
    const Loaded& l = loaded();
    why = l.why;
    return l.why.empty() ? &l.mixer : nullptr;
}

// Uses the same table that loaded the sound, so it may run only after loadMixer() has succeeded:
// otherwise the function pointer may be null.
void MixerFree::operator()(Mix_Chunk* c) const { loaded().mixer.freeChunk(c); }
void MixerFree::operator()(Mix_Music* m) const { loaded().mixer.freeMusic(m); }

}  // namespace sdlfront
