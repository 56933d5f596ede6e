/*
 * Gives tests the asset directory, set at compile time, and its manifest, parsed once at the first
 * call.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace assettest {

inline const std::filesystem::path kAssets = ANIMAL_SUDOKU_ASSET_DIR;

inline const nlohmann::json& manifest()
{
    static const nlohmann::json m = nlohmann::json::parse(std::ifstream(kAssets / "manifest.json"));
    return m;
}

}  // namespace assettest
