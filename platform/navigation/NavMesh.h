#pragma once

// Private to platform/navigation: a baked navigation mesh and the queries agents make on it.
#include "platform/engine/Math.h"
#include "platform/navigation/NavMeshSettings.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ah {

struct NavPoint {
    dtPolyRef polygon = 0;
    Vec3 position{0.0f};
};

class NavMesh {
public:
    static constexpr int kMaxPath = 256;
    static constexpr int kMaxStraightPath = 64;

    // Bakes the triangles (world space, three indices each). On failure returns null and says
    // why in `error`.
    static std::unique_ptr<NavMesh> bake(const std::vector<Vec3>& vertices,
                                         const std::vector<int>& triangles,
                                         const NavMeshSettings& settings, std::string& error);
    // A mesh from the library's own tile data, as tileData() gives it (a bake made at build
    // time). On failure returns null and says why in `error`.
    static std::unique_ptr<NavMesh> fromTileData(std::span<const std::uint8_t> tile,
                                                 std::string& error);

    // The baked tile in the library's own format.
    std::span<const std::uint8_t> tileData() const;

    // The closest point of the mesh inside the box of halfExtents around p.
    std::optional<NavPoint> nearest(Vec3 p, Vec3 halfExtents) const;
    // The corners of the shortest way from `from` to `to` over the mesh, both ends included;
    // to the nearest reachable point when `to` cannot be reached, empty when `from` is off it.
    std::vector<Vec3> straightPath(Vec3 from, Vec3 to, Vec3 halfExtents) const;
    const dtNavMeshQuery& query() const { return *query_; }
    dtNavMeshQuery& query() { return *query_; }
    const dtQueryFilter& filter() const { return filter_; }
    int polygonCount() const;

private:
    // Takes the tile (allocated by the library) and makes the mesh and its query over it.
    static std::unique_ptr<NavMesh> over(std::uint8_t* tile, int size, std::string& error);

    struct MeshDeleter {
        void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
    };

    std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    dtQueryFilter filter_;
};

} // namespace ah
