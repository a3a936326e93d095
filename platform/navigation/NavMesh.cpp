/*
 * Turns triangles into a one-tile Detour mesh with Recast and answers position and path queries on
 * it. bake() builds the tile stage by stage, each stage working on the result of the one before,
 * while fromTileData() copies a finished one; both end in over(), which takes the bytes and sets
 * up mesh, query and filter. tileData() gives back the bytes that fromTileData() accepts. Failures
 * on the way return null with the reason in `error`.
 */
#include "platform/navigation/NavMesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <algorithm>
#include <cmath>

namespace ah {

namespace {

// bake() sets this bit on walkable polygons and the filter in over() asks for it. It is stored in
// the tile, so changing it makes tiles baked earlier unwalkable.
constexpr unsigned short kWalkFlag = 1;
// The node pool of one search; a search that uses it up ends with a partial path.
constexpr int kQueryNodes = 4096;
// One tile of 4096 x 4096 cells: 800 m across at 0.2 m, far beyond any building.
constexpr long long kMaxCells = 4096LL * 4096LL;

// The free function is part of the type, so each early return in bake() releases what was built so
// far.
template <class T, void (*Free)(T*)> struct RecastDeleter {
    void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)> using RecastPtr = std::unique_ptr<T, RecastDeleter<T, Free>>;

using Heightfield = RecastPtr<rcHeightfield, rcFreeHeightField>;
using CompactHeightfield = RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield>;
using ContourSet = RecastPtr<rcContourSet, rcFreeContourSet>;
using PolyMesh = RecastPtr<rcPolyMesh, rcFreePolyMesh>;
using PolyMeshDetail = RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail>;

// Holds a tile until the mesh takes it. The bytes must come from Detour's allocator, since dtFree
// releases them.
struct TileData {
    unsigned char* bytes = nullptr;
    ~TileData() { dtFree(bytes); }
};

// Converts metres to whole cells. Height and radius round up and climb rounds down, so the mesh
// never promises more room than the agent has: at cells of 0.2 by 0.1, height 1.8 becomes 18,
// radius 0.4 becomes 2 and climb 0.45 becomes 4.
rcConfig configFor(const NavMeshSettings& s, const float* bmin, const float* bmax) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = std::clamp(s.agentMaxSlope, 0.0f, 90.0f);
    // Recast needs at least 3 cells of headroom.
    cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / cfg.ch)));
    cfg.walkableClimb = std::max(0, static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch)));
    cfg.walkableRadius = std::max(0, static_cast<int>(std::ceil(s.agentRadius / cfg.cs)));
    cfg.maxEdgeLen = std::max(0, static_cast<int>(s.edgeMaxLength / cfg.cs));
    cfg.maxSimplificationError = std::max(0.1f, s.edgeMaxError);
    // Region sizes are given as cells across but Recast counts area, so 8 becomes 64 cells and 20
    // becomes 400.
    cfg.minRegionArea = static_cast<int>(std::max(0.0f, s.regionMinSize * s.regionMinSize));
    cfg.mergeRegionArea = static_cast<int>(std::max(0.0f, s.regionMergeSize * s.regionMergeSize));
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // Recast cannot build surface detail without any samples (it never returns), so at least
    // one cell apart.
    cfg.detailSampleDist = cfg.cs * std::max(1.0f, s.detailSampleDistance);
    cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

} // namespace

