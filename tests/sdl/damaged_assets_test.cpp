// Damaged copies of the game's real assets, and a manifest with numbers and names out of bounds: each gives
// its placeholder (or silence, or the default face) with one warning, soon, and nothing undefined.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <sys/stat.h>
#include <zlib.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sdl/audio.hpp"
#include "platform/sdl/session.hpp"
#include "test_assets.hpp"
#include "tests/support/harness.hpp"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// Only read from: the damages are written to copies in each case's temporary folder.
const fs::path kRealAssets = ANIMAL_SUDOKU_ASSET_DIR;

// A file that cannot be opened gives an empty vector, not a failure.
Bytes bytesOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void put(const fs::path& file, const Bytes& bytes)
{
    // Removing first makes target a new file of its own; writing without it would go through a
    // link standing under that name. Removing a name that does not exist is no error.
    fs::remove(file);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Where the first chunk of a type starts in a PNG (its length field), or 0.
std::size_t chunkAt(const Bytes& png, const char* type)
{
    // Chunks start after the 8-byte signature. Each is a 4-byte length, a 4-byte type, the data
    // and a 4-byte CRC, so 12 + length bytes lead to the next one: IHDR at 8 with 13 data bytes
    // puts the next chunk at 33. The loop's bound keeps the reads of length and type inside the
    // file.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::size_t length =
            (std::size_t{png[at]} << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3];
        if (std::equal(type, type + 4, png.begin() + static_cast<long>(at) + 4))
            return at;
        at += 12 + length;
    }
    // 0 cannot be mistaken for a find, as no chunk starts before 8.
    return 0;
}

