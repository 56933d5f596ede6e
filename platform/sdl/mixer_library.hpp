#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>

namespace sdlfront {

// SDL_mixer, loaded when the audio device first opens instead of at exec. It and the decoders it links
// (FluidSynth with GLib and JACK, ModPlug, Opus, Vorbis ...) are some fourteen shared libraries that a window's
// first frame does not need, and the device opens after that frame. Once loaded it stays for the process.
struct MixerLibrary {
    decltype(&Mix_Init) init;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_VolumeMusic) volumeMusic;
    decltype(&Mix_LoadWAV_RW) loadWav;
    decltype(&Mix_LoadMUS_RW) loadMusic;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_FreeMusic) freeMusic;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_PlayMusic) playMusic;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_HaltMusic) haltMusic;
    decltype(&Mix_Playing) playing;
    decltype(&Mix_PlayingMusic) playingMusic;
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
