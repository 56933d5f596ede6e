/*
 * Reads asset files whole into memory and hands them on as an SDL stream or a decoded picture.
 * Both ways start with the same bounded read, whose failures become phrases that can follow an
 * asset's name in a warning. Each stream keeps its own position over shared bytes, so several can
 * read the same bytes independently. SDL reaches that state through the callbacks set at opening,
 * until closing frees it.
 */
#include "platform/sdl/asset_file.hpp"

#include <algorithm>
#include <cstring>

#include "platform/regular_file.hpp"
#include "platform/sdl/png_codec.hpp"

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

// An SDL stream over bytes in memory that it shares. Reads and seeks stay within the bytes.
struct MemoryStream {
    std::shared_ptr<const std::string> bytes;
    std::size_t at = 0;
};

MemoryStream& stream(SDL_RWops* rw) { return *static_cast<MemoryStream*>(rw->hidden.unknown.data1); }

Sint64 streamSize(SDL_RWops* rw) { return static_cast<Sint64>(stream(rw).bytes->size()); }

Sint64 streamSeek(SDL_RWops* rw, Sint64 offset, int whence)
{
    MemoryStream& m = stream(rw);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(m.at)
                                                : static_cast<Sint64>(m.bytes->size());
    const Sint64 to = base + offset;
    // The end itself is a valid position, where reads give 0. A refused seek returns -1 and leaves
    // the position as it was.
    if (to < 0 || to > static_cast<Sint64>(m.bytes->size()))
        return SDL_SetError("seek outside the bytes");
    m.at = static_cast<std::size_t>(to);
    return to;
}

size_t streamRead(SDL_RWops* rw, void* out, size_t size, size_t count)
{
    MemoryStream& m = stream(rw);
    if (size == 0)
        return 0;
    // Only whole items are copied: with 10 bytes left, size 4 and count 5, 10 / 4 gives 2 items,
    // and the last 2 bytes stay unread. Seeks keep the position within the bytes, so the
    // subtraction cannot wrap.
    const std::size_t whole = std::min(count, (m.bytes->size() - m.at) / size);
    std::memcpy(out, m.bytes->data() + m.at, whole * size);
    m.at += whole * size;
    return whole;
}

size_t streamWrite(SDL_RWops*, const void*, size_t, size_t) { return 0; }

int streamClose(SDL_RWops* rw)
{
    // Drops this stream's share of the bytes; other holders keep theirs.
    delete &stream(rw);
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
    rw->size = streamSize;
    rw->seek = streamSeek;
    rw->read = streamRead;
    rw->write = streamWrite;
    rw->close = streamClose;
    // The SDL_RWops owns this object, and only its close callback deletes it, so the stream must
    // be closed through SDL.
    rw->hidden.unknown.data1 = new MemoryStream{std::move(bytes)};
    return rw;
}

SDL_Surface* loadPicture(const std::filesystem::path& file, std::string& why)
{
    std::string bytes;
    if (!readAssetFile(file, bytes, why))
        return nullptr;
    return decodePng(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), why);
}

}  // namespace sdlfront
