#pragma once

#include <filesystem>

namespace sdlfront {

// The folder of the game's pictures, sounds and fonts: the given one (--asset-dir); else share/animal-sudoku
// beside the binary's own bin/ folder, so an installed tree works wherever it was moved; else, for a binary
// inside its build folder, the source tree's assets. When none is there it is the installed place, which
// the manifest loader then reports as missing.
std::filesystem::path findAssetDir(const std::filesystem::path& given);
// The same for the binary at exe (empty: unknown).
std::filesystem::path findAssetDir(const std::filesystem::path& given, const std::filesystem::path& exe);

}  // namespace sdlfront