std::unique_ptr<NavMesh> NavMesh::bake(const std::vector<Vec3>& vertices,
                                       const std::vector<int>& triangles,
                                       const NavMeshSettings& settings, std::string& error) {
    if (triangles.empty() || vertices.empty()) {
        error = "the scene has no static geometry to walk on";
        return nullptr;
    }
    // Written as a negated "above" so that NaN is refused too; both values are divisors in
    // configFor().
    if (!(settings.cellSize > 0.0f) || !(settings.cellHeight > 0.0f)) {
        error = "cell size and cell height must be above 0";
        return nullptr;
    }
    std::vector<float> flat;
    flat.reserve(vertices.size() * 3);
    for (const Vec3& v : vertices) {
        flat.insert(flat.end(), {v.x, v.y, v.z});
    }
    const int vertexCount = static_cast<int>(vertices.size());
    const int triangleCount = static_cast<int>(triangles.size() / 3);
    float bmin[3];
    float bmax[3];
    rcCalcBounds(flat.data(), vertexCount, bmin, bmax);
    const rcConfig cfg = configFor(settings, bmin, bmax);
    // Multiplied as long long because 50000 x 50000 overflows an int. Only the product counts:
    // 5000 x 3000 cells pass although one side is over 4096. This comes before the heightfield,
    // whose memory grows with the cell count.
    if (static_cast<long long>(cfg.width) * cfg.height > kMaxCells) {
        error = "the static geometry spans " + std::to_string(cfg.width) + " x " +
                std::to_string(cfg.height) + " cells, more than one mesh of " +
                std::to_string(kMaxCells) + " cells";
        return nullptr;
    }
    rcContext context(false);

    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                       cfg.cs, cfg.ch)) {
        error = "out of memory for a " + std::to_string(cfg.width) + " x " +
                std::to_string(cfg.height) + " cell heightfield";
        return nullptr;
    }
    // Areas start as 0, not walkable, and only triangles within the slope limit are marked.
    // Steeper ones are still rasterised, so walls and steep ramps stand in the way as obstacles.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), 0);
    rcMarkWalkableTriangles(&context, cfg.walkableSlopeAngle, flat.data(), vertexCount,
                            triangles.data(), triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, flat.data(), vertexCount, triangles.data(), areas.data(),
                              triangleCount, *solid, cfg.walkableClimb)) {
        error = "the geometry could not be rasterised";
        return nullptr;
    }
    // The first filter adds walkable spans, the tops of obstacles low enough to step on. The other
    // two remove ledges and places without headroom, so they run after it and have the last word.
    rcFilterLowHangingWalkableObstacles(&context, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, cfg.walkableHeight, *solid);

    CompactHeightfield open(rcAllocCompactHeightfield());
    // The compact field is the open space above the solid spans. Eroding it by the agent's radius
    // lets paths treat the agent as a point, and must happen before the regions are cut from what
    // is left.
    if (!open ||
        !rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb, *solid,
                                   *open) ||
        !rcErodeWalkableArea(&context, cfg.walkableRadius, *open) ||
        // Monotone regions: a level bakes in a third less time than with the watershed, and
        // rooms and corridors still come out as plain strips.
        !rcBuildRegionsMonotone(&context, *open, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "the walkable area could not be divided into regions";
        return nullptr;
    }
    // Only the compact field is read from here on, so the solid one is freed early to lower peak
    // memory.
    solid.reset();
    ContourSet contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&context, *open, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
        error = "the region outlines could not be traced";
        return nullptr;
    }
    PolyMesh polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&context, *contours, cfg.maxVertsPerPoly, *polys)) {
        error = "the polygons could not be built";
        return nullptr;
    }
    // Adds height detail to the flat polygons by sampling the compact field, which therefore has
    // to live until here.
    PolyMeshDetail detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polys, *open, cfg.detailSampleDist,
                                          cfg.detailSampleMaxError, *detail)) {
        error = "the surface heights could not be sampled";
        return nullptr;
    }
    // The stages can all succeed with no polygons, for instance when erosion swallows every narrow
    // surface.
    if (polys->npolys == 0) {
        error = "nothing in the scene is walkable for an agent of radius " +
                std::to_string(settings.agentRadius) + " and height " +
                std::to_string(settings.agentHeight);
        return nullptr;
    }
    // A polygon left at 0 never passes the query filter.
    for (int i = 0; i < polys->npolys; ++i) {
        polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
    }

    // The parameters only point into polys and detail, so both must stay alive until
    // dtCreateNavMeshData has copied them into the tile.
    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Agent sizes are in metres here, unlike the cell counts given to Recast.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // The bounding volume tree lets box searches such as nearest() skip most polygons.
    params.buildBvTree = true;
    unsigned char* tile = nullptr;
    int tileSize = 0;
    if (!dtCreateNavMeshData(&params, &tile, &tileSize)) {
        error =
            "the mesh is too large for one tile (" + std::to_string(polys->nverts) + " vertices)";
        return nullptr;
    }
    return over(tile, tileSize, error);
}

std::unique_ptr<NavMesh> NavMesh::fromTileData(std::span<const std::uint8_t> data,
                                               std::string& error) {
    if (data.size() < sizeof(dtMeshHeader)) {
        error = "the tile data is too short";
        return nullptr;
    }
    // Copied into Detour's own allocation because the mesh will free the bytes itself; the
    // caller's data may go away afterwards.
    auto* tile = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data.size()), DT_ALLOC_PERM));
    if (tile == nullptr) {
        error = "out of memory for the tile";
        return nullptr;
    }
    std::copy(data.begin(), data.end(), tile);
    return over(tile, static_cast<int>(data.size()), error);
}

