#include "platform/sdl/asset_dir.hpp"

#include <system_error>

#ifndef ANIMAL_SUDOKU_ASSET_DIR
#define ANIMAL_SUDOKU_ASSET_DIR "assets"
#endif
#ifndef ANIMAL_SUDOKU_INSTALLED_ASSETS
#define ANIMAL_SUDOKU_INSTALLED_ASSETS "../share/animal-sudoku"
#endif
#ifndef ANIMAL_SUDOKU_BUILD_DIR
#define ANIMAL_SUDOKU_BUILD_DIR ""
#endif

namespace sdlfront {

namespace fs = std::filesystem;

namespace {

// Whether path lies inside folder (both absolute; compared part by part, so /build2 is not in /build).
bool inside(const fs::path& path, const fs::path& folder)
{
    if (folder.empty())
        return false;
    auto p = path.begin();
    for (const fs::path& part : folder) {
        if (part.empty())
            continue;  // a trailing separator
        if (p == path.end() || *p != part)
            return false;
        ++p;
    }
    return true;
}

}  // namespace

fs::path findAssetDir(const fs::path& given, const fs::path& exe)
{
    if (!given.empty())
        return given;
    if (exe.empty())
        return ANIMAL_SUDOKU_ASSET_DIR;
    // The binary's folder is bin/ of its tree; the step from there to the data comes from the install layout.
    const fs::path installed = (exe.parent_path() / ANIMAL_SUDOKU_INSTALLED_ASSETS).lexically_normal();
    std::error_code ec;
    if (fs::is_directory(installed, ec))
        return installed;
    if (inside(exe.lexically_normal(), fs::path(ANIMAL_SUDOKU_BUILD_DIR).lexically_normal()))
        return ANIMAL_SUDOKU_ASSET_DIR;
    return installed;
}

fs::path findAssetDir(const fs::path& given)
{
    if (!given.empty())
        return given;
    // Linux names the running binary here, with every link resolved.
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return findAssetDir(given, ec ? fs::path() : exe);
}

}  // namespace sdlfront
