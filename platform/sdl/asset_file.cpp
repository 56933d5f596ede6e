#include "platform/sdl/asset_file.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "platform/regular_file.hpp"
#include "platform/sdl/png_check.hpp"

namespace sdlfront {

bool readAssetFile(const std::filesystem::path& file, std::string& bytes, std::string& why, std::size_t maxBytes)
{
    platform::FileRead read = platform::readRegularFile(file, maxBytes);
    switch (read.found) {
    case platform::FileRead::Found::Read:
        bytes = std::move(read.bytes);
        return true;
    case platform::FileRead::Found::TooLarge:
        why = "is too large (over " + std::to_string(maxBytes) + " bytes)";
        return false;
    case platform::FileRead::Found::Unreadable:
        why = "cannot be read (" + read.why + ")";
        return false;
    case platform::FileRead::Found::Absent:
        break;
    }
    why = "cannot be opened (" + read.why + ")";
    return false;
}

namespace {

// An SDL stream over bytes it shares.
struct OwnedBytes {
    std::shared_ptr<const std::string> bytes;
    std::size_t at = 0;
};

OwnedBytes& owned(SDL_RWops* rw) { return *static_cast<OwnedBytes*>(rw->hidden.unknown.data1); }

Sint64 ownedSize(SDL_RWops* rw) { return static_cast<Sint64>(owned(rw).bytes->size()); }

Sint64 ownedSeek(SDL_RWops* rw, Sint64 offset, int whence)
{
    OwnedBytes& o = owned(rw);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(o.at)
                                                : static_cast<Sint64>(o.bytes->size());
    const Sint64 to = base + offset;
    if (to < 0 || to > static_cast<Sint64>(o.bytes->size()))
        return SDL_SetError("seek outside the asset");
    o.at = static_cast<std::size_t>(to);
    return to;
}

size_t ownedRead(SDL_RWops* rw, void* out, size_t size, size_t count)
{
    OwnedBytes& o = owned(rw);
    if (size == 0)
        return 0;
    const std::size_t whole = std::min(count, (o.bytes->size() - o.at) / size);
    std::memcpy(out, o.bytes->data() + o.at, whole * size);
    o.at += whole * size;
    return whole;
}

size_t ownedWrite(SDL_RWops*, const void*, size_t, size_t) { return 0; }

int ownedClose(SDL_RWops* rw)
{
    delete &owned(rw);
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

SDL_RWops* openAsset(const std::filesystem::path& file, std::string& why)
{
    std::string bytes;
    if (!readAssetFile(file, bytes, why))
        return nullptr;
    return openAssetBytes(std::make_shared<const std::string>(std::move(bytes)), why);
}

SDL_RWops* openAssetBytes(std::shared_ptr<const std::string> bytes, std::string& why)
{
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        why = std::string("cannot be opened (") + SDL_GetError() + ")";
        return nullptr;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = ownedSize;
    rw->seek = ownedSeek;
    rw->read = ownedRead;
    rw->write = ownedWrite;
    rw->close = ownedClose;
    rw->hidden.unknown.data1 = new OwnedBytes{std::move(bytes)};
    return rw;
}

SDL_Surface* loadPicture(const std::filesystem::path& file, std::string& why)
{
    std::string bytes;
    if (!readAssetFile(file, bytes, why))
        return nullptr;
    if (!checkPng(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), why))
        return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    if (rw)
        SDL_RWclose(rw);
    if (!surface)
        why = std::string("cannot be decoded (") + IMG_GetError() + ")";
    return surface;
}

}  // namespace sdlfront
