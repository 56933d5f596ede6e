/*
 * Reads the asset manifest, decodes pictures and opens fonts on worker threads, then hands the
 * results over by move. The first worker builds the work lists from the manifest before it sets
 * read_; the others wait for that, and all of them share the pictures through the counter next_.
 * takeManifest can return while pictures are still being decoded, whereas take joins the threads
 * first.
 */
#include "platform/sdl/preloader.hpp"

#include <algorithm>
#include <set>

#include "platform/sdl/asset_file.hpp"

namespace sdlfront {

LoadedPicture loadForTexture(const std::filesystem::path& file)
{
    LoadedPicture loaded;
    loaded.surface.reset(loadPicture(file, loaded.why));
    return loaded;
}

Preloader::Preloader(std::filesystem::path assetDir, std::vector<std::string> pictures, unsigned threads)
    : manifestRead_(read_.get_future().share())
{
    // Five pictures and 2 threads give 2; no pictures still give 1, as the first worker also reads
    // the manifest and opens the fonts.
    const unsigned n = std::max(1u, std::min<unsigned>(threads, static_cast<unsigned>(pictures.size())));
    // SDL_TLSCleanup: an error SDL noted on a thread (a damaged picture or font) would outlive it otherwise.
    workers_.emplace_back([this, assetDir = std::move(assetDir), pictures = std::move(pictures)] {
        readManifest(assetDir, pictures);
        openFonts();
        decode();
        SDL_TLSCleanup();
    });
    for (unsigned t = 1; t < n; ++t)
        workers_.emplace_back([this] {
            manifestRead_.wait();
            decode();
            SDL_TLSCleanup();
        });
}

Preloader::~Preloader() { join(); }

void Preloader::join()
{
    for (auto& t : workers_)
        if (t.joinable())
            t.join();
}

void Preloader::readManifest(const std::filesystem::path& assetDir, const std::vector<std::string>& pictures)
{
    manifest_ = loadManifest(assetDir, said_);
    // Names the manifest lacks are skipped, and a repeated name gets one slot only.
    for (const auto& name : pictures)
        if (auto it = manifest_.sprites.find(name);
            it != manifest_.sprites.end() &&
            std::none_of(todo_.begin(), todo_.end(), [&](const Picture& p) { return p.name == name; }))
            todo_.push_back(Picture{name, it->second.file});
    // Sized before read_ is set, so that no worker sees the vector reallocate while it writes.
    loaded_.resize(todo_.size());
    for (const auto& [name, font] : manifest_.fonts)
        fontFiles_.push_back(font);
    read_.set_value();
}

void Preloader::openFonts()
{
    static const char* kCommon = "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789:.,!?'-()";
    std::set<TTF_Font*> warm;
    for (const FontAsset& font : fontFiles_) {
        std::string why;
        TTF_Font* f = fonts_.open(font.file, font.size, why);
        if (f && warm.insert(f).second)
            SurfacePtr(TTF_RenderUTF8_Blended(f, kCommon, SDL_Color{0, 0, 0, 255}));
    }
}

void Preloader::decode()
{
    // next_++ gives each index to one thread, so the slots of loaded_ need no lock.
    for (std::size_t i; (i = next_++) < todo_.size();)
        loaded_[i] = loadForTexture(todo_[i].file);
}

Manifest Preloader::takeManifest(std::ostream& warn)
{
    manifestRead_.wait();
    warn << said_.str();
    return std::move(manifest_);
}

Preload Preloader::take()
{
    join();
    Preload out;
    for (std::size_t i = 0; i < todo_.size(); ++i)
        out.pictures.emplace(todo_[i].name, std::move(loaded_[i]));
    out.fonts = std::move(fonts_);
    return out;
}

}  // namespace sdlfront
