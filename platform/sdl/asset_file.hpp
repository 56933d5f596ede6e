#pragma once

#include <SDL.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace sdlfront {

// The most bytes any asset file may have; the game's largest is well under a megabyte.
inline constexpr std::size_t kMaxAssetBytes = 64u << 20;

// Reads a whole asset file. Only a regular file is read, opened without blocking (a FIFO or a device
// under an asset's name must not stall the game) and at most maxBytes long. On failure returns false
// with the reason in why.
bool readAssetFile(const std::filesystem::path& file, std::string& bytes, std::string& why,
                   std::size_t maxBytes = kMaxAssetBytes);

// An asset file as SDL reads it, from memory that the stream owns and frees when it is closed: what
// SDL_ttf and SDL_mixer stream from keeps it as long as they need it. Null with the reason in why.
SDL_RWops* openAsset(const std::filesystem::path& file, std::string& why);
// A stream over bytes already read, which it shares: one font file serves every size it is opened at.
// Null with the reason in why.
SDL_RWops* openAssetBytes(std::shared_ptr<const std::string> bytes, std::string& why);

// A picture decoded from a PNG file (see decodePng): RGBA bytes, its structure checked first. Null with the
// reason in why.
SDL_Surface* loadPicture(const std::filesystem::path& file, std::string& why);

}  // namespace sdlfront
