#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace sdlfront {

struct SpriteAsset {
    std::filesystem::path file;  // absolute, or relative to the working folder
    int frames = 1;
    int width = 0;  // of one frame
    int height = 0;
    int xorigin = 0;
    int yorigin = 0;
};

struct SoundAsset {
    std::filesystem::path file;
    bool music = false;
};

struct FontAsset {
    std::filesystem::path file;
    int size = 16;
};

// The game's pictures, sounds and fonts by name, as assets/manifest.json lists them.
struct Manifest {
    std::unordered_map<std::string, SpriteAsset> sprites;
    std::unordered_map<std::string, SoundAsset> sounds;
    std::unordered_map<std::string, FontAsset> fonts;
    // The folder or its manifest could not be read, which was said once: every name is a placeholder, and
    // names missing from the manifest are not worth a line each.
    bool unread = false;
    std::unordered_set<std::string> refused;  // entries not used, each already reported
};

// Bounds of the manifest's numbers (picture sizes and origins are bounded by kMaxPictureSide).
inline constexpr int kMaxFrames = 4096;
inline constexpr int kMaxFontSize = 512;
inline constexpr std::size_t kMaxManifestBytes = 4u << 20;

// Reads the manifest; files are made relative to assetDir. An entry whose file is not inside assetDir
// or whose numbers are out of range is refused with one line on warn; a missing or unreadable folder, or
// a missing or garbled manifest, gives what could be read (possibly nothing) and one line on warn.
Manifest loadManifest(const std::filesystem::path& assetDir, std::ostream& warn);
Manifest parseManifest(std::istream& in, const std::filesystem::path& assetDir, std::ostream& warn);

}  // namespace sdlfront
