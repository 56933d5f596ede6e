/*
 * Reads, replaces and locks whole files through POSIX descriptors. A replace first clears
 * temporary files left under the same name, then makes a new one, locks it, fills and flushes it,
 * and renames it over the target while the lock is still held. Sweeper and writer agree only
 * through that flock and the link count, so the order of these steps matters. FileLock is
 * separate: no function here takes it, so a caller that reads, changes and replaces must hold it
 * around all three.
 */
#include "platform/regular_file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <random>
#include <system_error>

#include "platform/shown_word.hpp"

namespace platform {

namespace {

namespace fs = std::filesystem;

std::string errorText(int error) { return std::generic_category().message(error); }

bool tempNameOf(const std::string& file, const std::string& name)
{
    // The temporary files' form: "." name "." and six letters or digits.
    const std::size_t prefix = name.size() + 2;
    // The length is tested first, which keeps the indexing in range. For name "a.ini" prefix is 7,
    // so ".a.ini.Ab3x9Z" (13 characters) matches, while the lock file ".a.ini.lock" (11) does not
    // and is never swept.
    if (file.size() != prefix + 6 || file[0] != '.' || file.compare(1, name.size(), name) != 0 ||
        file[prefix - 1] != '.')
        return false;
    for (std::size_t i = prefix; i < file.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(file[i])))
            return false;
    return true;
}

// Removes temporary files of this name whose writer died: a live writer holds its file locked.
void sweepStale(const fs::path& dir, const std::string& name)
{
    // An error in listing the folder just ends the sweep; the replace goes on without it.
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!tempNameOf(it->path().filename().string(), name))
            continue;
        // The flags keep a FIFO under such a name from stalling the sweep and a symbolic link from
        // being followed.
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY);
        if (fd < 0)
            continue;
        struct stat st {};
        // The lock is tried without waiting: failure means a live writer, whose file stays. The
        // unlink happens while the lock is held.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(it->path().c_str());
        ::close(fd);
    }
}

// A new temporary file for name in dir, created with mode (less the umask), or -1 with errno set.
int createTemp(const fs::path& dir, const std::string& name, unsigned mode, fs::path& temp)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    // Only a name already taken is worth another try with new letters; any other error would come
    // back, so it is returned at once with its errno.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix(6, '0');
        for (char& c : suffix)
            c = kLetters[random() % (sizeof kLetters - 1)];
        temp = dir / ("." + name + "." + suffix);
        const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// One write may take only part: of 10 bytes it may take 4, and the next call starts at offset 4
// with 6 left. An interrupted call is repeated, a result of 0 counts as failure so the loop cannot
// spin, and empty bytes succeed without a write.
bool writeAll(int fd, std::string_view bytes)
{
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n > 0)
            written += static_cast<std::size_t>(n);
        else if (n == 0 || errno != EINTR)
            return false;
    }
    return true;
}

}  // namespace

FileRead readRegularFile(const std::filesystem::path& file, std::size_t maxBytes)
{
    FileRead out;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // ENOTDIR means that a part of the path is not a folder, so the file cannot exist either.
        out.found = errno == ENOENT || errno == ENOTDIR ? FileRead::Found::Absent : FileRead::Found::Unreadable;
        out.why = errorText(errno);
        return out;
    }
    struct stat st {};
    // The open descriptor is examined, not the path, so what was checked is what gets read even if
    // the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        out.found = FileRead::Found::Unreadable;
        out.why = S_ISDIR(st.st_mode) ? "a folder" : "not a regular file";
        ::close(fd);
        return out;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        out.found = FileRead::Found::TooLarge;
        ::close(fd);
        return out;
    }
    // Room for one byte more than allowed, which tells a file that grew past the bound since fstat.
    std::string& bytes = out.bytes;
    bytes.resize(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), maxBytes) + 1);
    std::size_t got = 0;
    for (;;) {
        // A full buffer must grow before the next read, as a read of zero bytes would look like
        // the end of the file. A 100-byte file starts with 101 bytes of room; if it grew, the room
        // becomes 202, and so on up to maxBytes + 1, where reading stops.
        if (got == bytes.size()) {
            if (bytes.size() > maxBytes)
                break;
            bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            out.found = FileRead::Found::Unreadable;
            out.why = errorText(errno);
            out.bytes.clear();
            ::close(fd);
            return out;
        }
    }
    ::close(fd);
    if (got > maxBytes) {
        out.found = FileRead::Found::TooLarge;
        out.bytes.clear();
        return out;
    }
    // Cuts off the spare room, so bytes holds exactly what was read.
    bytes.resize(got);
    out.found = FileRead::Found::Read;
    return out;
}