// Overwrites four bytes in place, the highest first, so b must reach at least at + 4. 30000 is
// 0x7530 and becomes 00 00 75 30.
void bigEndian(Bytes& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

// A damage done to a real asset copied to target: a changed copy, or something else under its name.
using Damage = std::function<void(const Bytes& real, const fs::path& target)>;

// Keeps the first size(n) bytes of a file of n; size must not return more than n. The function is
// captured by copy, as the damage is run long after this call has returned.
Damage cutTo(std::function<std::size_t(std::size_t)> size)
{
    return [size](const Bytes& real, const fs::path& target) {
        put(target, Bytes(real.begin(), real.begin() + static_cast<long>(size(real.size()))));
    };
}

const Damage kHalf = cutTo([](std::size_t n) { return n / 2; });
// With no writer at the other end, a plain blocking open for reading would wait for ever. The old
// file goes first because mkfifo fails on a name that exists. A failed ASSERT leaves just this
// lambda, not the test that called it.
const Damage kFifo = [](const Bytes&, const fs::path& t) {
    fs::remove(t);
    ASSERT_EQ(::mkfifo(t.c_str(), 0600), 0);
};
// On Linux a folder can be opened for reading and fails at the first read, so a check of the open
// alone does not catch it.
const Damage kFolder = [](const Bytes&, const fs::path& t) {
    fs::remove(t);
    fs::create_directory(t);
};
// A source without an end: reading until end of file would never finish and would fill the memory.
const Damage kDevZero = [](const Bytes&, const fs::path& t) {
    fs::remove(t);
    fs::create_symlink("/dev/zero", t);
};

// Moves on one character after each find, so overlapping finds count too.
int count(const std::string& text, const std::string& word)
{
    int n = 0;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++n;
    return n;
}

TEST(DamagedAssets, EachGivesItsPlaceholderSoonWithOneWarning)
{
    struct Case {
        const char* what;
        // Its bytes are what the damage starts from, so target ends up holding a damaged form of
        // this file and not of what it held before.
        const char* real;    // in the game's asset folder
        const char* target;  // in the miniature level's asset folder
        Damage damage;
    };
    const char* button = "sprites/spr_btn_ok.png";
    const char* empty = "sprites/spr_empty.png";
    const char* sound = "sounds/snd_baboon.ogg";
    const char* beep = "sounds/snd_beep.wav";
    const char* music = "sounds/snd_music.wav";
    const char* font = "fonts/Andika-Regular.ttf";
    // The text before the colon in what picks the branch below: picture, sound, music or font. For
    // pictures, 8 bytes are the bare PNG signature and 33 are the signature with the whole IHDR
    // chunk (8 + 25), so the cuts stop the decoder at different stages.
    const Case cases[] = {
        {"picture: empty", button, empty, cutTo([](std::size_t) { return 0; })},
        {"picture: signature only", button, empty, cutTo([](std::size_t) { return 8; })},
        {"picture: cut after its header", button, empty, cutTo([](std::size_t) { return 33; })},
        {"picture: cut in half", button, empty, kHalf},
        {"picture: cut before its end", button, empty, cutTo([](std::size_t n) { return n - 1; })},
        {"picture: a bad CRC", button, empty,
         [](const Bytes& real, const fs::path& t) {
             Bytes b = real;
             // 20 bytes from the chunk's start is byte 12 of its data, past the length and the
             // type. The stored CRC stays as it was and so no longer matches.
             b[chunkAt(b, "IDAT") + 20] ^= 0x5A;
             put(t, b);
         }},
        {"picture: a header claiming 30000x30000", button, empty,
         [](const Bytes& real, const fs::path& t) {
             Bytes b = real;
             const std::size_t ihdr = chunkAt(b, "IHDR");
             // IHDR's data starts 8 bytes into the chunk, with the width in its first four bytes
             // and the height in the next four.
             bigEndian(b, ihdr + 8, 30000);
             bigEndian(b, ihdr + 12, 30000);
             // The CRC covers type and data, 4 + 13 = 17 bytes, and is stored right after the
             // data. With the old CRC left in, the file could be refused for that and the claimed
             // size would go untested.
             bigEndian(b, ihdr + 8 + 13, static_cast<std::uint32_t>(crc32(0, b.data() + ihdr + 4, 17)));
             put(t, b);
         }},
        {"picture: a FIFO", button, empty, kFifo},
        {"picture: a folder", button, empty, kFolder},
        {"picture: a link to /dev/zero", button, empty, kDevZero},
        {"sound: cut in half", sound, beep, kHalf},
        {"sound: a FIFO", sound, beep, kFifo},
        {"sound: a link to /dev/zero", sound, beep, kDevZero},
        {"music: cut in half", "sounds/snd_music.ogg", music, kHalf},
        {"music: a folder", sound, music, kFolder},
        {"font: cut in half", font, "fonts/fnt.ttf", kHalf},
        {"font: a FIFO", font, "fonts/fnt.ttf", kFifo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir data;
        const fs::path assets = data.path() / "assets";
        sdltest::writeAssets(assets);
        // "picture: a FIFO" gives "picture".
        const std::string kind = std::string(c.what).substr(0, std::string(c.what).find(':'));
        if (kind == "font") {
            // The level's font becomes a damaged copy of the game's own face.
            std::stringstream m;
            m << std::ifstream(assets / "manifest.json").rdbuf();
            auto manifest = nlohmann::json::parse(m.str());
            // The size lies within the accepted range, so the file is all that is wrong with this
            // entry.
            manifest["fonts"]["fnt_names"] = {{"file", c.target}, {"size", 22}};
            std::ofstream(assets / "manifest.json") << manifest.dump();
        }
        // Comes after the assets and the manifest are written and before anything loads them,
        // since writeAssets would otherwise put back a good file.
        c.damage(bytesOf(kRealAssets / c.real), assets / c.target);
        std::ostringstream log;
        const auto start = std::chrono::steady_clock::now();
        // Sounds need no window: the manifest and the mixer are used directly, and they share one
        // log, so a warning from either is counted.
        if (kind == "sound" || kind == "music") {
            const sdlfront::Manifest manifest = sdlfront::loadManifest(assets, log);
            sdlfront::MixerAudio audio(manifest, log);
            const char* name = kind == "sound" ? "snd_beep" : "snd_music";
            audio.play(name, 1, kind == "music");
            // The second play would repeat the warning if the failure were not remembered.
            audio.play(name, 1, kind == "music");
            audio.stop(name);
            // At most one, so a damaged sound that gives no warning passes as well; pictures and
            // fonts below need exactly one.
            EXPECT_LE(count(log.str(), std::string("sound ") + name), 1) << log.str();
        } else {
            const engine::GameContent game = sdltest::miniLevel();
            sdlfront::RunOptions options;
            options.displaySet = true;
            options.assetDir = assets;
            options.dataDir = data.path() / "settings";
            sdlfront::Session session(game, options, log);
            std::string error;
            ASSERT_TRUE(session.open(error)) << error;
            // Two frames, so that a warning given at each drawing would be counted twice. The
            // picture must also be written in spite of the damage.
            for (int frame = 0; frame < 2; ++frame) {
                session.step({});
                ASSERT_TRUE(session.renderToPng(data.path() / "shot.png", error)) << error;
            }
            SDL_Surface* shot = IMG_Load((data.path() / "shot.png").c_str());
            ASSERT_NE(shot, nullptr);
            if (kind == "picture") {
                // A point on the left edge of the cell that starts at x = 192. High red and blue
                // with hardly any green is magenta.
                const sdltest::Rgb edge = sdltest::pixel(shot, 192, 220);
                EXPECT_TRUE(edge.r > 240 && edge.g < 16 && edge.b > 240) << "the empty cell's placeholder outline";
                EXPECT_EQ(count(log.str(), "picture spr_empty"), 1) << log.str();
            } else {
                int red = 0;
                // Reddish pixels are counted over the whole 164x30 box, because a single point
                // could fall between the strokes of a letter.
                for (int y = 64; y < 94; ++y)
                    for (int x = 256; x < 420; ++x) {
                        const sdltest::Rgb p = sdltest::pixel(shot, x, y);
                        red += p.r > 150 && p.g < 110 && p.b < 110;
                    }
                EXPECT_GT(red, 30) << "the timer line in the default face";
                EXPECT_EQ(count(log.str(), "font fnt_names"), 1) << log.str();
            }
            SDL_FreeSurface(shot);
        }
        // Timed from after the damage is made. It is checked once the case has returned, so it
        // catches slow handling, while a load that blocks for ever hangs the test instead.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    }
}

TEST(DamagedAssets, ManifestNumbersOutOfRangeAndFilesOutsideTheFolderAreRefused)
{
    struct Case {
        const char* what;
        const char* section;
        const char* entry;  // JSON
        const char* says;   // in the warning; nullptr: the entry is used
    };
    // Values at the limits sit beside values past them: a font size of 513 is refused, and 4096
    // frames with 16384 for width and height are accepted. A path with ".." in it is refused even
    // where it would lead back into the folder, as sounds/../sounds/a.ogg does.
    const Case cases[] = {
        {"frames 1e300", "sprites", R"({"file": "a.png", "frames": 1e300})", "frames 1e+300 is not a whole number"},
        {"frames 2147483647", "sprites", R"({"file": "a.png", "frames": 2147483647})", "frames 2147483647"},
        {"frames 0", "sprites", R"({"file": "a.png", "frames": 0})", "frames 0"},
        {"frames 2.5", "sprites", R"({"file": "a.png", "frames": 2.5})", "frames 2.5"},
        {"width -1", "sprites", R"({"file": "a.png", "width": -1})", "width -1"},
        {"origin -1e20", "sprites", R"({"file": "a.png", "xorigin": -1e20})", "xorigin -1e+20"},
        {"height as text", "sprites", R"({"file": "a.png", "height": "64"})", "height is not a whole number"},
        {"the largest of each", "sprites",
         R"({"file": "a.png", "frames": 4096, "width": 16384, "height": 16384, "xorigin": -16384})", nullptr},
        {"font size 1e20", "fonts", R"({"file": "f.ttf", "size": 1e20})", "size 1e+20"},
        {"font size 513", "fonts", R"({"file": "f.ttf", "size": 513})", "size 513"},
        {"a file above the folder", "sounds", R"({"file": "../../etc/passwd"})", "not inside the asset folder"},
        {"an absolute file", "fonts", R"({"file": "/usr/share/fonts/x.ttf"})", "not inside the asset folder"},
        {"no file", "sounds", R"({"music": true})", "names no file"},
        {"not an object", "sprites", R"(12)", "is not a JSON object"},
        {"a file in a subfolder", "sounds", R"({"file": "sounds/../sounds/a.ogg"})", "not inside the asset folder"},
        {"a plain file in a subfolder", "sounds", R"({"file": "sounds/a.ogg"})", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the entry under the name x in its section, for example {"sprites": {"x": {"file":
        // "a.png", "frames": 0}}}.
        std::istringstream in(std::string(R"({")") + c.section + R"(": {"x": )" + c.entry + "}}");
        std::ostringstream warn;
        // The test puts nothing in /assets, so the entries that are accepted are judged by their
        // text alone.
        const sdlfront::Manifest m = sdlfront::parseManifest(in, "/assets", warn);
        // There is one entry in one section, so the sum is 0 or 1 whichever section it is.
        const std::size_t used = m.sprites.size() + m.sounds.size() + m.fonts.size();
        if (c.says) {
            EXPECT_EQ(used, 0u);
            // A refused entry is not just dropped: its name is kept in refused.
            EXPECT_TRUE(m.refused.count("x"));
            EXPECT_NE(warn.str().find(c.says), std::string::npos) << warn.str();
            // One line end means one warning, even for an entry with several members.
            EXPECT_EQ(count(warn.str(), "\n"), 1) << warn.str();
        } else {
            EXPECT_EQ(used, 1u);
            EXPECT_EQ(warn.str(), "");
        }
    }
}

}  // namespace
