#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <unordered_map>

namespace sdlfront {

struct SpriteAsset {
    std::filesystem::path file;  // absolute, or relative to the working folder
    int frames = 1;
    int width = 0;   // of one frame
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
};

// Reads the manifest; files are made relative to assetDir. Entries it cannot use are skipped; a missing or
// unreadable folder, or a missing or garbled manifest, gives what could be read (possibly nothing) and one
// line on warn.
Manifest loadManifest(const std::filesystem::path& assetDir, std::ostream& warn);
Manifest parseManifest(std::istream& in, const std::filesystem::path& assetDir, std::ostream& warn);

}  // namespace sdlfront
