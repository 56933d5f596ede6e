#pragma once

#include <SDL_mixer.h>

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/services.hpp"
#include "platform/sdl/asset_cache.hpp"
#include "platform/sdl/manifest.hpp"
#include "platform/sdl/mixer_library.hpp"

namespace sdlfront {

// Sounds and music through SDL_mixer (loaded with the device: mixer_library.hpp). Sounds load on first use. When every
// channel is busy a new sound takes the channel of the lowest-priority sound playing, if that is lower than its own;
// otherwise it is dropped. Without an audio device everything is silent and nothing plays.
//
// The device may open later than the audio is made (Device::Later, then openDevice()): a window opens
// faster without the audio start beside it. What is asked before that waits and plays, in order, once the
// device is open; meanwhile isPlaying answers as if it played.
class MixerAudio final : public engine::Audio {
public:
    static constexpr int kChannels = 16;
    // Mixer volumes (0..MIX_MAX_VOLUME), the one place where the kinds of sound are balanced. The names
    // and the jingle are made at about -18 dBFS RMS (tools/assets/gen_sounds.js) and play at full volume;
    // the music, made at the same level, plays at a third (-9.7 dB), well under the spoken names.
    struct Volumes {
        int sounds;
        int music;
    };
    static constexpr Volumes kVolumes{MIX_MAX_VOLUME, MIX_MAX_VOLUME / 3};

    enum class Device { OpenNow, Later };

    MixerAudio(const Manifest& manifest, std::ostream& warn, Device device = Device::OpenNow);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void play(std::string_view sound, int priority, bool loop) override;
    void stop(std::string_view sound) override;
    bool isPlaying(std::string_view sound) const override;

    // Opens the device, if it is not yet open or tried, and plays what was asked before.
    void openDevice();
    bool available() const { return open_; }
    // For a process that ends next: the device stays open and the exit closes it. Closing it waits for SDL's
    // audio thread to drain two buffers (some 50 ms); with every channel halted first there is nothing left
    // to hear. Everything else is still freed.
    void leaveDeviceToExit() { leaveDevice_ = true; }

private:
    struct Channel {
        std::string sound;
        int priority = 0;
    };
    struct Request {  // a play or (stop) a stop asked before the device was tried
        std::string sound;
        int priority = 0;
        bool loop = false;
        bool stop = false;
    };
    Mix_Chunk* chunk(const std::string& name);
    Mix_Music* music(const std::string& name);

    const Manifest& manifest_;
    WarnOnce warn_;
    std::ostream& log_;
    bool tried_ = false;  // the device was opened, or failed to
    bool open_ = false;
    bool leaveDevice_ = false;
    const MixerLibrary* mix_ = nullptr;        // loaded when the device opens
    AssetCache<SoundAsset, ChunkPtr> chunks_;  // null: could not load
    AssetCache<SoundAsset, MusicPtr> musics_;
    std::string musicName_;
    std::vector<Channel> channels_;
    std::vector<Request> waiting_;
};

}  // namespace sdlfront
