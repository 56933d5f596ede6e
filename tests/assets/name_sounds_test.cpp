// Every spoken animal name, decoded as the game's mixer decodes it: it ends in a release, not on a cut,
// it is as loud as every other name, it does not clip and it is short.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "levels/levels.hpp"
#include "tests/assets/assets.hpp"

namespace {

using assettest::kAssets;
using assettest::manifest;

constexpr int kRate = 44100;

struct Measured {
    double endingDb;  // the last 2 ms before the sound falls for good under -50 dBFS, against its loudest 10 ms
    double rmsDb;     // dBFS over the whole file
    double peakDb;    // dBFS
    double seconds;
};

double dB(double power) { return 10.0 * std::log10(std::max(power, 1e-20)); }

Measured measure(const std::vector<float>& x)
{
    std::vector<double> sq(x.size() + 1, 0.0);  // prefix sums of the squares
    for (size_t i = 0; i < x.size(); ++i)
        sq[i + 1] = sq[i] + double(x[i]) * x[i];
    const size_t w10 = kRate / 100, w2 = kRate / 500;
    double loudest = 0.0;
    for (size_t e = w10; e <= x.size(); ++e)
        loudest = std::max(loudest, (sq[e] - sq[e - w10]) / double(w10));
    const float floor = std::pow(10.0f, -50.0f / 20.0f);
    size_t end = x.size();
    while (end > 0 && std::fabs(x[end - 1]) < floor)
        --end;
    const size_t start = end > w2 ? end - w2 : 0;
    const double tail = end > start ? (sq[end] - sq[start]) / double(end - start) : 0.0;
    float peak = 0.0f;
    for (float v : x)
        peak = std::max(peak, std::fabs(v));
    return {dB(tail) - dB(loudest), dB(sq.back() / double(x.size())), dB(double(peak) * peak),
            double(x.size()) / kRate};
}

class NameSounds : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_F32SYS, 1, 1024), 0) << Mix_GetError();
        int rate = 0, channels = 0;
        Uint16 format = 0;
        ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
        ASSERT_TRUE(rate == kRate && format == AUDIO_F32SYS && channels == 1) << "the mixer opened another format";
    }
    static void TearDownTestSuite()
    {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    static std::vector<float> decode(const std::string& file)
    {
        Mix_Chunk* c = Mix_LoadWAV(file.c_str());
        if (!c)
            return {};
        const auto* f = reinterpret_cast<const float*>(c->abuf);
        std::vector<float> samples(f, f + c->alen / sizeof(float));
        Mix_FreeChunk(c);
        return samples;
    }
};

TEST_F(NameSounds, EndInAReleaseAtOneLevelWithoutClipping)
{
    std::set<std::string> names;
    for (const auto& level : levels::allLevels())
        for (const auto& slot : level.slots)
            names.insert(slot.sound);
    ASSERT_GT(names.size(), 100u);
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(manifest()["sounds"].contains(name));
        const auto samples = decode((kAssets / manifest()["sounds"][name]["file"].get<std::string>()).string());
        ASSERT_FALSE(samples.empty()) << Mix_GetError();
        const Measured m = measure(samples);
        EXPECT_LE(m.endingDb, -35.0) << "the word stops while still loud";
        EXPECT_NEAR(m.rmsDb, -18.0, 0.5);
        EXPECT_LT(m.peakDb, 0.0) << "clips";
        EXPECT_LT(m.seconds, 2.0);
    }
}

// The measure itself, on sounds made here: a tone cut off while loud, and the same tone faded out.
TEST(NameSoundMeasure, TellsACutFromAFade)
{
    std::vector<float> tone(kRate / 2);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.3f * std::sin(2.0f * float(M_PI) * 220.0f * float(i) / kRate);
    std::vector<float> cut = tone;
    cut.resize(cut.size() + kRate / 10, 0.0f);
    EXPECT_GT(measure(cut).endingDb, -10.0);

    std::vector<float> faded = cut;
    const size_t fade = kRate / 20, from = tone.size() - fade;
    for (size_t i = 0; i < fade; ++i)
        faded[from + i] *= std::pow(10.0f, -100.0f * float(i) / float(fade) / 20.0f);  // 100 dB in 50 ms
    EXPECT_LT(measure(faded).endingDb, -35.0);
    EXPECT_NEAR(measure(faded).rmsDb, measure(cut).rmsDb, 0.5);
}

}  // namespace
