#pragma once

#include <atomic>
#include <filesystem>
#include <future>
#include <iosfwd>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/sdl/manifest.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/sdl/text_cache.hpp"

namespace sdlfront {

// A picture decoded ahead (null when missing or unreadable: why says why).
struct LoadedPicture {
    SurfacePtr surface;
    std::string why;
};

// A picture decoded, on a Preloader's thread or when first drawn, to the RGBA bytes that every texture is made
// of, texts' too: the GL renderers upload them as they are, with no conversion on the drawing thread, and one
// drawing pipeline serves every texture.
LoadedPicture loadForTexture(const std::filesystem::path& file);

// What a Preloader did: pictures decoded and fonts opened.
struct Preload {
    std::unordered_map<std::string, LoadedPicture> pictures;
    FontFiles fonts;
};

// Work done ahead on other threads while the window and its renderer come up: the asset manifest read, the
// first room's pictures decoded, the manifest's fonts opened with their common glyphs rendered once (on one
// thread: SDL_ttf is not for concurrent use). The threads are all made at once by the calling thread: one made
// later, while that thread loads the GL driver, would wait behind the loader's lock. Needs TTF_Init done, and
// no other use of SDL_ttf until take().
class Preloader {
public:
    Preloader(std::filesystem::path assetDir, std::vector<std::string> pictures, unsigned threads);
    ~Preloader();  // waits for the threads; what was not taken is freed
    Preloader(const Preloader&) = delete;
    Preloader& operator=(const Preloader&) = delete;

    // Waits for the manifest and hands it over; what its reading had to say goes to warn now.
    Manifest takeManifest(std::ostream& warn);
    // Waits for the work and hands it over.
    Preload take();

private:
    struct Picture {
        std::string name;
        std::filesystem::path file;
    };
    void readManifest(const std::filesystem::path& assetDir, const std::vector<std::string>& pictures);
    void openFonts();
    void decode();
    void join();

    Manifest manifest_;
    std::ostringstream said_;  // the manifest's warnings, for the thread that takes it
    std::promise<void> read_;
    std::shared_future<void> manifestRead_;
    // Made from the manifest before it is read_, so that the threads need it no more once it is taken.
    std::vector<Picture> todo_;
    std::vector<FontAsset> fontFiles_;
    std::vector<LoadedPicture> loaded_;
    std::atomic<std::size_t> next_{0};
    FontFiles fonts_;
    std::vector<std::thread> workers_;
};

}  // namespace sdlfront
