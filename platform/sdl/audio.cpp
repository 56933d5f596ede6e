/*
 * Turns requests by sound name into SDL_mixer calls, sending a name to the single music stream or
 * to one of the effect channels as the manifest marks it. Two flags steer every request: until
 * tried_ is set it is queued, and after that it is carried out if open_ is set and dropped if not.
 * Opening the device replays the queue through the same play and stop. The mixer library pointer
 * is used only once the device is open, and loaded sounds stay in the caches until the destructor.
 */
#include "platform/sdl/audio.hpp"

#include <SDL.h>

#include <ostream>

#include "platform/sdl/asset_file.hpp"
#include "platform/shown_word.hpp"

namespace sdlfront {

// The manifest and the stream are kept by reference and must outlive this object. The caches also
// hold warn_, which is declared before them and so is built first and destroyed last.
MixerAudio::MixerAudio(const Manifest& manifest, std::ostream& warn, Device device)
    : manifest_(manifest),
      warn_(warn),
      log_(warn),
      chunks_(manifest.sounds, manifest, warn_, "sound"),
      musics_(manifest.sounds, manifest, warn_, "sound")
{
    if (device == Device::OpenNow)
        openDevice();
}

void MixerAudio::openDevice()
{
    if (tried_)
        return;
    // Set before the replay below, so that play and stop act on the device instead of queueing
    // again. It stays set after a failure too: the device is not tried twice, and the queued
    // requests are dropped.
    tried_ = true;
    std::vector<Request> waiting = std::move(waiting_);
    waiting_.clear();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_ << "animal-sudoku: no audio (" << SDL_GetError() << "); playing silent\n";
        return;
    }
    std::string why;
    mix_ = loadMixer(why);
    if (!mix_) {
        log_ << "animal-sudoku: no audio (" << why << "); playing silent\n";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mix_->init(MIX_INIT_OGG);
    if (mix_->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_ << "animal-sudoku: no audio device (" << Mix_GetError() << "); playing silent\n";
        // Each failure undoes just the steps that succeeded before it, so the destructor has
        // nothing to close when open_ is false.
        mix_->quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    mix_->allocateChannels(kChannels);
    // As many entries as mixer channels, so one index means the same channel in both.
    channels_.resize(kChannels);
    mix_->volume(-1, kVolumes.sounds);
    mix_->volumeMusic(kVolumes.music);
    for (const Request& r : waiting) {
        if (r.stop)
            stop(r.sound);
        else
            play(r.sound, r.priority, r.loop);
    }
}

MixerAudio::~MixerAudio()
{
    // Nothing is loaded before the device is open, so the caches are empty here.
    if (!open_)
        return;
    mix_->haltChannel(-1);
    mix_->haltMusic();
    // Sounds are freed after playback is halted and while the mixer is still open, since freeing
    // them calls into it.
    chunks_.clear();
    musics_.clear();
    if (leaveDevice_)
        return;
    mix_->closeAudio();
    mix_->quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

namespace {

// A sound's file opened by load (SDL_mixer's chunk or music loader, which take the stream over); null with why.
template <typename Ptr, typename Load>
Ptr openSound(const SoundAsset& asset, std::string& why, Load load)
{
    // The stream is not closed here, even when loading fails: the callers pass 1 to the loader,
    // which hands it over. The reason from openAsset is wrapped into the full message.
    Ptr sound;
    if (SDL_RWops* rw = openAsset(asset.file, why); !rw)
        why = "cannot be used: " + platform::shownPath(asset.file) + " " + why + "; silent";
    else if (sound.reset(load(rw)); !sound)
        why = std::string("cannot be loaded (") + Mix_GetError() + "); silent";
    return sound;
}

}  // namespace

// The pointer is borrowed from the cache, or null for a sound that cannot be used. Needs mix_ set,
// so it is called only with the device open.
Mix_Chunk* MixerAudio::chunk(const std::string& name)
{
    const MixerLibrary* mix = mix_;
    return chunks_
        .get(
            name,
            [mix](const SoundAsset& asset, std::string& why) {
                return openSound<ChunkPtr>(asset, why, [mix](SDL_RWops* rw) { return mix->loadWav(rw, 1); });
            },
            [](std::string& why) {
                why = "is not in the asset manifest; silent";
                return ChunkPtr();
            })
        .get();
}

Mix_Music* MixerAudio::music(const std::string& name)
{
    const MixerLibrary* mix = mix_;
    return musics_
        .get(
            name,
            [mix](const SoundAsset& asset, std::string& why) {
                // The music keeps the stream, which it reads as it plays.
                return openSound<MusicPtr>(asset, why, [mix](SDL_RWops* rw) { return mix->loadMusic(rw, 1); });
            },
            [](std::string&) { return MusicPtr(); })  // play() only asks for music that the manifest lists
        .get();
}

void MixerAudio::play(std::string_view soundView, int priority, bool loop)
{
    if (!tried_)
        waiting_.push_back(Request{std::string(soundView), priority, loop, false});
    if (!open_)
        return;
    const std::string sound(soundView);
    auto asset = manifest_.sounds.find(sound);
    if (asset != manifest_.sounds.end() && asset->second.music) {
        Mix_Music* m = music(sound);
        // Music counts plays, so 1 is once; the channel call further down counts repeats, so there
        // once is 0. In both, -1 loops without end.
        if (m && mix_->playMusic(m, loop ? -1 : 1) == 0)
            musicName_ = sound;
        return;
    }
    Mix_Chunk* c = chunk(sound);
    if (!c)
        return;
    int channel = -1;
    for (int i = 0; i < kChannels && channel < 0; ++i)
        if (!mix_->playing(i))
            channel = i;
    // With all channels busy, each entry in channels_ describes what is playing now, so the
    // priorities can be compared. If channels 3 and 7 have priority 2 and the others 5, a new
    // sound of 4 takes channel 3, the first of the lowest; a new sound of 2 is dropped, as equal
    // is not lower.
    if (channel < 0) {
        int lowest = -1;
        for (int i = 0; i < kChannels; ++i)
            if (channels_[i].priority < priority && (lowest < 0 || channels_[i].priority < channels_[lowest].priority))
                lowest = i;
        if (lowest < 0)
            return;  // everything playing matters as much or more
        mix_->haltChannel(lowest);
        channel = lowest;
    }
    if (mix_->playChannel(channel, c, loop ? -1 : 0) >= 0)
        channels_[channel] = Channel{sound, priority};
}

void MixerAudio::stop(std::string_view sound)
{
    if (!tried_)
        waiting_.push_back(Request{std::string(sound), 0, false, true});
    if (!open_)
        return;
    if (sound == musicName_) {
        mix_->haltMusic();
        musicName_.clear();
    }
    // An entry keeps its name after the sound has ended, so the mixer is asked as well. One sound
    // may be on several channels, and all of them are halted.
    for (int i = 0; i < kChannels; ++i)
        if (channels_[i].sound == sound && mix_->playing(i))
            mix_->haltChannel(i);
}

bool MixerAudio::isPlaying(std::string_view sound) const
{
    if (!tried_) {
        // Searched from the newest, since the last request for a sound decides: after play A, stop
        // A, play B, the answer is false for A and true for B.
        for (auto r = waiting_.rbegin(); r != waiting_.rend(); ++r)
            if (r->sound == sound)
                return !r->stop;
        return false;
    }
    if (!open_)
        return false;
    // musicName_ also stays set when a piece ends by itself, so the name alone does not prove that
    // it is playing.
    if (!musicName_.empty() && sound == musicName_ && mix_->playingMusic())
        return true;
    for (int i = 0; i < kChannels; ++i)
        if (channels_[i].sound == sound && mix_->playing(i))
            return true;
    return false;
}

}  // namespace sdlfront
