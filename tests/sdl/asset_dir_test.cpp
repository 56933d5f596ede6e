// Where the game looks for its assets: the flag, an installed tree beside the binary, the source tree for a
// binary in its build folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/asset_dir.hpp"
#include "tests/support/harness.hpp"

namespace {

namespace fs = std::filesystem;

// Each row gives the flag's folder, the binary's path and the folder findAssetDir must return for
// them.
TEST(AssetDir, FlagThenInstalledTreeThenSourceTree)
{
    testsupport::TempDir dir;
    // Only moved gets real folders below. Nothing is created under bare, so the installed place
    // expected for it is worked out from the binary's path, not found on disk.
    const fs::path moved = dir.path() / "moved", bare = dir.path() / "bare", build = ANIMAL_SUDOKU_BUILD_DIR;
    fs::create_directories(moved / "share" / "animal-sudoku");
    fs::create_directories(moved / "bin");
    struct Case {
        const char* what;
        fs::path given, exe, expected;
    };
    // The "-other" row begins with the same text as the build folder, so comparing plain string
    // prefixes would wrongly give the source tree; whole path components have to match. An empty
    // given path stands for no flag, and an empty exe for an unknown binary.
    const std::vector<Case> cases = {
        {"the flag wins over an installed tree", "/some/assets", moved / "bin" / "animal-sudoku", "/some/assets"},
        {"an installed tree, wherever it was moved", "", moved / "bin" / "animal-sudoku",
         moved / "share" / "animal-sudoku"},
        {"a binary in the build folder", "", build / "app" / "animal-sudoku", ANIMAL_SUDOKU_ASSET_DIR},
        {"nothing installed outside the build folder: the installed place, to be reported", "",
         bare / "bin" / "animal-sudoku", bare / "share" / "animal-sudoku"},
        {"a folder named like the build folder is not inside it", "",
         fs::path(build.string() + "-other") / "bin" / "animal-sudoku",
         fs::path(build.string() + "-other") / "share" / "animal-sudoku"},
        {"the binary unknown", "", "", ANIMAL_SUDOKU_ASSET_DIR},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sdlfront::findAssetDir(c.given, c.exe), c.expected) << c.what;
}

}  // namespace
