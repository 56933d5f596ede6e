#include "platform/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace platform {

namespace {

std::string errorText(int error) { return std::generic_category().message(error); }

}  // namespace

FileRead readRegularFile(const std::filesystem::path& file, std::size_t maxBytes)
{
    FileRead out;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        out.found = errno == ENOENT || errno == ENOTDIR ? FileRead::Found::Absent : FileRead::Found::Unreadable;
        out.why = errorText(errno);
        return out;
    }
    struct stat st{};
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
    bytes.resize(got);
    out.found = FileRead::Found::Read;
    return out;
}

}  // namespace platform
