/*
 * Stores a baked tile as a fixed header followed by the raw tile bytes up to the end of the file.
 * Reading checks the magic, then the size and checksum, and hands back the key unchecked, since
 * only the caller can compare it with the bakeKey() of the current scene.
 */
#include "platform/navigation/PreparedNavMesh.h"

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>

namespace ah {

namespace {

constexpr std::array<char, 8> kMagic{'A', 'H', 'N', 'A', 'V', 'M', 'S', '1'};

// Copied to and from the file as raw bytes, so this layout is the file format: 8 characters and
// three 64-bit numbers, 32 bytes without padding. A change here must come with a new kMagic.
struct Header {
    std::array<char, 8> magic;
    std::uint64_t key;
    std::uint64_t checksum;
    std::uint64_t tileSize;
};

// FNV-1a, 64 bits: enough to tell one bake's input from another's.
class Fnv {
public:
    // Continues from the hash so far, so the order of the calls is part of the result.
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ULL;
        }
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

std::uint64_t checksumOf(std::span<const std::uint8_t> tile) {
    Fnv fnv;
    fnv.add(tile.data(), tile.size());
    return fnv.value();
}

} // namespace

std::uint64_t bakeKey(const std::vector<Vec3>& vertices, const std::vector<int>& triangles,
                      const NavMeshSettings& settings) {
    Fnv fnv;
    // Bytes are hashed, not shapes: the same triangles listed in another order give another key.
    fnv.add(vertices.data(), vertices.size() * sizeof(Vec3));
    fnv.add(triangles.data(), triangles.size() * sizeof(int));
    fnv.add(&settings, sizeof settings);
    return fnv.value();
}

std::string writePreparedNavMesh(const std::filesystem::path& path, std::uint64_t key,
                                 std::span<const std::uint8_t> tile) {
    const Header header{kMagic, key, checksumOf(tile), tile.size()};
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(tile.data()),
              static_cast<std::streamsize>(tile.size()));
    out.close();
    // Tested after close(), so a failed open, a failed write and a failed final flush all show
    // here.
    return out ? std::string{} : "cannot write " + path.string();
}

std::optional<PreparedNavMesh> readPreparedNavMesh(const std::filesystem::path& path,
                                                   std::string& error) {
    // Cleared first, because an empty text with no result tells the caller that the file could not
    // be opened.
    error.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    Header header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || header.magic != kMagic) {
        error = path.string() + " is not a navigation mesh of this game";
        return std::nullopt;
    }
    PreparedNavMesh mesh;
    mesh.key = header.key;
    // Read to the end rather than trust the size field with an allocation.
    mesh.tile.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Catches a file cut short, one with extra bytes at the end, and changed content of the right
    // length.
    if (mesh.tile.size() != header.tileSize || checksumOf(mesh.tile) != header.checksum) {
        error = path.string() + " is damaged";
        return std::nullopt;
    }
    return mesh;
}

} // namespace ah