// Owns `bytes` from the call on, also when it fails: `tile` frees them until init() succeeds, and
// the mesh does after that.
std::unique_ptr<NavMesh> NavMesh::over(std::uint8_t* bytes, int size, std::string& error) {
    TileData tile;
    tile.bytes = bytes;
    auto navMesh = std::unique_ptr<NavMesh>(new NavMesh());
    navMesh->mesh_.reset(dtAllocNavMesh());
    // The library checks the tile's magic number and version before it takes it.
    if (!navMesh->mesh_ ||
        dtStatusFailed(navMesh->mesh_->init(tile.bytes, size, DT_TILE_FREE_DATA))) {
        error = "the mesh could not be loaded";
        return nullptr;
    }
    // Without this the tile would be freed twice, here and by the mesh.
    tile.bytes = nullptr; // the mesh owns it now
    navMesh->query_.reset(dtAllocNavMeshQuery());
    // The query keeps a pointer to the mesh. query_ is declared after mesh_ and so is destroyed
    // first.
    if (!navMesh->query_ ||
        dtStatusFailed(navMesh->query_->init(navMesh->mesh_.get(), kQueryNodes))) {
        error = "out of memory for path searches";
        return nullptr;
    }
    navMesh->filter_.setIncludeFlags(kWalkFlag);
    return navMesh;
}

std::optional<NavPoint> NavMesh::nearest(Vec3 p, Vec3 halfExtents) const {
    NavPoint point;
    float found[3];
    const float centre[3] = {p.x, p.y, p.z};
    const float extents[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    // Detour reports success with polygon 0 when the box holds no polygon, so the status alone is
    // not enough.
    if (dtStatusFailed(query_->findNearestPoly(centre, extents, &filter_, &point.polygon, found)) ||
        point.polygon == 0) {
        return std::nullopt;
    }
    point.position = {found[0], found[1], found[2]};
    return point;
}

// The span looks into the mesh's own buffer and is valid only as long as this NavMesh.
std::span<const std::uint8_t> NavMesh::tileData() const {
    // The const cast picks the public getTile(); mesh_ yields a non-const mesh even in a const
    // method, and that overload is private.
    const dtMeshTile* tile = static_cast<const dtNavMesh&>(*mesh_).getTile(0);
    if (tile == nullptr || tile->data == nullptr) {
        return {};
    }
    return {tile->data, static_cast<std::size_t>(tile->dataSize)};
}

int NavMesh::polygonCount() const {
    const dtNavMesh& mesh = *mesh_;
    const dtMeshTile* tile = mesh.getTile(0);
    return tile != nullptr && tile->header != nullptr ? tile->header->polyCount : 0;
}

// Finds the polygons to cross first, then pulls a straight line through them. Two different points
// in one polygon give just those two points, snapped to the mesh.
std::vector<Vec3> NavMesh::straightPath(Vec3 from, Vec3 to, Vec3 halfExtents) const {
    const auto start = nearest(from, halfExtents);
    const auto end = nearest(to, halfExtents);
    if (!start || !end) {
        return {};
    }
    dtPolyRef path[kMaxPath];
    int count = 0;
    const float a[3] = {start->position.x, start->position.y, start->position.z};
    float b[3] = {end->position.x, end->position.y, end->position.z};
    query_->findPath(start->polygon, end->polygon, a, b, &filter_, path, &count, kMaxPath);
    if (count == 0) {
        return {};
    }
    // The search stopped short of the target, so the end moves to the nearest point of the last
    // polygon reached; the line must end inside the polygons it is pulled through.
    if (path[count - 1] != end->polygon) {
        query_->closestPointOnPoly(path[count - 1], b, b, nullptr);
    }
    float points[kMaxStraightPath * 3];
    unsigned char flags[kMaxStraightPath];
    dtPolyRef polygons[kMaxStraightPath];
    int corners = 0;
    query_->findStraightPath(a, b, path, count, points, flags, polygons, &corners,
                             kMaxStraightPath);
    std::vector<Vec3> out;
    out.reserve(static_cast<std::size_t>(corners));
    // `corners` is at most kMaxStraightPath, so a way with more turns is cut there.
    for (int i = 0; i < corners; ++i) {
        out.emplace_back(points[i * 3], points[i * 3 + 1], points[i * 3 + 2]);
    }
    return out;
}

} // namespace ah
