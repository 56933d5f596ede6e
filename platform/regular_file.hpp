#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// Whole files: read bounded, replaced in one piece, and locked against other processes that change them.
namespace platform {

// What reading a file found.
struct FileRead {
    enum class Found { Absent, Read, Unreadable, TooLarge } found = Found::Absent;
    std::string bytes;  // Read: the whole file
    std::string why;    // Absent or Unreadable: the reason ("a folder", "Permission denied", ...)
};

// Reads a whole file of at most maxBytes, if it is a regular file. It is opened without blocking, so a
// FIFO or a device under the name cannot stall the game, and never read past maxBytes + 1, so a file
// that is huge or grows without end costs no more than that.
FileRead readRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

struct ReplaceOptions {
    unsigned mode = 0600;  // of the new file, less the umask
    // Test seam: runs after the temporary file is flushed and before the rename; returning false abandons
    // the write as a crash at that point would.
    std::function<bool(const std::filesystem::path& temp)> beforeRename;
};

// Replaces file, in a folder that exists, with bytes in one piece: they go to a temporary file beside it
// (".NAME.XXXXXX"), which is flushed and renamed over the file, so an interrupted write leaves the old
// content whole and a failed one leaves nothing behind. The writer holds its temporary file locked; one
// whose lock is free was left by a writer that died, and the next replace of that name removes it.
// Returns false with the reason in why.
bool replaceFile(const std::filesystem::path& file, std::string_view bytes, std::string& why,
                 const ReplaceOptions& options = {});

// Writes bytes as the whole of file: a regular file, or a new one, is replaced as replaceFile does; what
// else is there (a pipe, a device) is written straight into. Every write is checked. Returns false with
// the reason in why.
bool writeWholeFile(const std::filesystem::path& file, std::string_view bytes, std::string& why, unsigned mode = 0666);

// The lock that processes changing one file take first, so what one reads under it stays true until it lets
// go: ".NAME.lock" beside the file, held exclusively (flock: another open file description, in this process
// too, does not get it meanwhile). The lock file stays; deleting it would let two processes hold two locks.
class FileLock {
public:
    enum class Got {
        Held,  // taken
        Busy,  // another holder has it
        None,  // no lock can be had here (the lock file cannot be made or opened, a file system without locks)
    };

    FileLock() = default;
    ~FileLock() { release(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock of file if it is free. Never waits: a holder that stopped must not stop the game too.
    Got take(const std::filesystem::path& file);
    void release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace platform
