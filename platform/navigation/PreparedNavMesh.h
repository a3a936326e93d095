#pragma once

// Private to platform/navigation: a navigation mesh baked at build time and kept beside its
// scene as <scene>.navmesh. The file holds the library's own tile data after a small header:
// what the mesh was baked from (a key over the geometry and the bake settings) and a checksum
// of the tile, so that a mesh of a scene that has changed since, or a damaged file, is never
// used. Numbers are stored little-endian, as every platform the game builds for has them.
#include "platform/engine/Math.h"
#include "platform/navigation/NavMeshSettings.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ah {

struct PreparedNavMesh {
    std::uint64_t key = 0;
    std::vector<std::uint8_t> tile;
};

// What a bake is made from: the same key means the same mesh.
std::uint64_t bakeKey(const std::vector<Vec3>& vertices, const std::vector<int>& triangles,
                      const NavMeshSettings& settings);
// Returns an error text, empty on success.
std::string writePreparedNavMesh(const std::filesystem::path& path, std::uint64_t key,
                                 std::span<const std::uint8_t> tile);
// Null with an empty `error` when there is no such file; null with a reason when it cannot
// be used.
std::optional<PreparedNavMesh> readPreparedNavMesh(const std::filesystem::path& path,
                                                   std::string& error);

} // namespace ah
