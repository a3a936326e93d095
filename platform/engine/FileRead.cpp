/*
 * Reads a regular file into a string through POSIX calls, with a cap on its size. The checks run
 * on the open descriptor, so they describe the very file that is then read. FileDescriptor closes
 * it on each return path, and every failure sets the error text before returning none.
 */
#include "platform/engine/FileRead.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ah {

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

std::string notRegular(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "is a folder";
    }
    if (S_ISFIFO(mode) || S_ISSOCK(mode)) {
        return "is a pipe, not a file";
    }
    return "is a device, not a file";
}

std::string tooLarge(std::size_t maxBytes) {
    return "is larger than " + std::to_string(maxBytes) + " bytes";
}

} // namespace

std::optional<std::string> readFile(const std::filesystem::path& path, std::size_t maxBytes,
                                    std::string& error) {
    // Not blocking, so opening a pipe returns at once instead of waiting for its writer.
    const FileDescriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    struct stat info {};
    if (fstat(fd.get(), &info) != 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = notRegular(info.st_mode);
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        error = tooLarge(maxBytes);
        return std::nullopt;
    }
    // The reported size is only a first guess. The loop reads until read() returns 0, and the
    // string is then cut to what arrived.
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t have = 0;
    // The file may grow while it is read: one byte past the cap is enough to tell.
    while (true) {
        if (have == bytes.size()) {
            if (have > maxBytes) {
                error = tooLarge(maxBytes);
                return std::nullopt;
            }
            // An empty file starts with no room, and a read of 0 bytes would look like the end, so
            // the buffer grows first. A 100-byte file under a large cap fills its 100 bytes, grows
            // to 4096, reads 0 and is cut back to 100.
            bytes.resize(std::min(maxBytes + 1, std::max<std::size_t>(have * 2, 4096)));
        }
        const ssize_t n = read(fd.get(), bytes.data() + have, bytes.size() - have);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = std::strerror(errno);
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        have += static_cast<std::size_t>(n);
    }
    bytes.resize(have);
    return bytes;
}

} // namespace ah
