#include "platform/sdl/asset_file.hpp"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/sdl/png_check.hpp"

namespace sdlfront {

bool readAssetFile(const std::filesystem::path& file, std::vector<unsigned char>& bytes, std::string& why,
                   std::size_t maxBytes)
{
    bytes.clear();
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        why = "cannot be opened (" + std::generic_category().message(errno) + ")";
        return false;
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = S_ISDIR(st.st_mode) ? "is a folder" : "is not a regular file";
        ::close(fd);
        return false;
    }
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        why = "is too large (" + std::to_string(st.st_size) + " bytes)";
        ::close(fd);
        return false;
    }
    // One byte more than fstat gave shows a file that grew meanwhile.
    bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n > 0)
            got += static_cast<std::size_t>(n);
        else if (n == 0)
            break;
        else if (errno != EINTR) {
            why = "cannot be read (" + std::generic_category().message(errno) + ")";
            ::close(fd);
            return false;
        }
    }
    ::close(fd);
    if (got == bytes.size()) {
        why = "changes while it is read";
        return false;
    }
    bytes.resize(got);
    return true;
}

namespace {

// An SDL stream over bytes it owns.
struct OwnedBytes {
    std::vector<unsigned char> bytes;
    std::size_t at = 0;
};

OwnedBytes& owned(SDL_RWops* rw) { return *static_cast<OwnedBytes*>(rw->hidden.unknown.data1); }

Sint64 ownedSize(SDL_RWops* rw) { return static_cast<Sint64>(owned(rw).bytes.size()); }

Sint64 ownedSeek(SDL_RWops* rw, Sint64 offset, int whence)
{
    OwnedBytes& o = owned(rw);
    const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(o.at)
                                                                           : static_cast<Sint64>(o.bytes.size());
    const Sint64 to = base + offset;
    if (to < 0 || to > static_cast<Sint64>(o.bytes.size()))
        return SDL_SetError("seek outside the asset");
    o.at = static_cast<std::size_t>(to);
    return to;
}

size_t ownedRead(SDL_RWops* rw, void* out, size_t size, size_t count)
{
    OwnedBytes& o = owned(rw);
    if (size == 0)
        return 0;
    const std::size_t whole = std::min(count, (o.bytes.size() - o.at) / size);
    std::memcpy(out, o.bytes.data() + o.at, whole * size);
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
    std::vector<unsigned char> bytes;
    if (!readAssetFile(file, bytes, why))
        return nullptr;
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
    std::vector<unsigned char> bytes;
    if (!readAssetFile(file, bytes, why))
        return nullptr;
    if (!checkPng(bytes.data(), bytes.size(), why))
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
