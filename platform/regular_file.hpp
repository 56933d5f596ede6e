#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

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

}  // namespace platform
