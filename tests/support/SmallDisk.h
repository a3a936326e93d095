#pragma once

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace ah::test {

// A small file system of the test's own: a tmpfs mounted in a mount namespace private to the
// test process, so a full or read-only disk is a real one, seen by nothing else, and gone
// with the process. It needs root, or user namespaces for anyone else; where neither is at
// hand, available() is false and whyNot() says so.
class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes) {
        char pattern[] = "/tmp/afterhours-disk-XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            whyNot_ = std::string("cannot make a mount point: ") + std::strerror(errno);
            return;
        }
        path_ = pattern;
        if (!enterOwnMountNamespace()) {
            return;
        }
        const std::string size = "size=" + std::to_string(bytes);
        if (mount("tmpfs", path_.c_str(), "tmpfs", 0, size.c_str()) != 0) {
            whyNot_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~SmallDisk() {
        if (mounted_) {
            umount2(path_.c_str(), MNT_DETACH);
        }
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool available() const { return mounted_; }
    const std::string& whyNot() const { return whyNot_; }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return path_ / name;
    }

    // Takes every free block, in a file that freeSpace() removes again.
    void fill() {
        const int fd = open(filler().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        const std::string block(4096, 'f');
        while (write(fd, block.data(), block.size()) > 0) {
        }
        // The last partial block.
        while (write(fd, block.data(), 1) > 0) {
        }
        close(fd);
        ASSERT_EQ(std::filesystem::space(path_).available, 0u);
    }
    void freeSpace() { std::filesystem::remove(filler()); }

    // The whole disk, as a read-only mount is.
    void makeReadOnly() {
        ASSERT_EQ(mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
            << std::strerror(errno);
    }
    // One file read-only in a folder that stays writable: the file is mounted over itself.
    void makeFileReadOnly(const std::filesystem::path& file) {
        ASSERT_EQ(mount(file.c_str(), file.c_str(), nullptr, MS_BIND, nullptr), 0)
            << std::strerror(errno);
        ASSERT_EQ(mount(nullptr, file.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr),
                  0)
            << std::strerror(errno);
    }

private:
    std::filesystem::path filler() const { return path_ / "filler"; }

    bool enterOwnMountNamespace() {
        const bool root = geteuid() == 0;
        const uid_t uid = geteuid();
        const gid_t gid = getegid();
        if (unshare(root ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            whyNot_ = std::string("cannot make a mount namespace: ") + std::strerror(errno);
            return false;
        }
        if (!root && !(writeFile("/proc/self/setgroups", "deny") &&
                       writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
                       writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))) {
            whyNot_ = "cannot map this user into its own namespace";
            return false;
        }
        // Mounts made from here on stay in this namespace.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            whyNot_ = std::string("cannot make mounts private: ") + std::strerror(errno);
            return false;
        }
        return true;
    }
    static bool writeFile(const char* path, const std::string& text) {
        std::ofstream out(path);
        out << text;
        out.close();
        return static_cast<bool>(out);
    }

    std::filesystem::path path_;
    bool mounted_ = false;
    std::string whyNot_;
};

} // namespace ah::test
