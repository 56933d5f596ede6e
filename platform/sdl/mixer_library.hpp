#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>

#include "platform/shared_library.hpp"

namespace sdlfront {

// SDL_mixer, loaded when the audio device first opens instead of at exec. It and the decoders it links
// (FluidSynth with GLib and JACK, ModPlug, Opus, Vorbis ...) are some fourteen shared libraries that a window's
// first frame does not need, and the device opens after that frame. Once loaded it stays for the process.
#define SDLFRONT_MIXER_FUNCTIONS(X)           \
    X(init, Mix_Init)                         \
    X(quit, Mix_Quit)                         \
    X(openAudio, Mix_OpenAudio)               \
    X(closeAudio, Mix_CloseAudio)             \
    X(allocateChannels, Mix_AllocateChannels) \
    X(volume, Mix_Volume)                     \
    X(volumeMusic, Mix_VolumeMusic)           \
    X(loadWav, Mix_LoadWAV_RW)                \
    X(loadMusic, Mix_LoadMUS_RW)              \
    X(freeChunk, Mix_FreeChunk)               \
    X(freeMusic, Mix_FreeMusic)               \
    X(playChannel, Mix_PlayChannel)           \
    X(playMusic, Mix_PlayMusic)               \
    X(haltChannel, Mix_HaltChannel)           \
    X(haltMusic, Mix_HaltMusic)               \
    X(playing, Mix_Playing)                   \
    X(playingMusic, Mix_PlayingMusic)
struct MixerLibrary {
    SDLFRONT_MIXER_FUNCTIONS(PLATFORM_LIBRARY_MEMBER)
};

// The library, loaded at the first call; null when it cannot be, with the reason in why.
const MixerLibrary* loadMixer(std::string& why);

// Owning handles of SDL_mixer's sounds, which only a loaded library can have made.
struct MixerFree {
    void operator()(Mix_Chunk* c) const;
    void operator()(Mix_Music* m) const;
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, MixerFree>;
using MusicPtr = std::unique_ptr<Mix_Music, MixerFree>;

}  // namespace sdlfront
