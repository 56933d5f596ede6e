/*
 * Drives MixerAudio over a manifest of small test assets and asks it, by sound name, what is
 * playing after plays and stops. It covers priorities on full channels, the music volume, requests
 * made before the device opens, an unknown sound and a driver that does not exist. The fixture
 * writes the assets and loads the manifest before each test. Manifest loading and the mixer share
 * one log, which tests search for warnings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/sdl/audio.hpp"
#include "test_assets.hpp"
#include "tests/support/harness.hpp"

namespace {

class SdlAudio : public ::testing::Test {
protected:
    void SetUp() override
    {
        sdltest::writeAssets(data.path());
        manifest = sdlfront::loadManifest(data.path(), log);
    }
    testsupport::TempDir data;
    std::ostringstream log;
    sdlfront::Manifest manifest;
};

TEST_F(SdlAudio, PlaysStopsAndLoopsMusic)
{
    sdlfront::MixerAudio audio(manifest, log);
    ASSERT_TRUE(audio.available()) << log.str();
    audio.play("snd_beep", 2, false);
    EXPECT_TRUE(audio.isPlaying("snd_beep"));
    EXPECT_FALSE(audio.isPlaying("snd_music"));
    audio.stop("snd_beep");
    EXPECT_FALSE(audio.isPlaying("snd_beep"));

    audio.play("snd_music", 1, true);
    EXPECT_TRUE(audio.isPlaying("snd_music"));
    EXPECT_FALSE(audio.isPlaying("snd_beep"));
    audio.stop("snd_music");
    EXPECT_FALSE(audio.isPlaying("snd_music"));
}

TEST_F(SdlAudio, WhatIsAskedBeforeTheDeviceOpensPlaysInOrderOnceItIs)
{
    sdlfront::MixerAudio audio(manifest, log, sdlfront::MixerAudio::Device::Later);
    EXPECT_FALSE(audio.available());
    audio.play("snd_beep", 2, false);
    audio.play("snd_music", 1, true);
    audio.stop("snd_beep");
    audio.stop("snd_music");
    audio.play("snd_music", 1, true);
    audio.play("snd_long", 1, true);
    // The same answers must hold before the device opens, from the requests alone, and after, when
    // they are carried out. Losing the order would leave the music stopped, since its stop comes
    // between two plays.
    for (bool open : {false, true}) {
        if (open)
            audio.openDevice();
        EXPECT_EQ(audio.available(), open) << log.str();
        EXPECT_FALSE(audio.isPlaying("snd_beep")) << "open " << open;
        EXPECT_TRUE(audio.isPlaying("snd_music")) << "open " << open;
        EXPECT_TRUE(audio.isPlaying("snd_long")) << "open " << open;
    }
    audio.play("snd_beep", 2, false);
    EXPECT_TRUE(audio.isPlaying("snd_beep"));
}

TEST_F(SdlAudio, MusicPlaysWellUnderTheSounds)
{
    sdlfront::MixerAudio audio(manifest, log);
    ASSERT_TRUE(audio.available()) << log.str();
    audio.play("snd_music", 1, true);
    // A volume of -1 asks the mixer for the current value without changing it.
    const int music = Mix_VolumeMusic(-1), sounds = Mix_Volume(0, -1);
    EXPECT_EQ(sounds, sdlfront::MixerAudio::kVolumes.sounds);
    EXPECT_EQ(music, sdlfront::MixerAudio::kVolumes.music);
    EXPECT_EQ(Mix_Volume(sdlfront::MixerAudio::kChannels - 1, -1), sounds);
    // -6 dB is a ratio of about 0.501, so 64 against 128 (-6.02 dB) would pass. Without the cast
    // to double, integer division would give 0 and a logarithm of minus infinity, which passes
    // whatever the volumes.
    EXPECT_LE(20 * std::log10(double(music) / sounds), -6.0) << "music at least 6 dB under the names";
}

TEST_F(SdlAudio, BusyChannelsGoToHigherPriority)
{
    sdlfront::MixerAudio audio(manifest, log);
    ASSERT_TRUE(audio.available()) << log.str();
    // Looping sounds at priority 1 fill the channels and do not end by themselves, so a later
    // sound must take one over. Equal priority is not enough for that.
    for (int i = 0; i < sdlfront::MixerAudio::kChannels; ++i)
        audio.play("snd_long", 1, true);
    audio.play("snd_beep", 1, false);
    EXPECT_FALSE(audio.isPlaying("snd_beep")) << "no channel of lower priority to take";
    audio.play("snd_beep", 0, false);
    EXPECT_FALSE(audio.isPlaying("snd_beep"));
    audio.play("snd_beep", 3, false);
    EXPECT_TRUE(audio.isPlaying("snd_beep"));
    // isPlaying goes by name: the beep took one channel, and the long sound still loops on others.
    EXPECT_TRUE(audio.isPlaying("snd_long"));
    // The music has a channel of its own.
    audio.play("snd_music", 1, true);
    EXPECT_TRUE(audio.isPlaying("snd_music"));
}

TEST_F(SdlAudio, MissingSoundIsSilentWithOneWarning)
{
    sdlfront::MixerAudio audio(manifest, log);
    audio.play("snd_none", 5, false);
    audio.play("snd_none", 5, true);
    EXPECT_FALSE(audio.isPlaying("snd_none"));
    audio.stop("snd_none");
    const std::string warnings = log.str();
    ASSERT_NE(warnings.find("snd_none"), std::string::npos);
    // The first and last places of the name are the same, so it was logged once for two plays and
    // a stop.
    EXPECT_EQ(warnings.find("snd_none"), warnings.rfind("snd_none"));
}

TEST_F(SdlAudio, WithoutADeviceTheGameIsSilent)
{
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        sdlfront::MixerAudio audio(manifest, log);
        EXPECT_FALSE(audio.available());
        audio.play("snd_music", 1, true);
        audio.play("snd_beep", 1, false);
        EXPECT_FALSE(audio.isPlaying("snd_music"));
        audio.stop("snd_music");
    }
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    EXPECT_NE(log.str().find("silent"), std::string::npos);
}

}  // namespace