bool replaceFile(const fs::path& file, std::string_view bytes, std::string& why, const ReplaceOptions& options)
{
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string name = file.filename().string();
    sweepStale(dir, name);
    // The lock tells a sweeping writer that this file is in use; one swept between its creation and the
    // lock is simply made again.
    int fd = -1;
    fs::path temp;
    for (int attempt = 0; attempt < 3 && fd < 0; ++attempt) {
        fd = createTemp(dir, name, options.mode, temp);
        if (fd < 0) {
            why = "cannot make a file there (" + errorText(errno) + ")";
            return false;
        }
        struct stat st {};
        // Only EWOULDBLOCK, a sweeper holding the file, counts as not locked. On a file system
        // without locks the write goes on unlocked.
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
        // A link count of 0 means the file was swept before the lock was taken: it is still open
        // but has no name left to rename.
        if (!locked || ::fstat(fd, &st) != 0 || st.st_nlink == 0) {
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0) {
        why = "cannot hold a temporary file there";
        return false;
    }
    // Flushed before the rename, so that the final name does not come to stand for content that
    // has not reached the disk.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (ok && options.beforeRename && !options.beforeRename(temp)) {
        ::close(fd);  // as if the process died here: the temporary file stays, unlocked; the old file is whole
        why = "the write was abandoned";
        return false;
    }
    // The file stays open, and so locked, until it is in place.
    ok = ok && ::rename(temp.c_str(), file.c_str()) == 0;
    if (!ok) {
        why = "cannot write " + shownPath(name) + " (" + errorText(errno) + ")";
        ::unlink(temp.c_str());
    }
    ::close(fd);
    return ok;
}

bool writeWholeFile(const fs::path& file, std::string_view bytes, std::string& why, unsigned mode)
{
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || S_ISREG(st.st_mode))
        return replaceFile(file, bytes, why, {.mode = mode, .beforeRename = {}});
    // Not replaced: renaming over a device or a pipe would put a file in its place.
    const int fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    bool ok = fd >= 0;
    // Opening without blocking makes a pipe with no reader fail at once. The flag is then taken
    // off, so that a slow reader makes the writes wait instead of failing when the pipe is full.
    if (ok) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        ok = writeAll(fd, bytes);
    }
    if (!ok)
        why = "cannot write " + shownPath(file.filename()) + " (" + errorText(errno) + ")";
    // Closing can report a write error that came late, so it is checked too, but an earlier reason
    // in why is kept.
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        why = "cannot write " + shownPath(file.filename()) + " (" + errorText(errno) + ")";
        ok = false;
    }
    return ok;
}

FileLock::Got FileLock::take(const fs::path& file)
{
    // A lock still held from before is let go first: taking the same file again through a second
    // descriptor would otherwise find it busy with our own lock.
    release();
    const fs::path lock = file.parent_path() / ("." + file.filename().string() + ".lock");
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    if (fd < 0)
        return Got::None;
    int result = 0;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        fd_ = fd;
        return Got::Held;
    }
    // Noted before the close, which may change errno.
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    return busy ? Got::Busy : Got::None;
}

void FileLock::release()
{
    // Closing the descriptor gives up the flock. With fd_ back at -1 a second release does
    // nothing, so the destructor may follow an explicit one.
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

}  // namespace platform
