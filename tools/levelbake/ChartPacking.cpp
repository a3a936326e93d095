/*
 * Decides which box faces need light texels and where they sit in one shared map. Probe points
 * just off each face are tested against the other boxes, and faces that are covered everywhere are
 * dropped. The remaining faces of a box form one chart, and the charts are laid on shelves, at a
 * lower density if the map comes out too large. Once the map holds its light, fillGutters spreads
 * the edge texels outwards, rebuilding the same charts from the box sizes, face masks and density.
 */
#include "tools/levelbake/ChartPacking.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <tuple>

namespace levelbake {

using ah::Vec3;

namespace {

constexpr int kLargestMap = 2048;
// Points on a face are tried this far apart, and this far out from it.
constexpr float kProbeStep = 0.1f;
// Must stay larger than the millimetre that filled() trims, or a box lying flush against the face
// would not hold the probe.
constexpr float kProbeOut = 0.02f;

// Which boxes might hold a point: the boxes by the metre cells their bounds touch.
class BoxIndex {
public:
    explicit BoxIndex(const std::vector<LitBox>& boxes) : boxes_(boxes) {
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            if (!boxes[b].takesLight) {
                continue; // a door opens; what it covers may be seen
            }
            const ah::Bounds w = boxes[b].bounds();
            // Floor, not a plain cast, keeps negative coordinates in the right cell: bounds from
            // -0.2 to 1.3 touch cells -1, 0 and 1, where a cast would start at 0.
            const glm::ivec3 lo(glm::floor(w.min));
            const glm::ivec3 hi(glm::floor(w.max));
            for (int z = lo.z; z <= hi.z; ++z) {
                for (int y = lo.y; y <= hi.y; ++y) {
                    for (int x = lo.x; x <= hi.x; ++x) {
                        cells_[{x, y, z}].push_back(b);
                    }
                }
            }
        }
    }

    // Whether a box other than `self` holds the point well inside it.
    bool filled(Vec3 p, std::size_t self) const {
        const glm::ivec3 c(glm::floor(p));
        auto it = cells_.find({c.x, c.y, c.z});
        if (it == cells_.end()) {
            return false;
        }
        for (std::size_t b : it->second) {
            if (b == self) {
                continue;
            }
            const LitBox& box = boxes_[b];
            const glm::mat3 rotation(box.world);
            // Moves the point into the box's own axes, measured from its middle. The transpose
            // undoes the rotation only while the world matrix carries no scale.
            const Vec3 local = glm::transpose(rotation) * (p - Vec3(box.world[3])) - box.center;
            // A point on the surface does not count as inside. The trim is smaller than the 2 mm
            // that faceBuried keeps from each edge, so a cover ending flush with the face still
            // hides it: on a face 1 m wide the last probe is at 0.498, within the cover's 0.499.
            const Vec3 half = box.size * 0.5f - 1e-3f;
            if (std::abs(local.x) < half.x && std::abs(local.y) < half.y &&
                std::abs(local.z) < half.z) {
                return true;
            }
        }
        return false;
    }

private:
    // Held by reference, so the boxes must outlive the index and keep their order.
    const std::vector<LitBox>& boxes_;
    std::map<std::tuple<int, int, int>, std::vector<std::size_t>> cells_;
};

// True only if every probe lies in some other box. Different boxes may cover different probes, and
// the first open one settles the answer.
bool faceBuried(const BoxIndex& index, const LitBox& box, std::size_t self, int k) {
    const ah::BoxFace face = ah::boxFace(box.size, k);
    // Steps, not points: 0.25 m rounds up to 3 steps and so 4 probes. At least one step avoids a
    // division by zero below, and past 40 m the cap makes the steps longer than kProbeStep.
    const int nu = std::clamp(static_cast<int>(std::ceil(face.extent.x / kProbeStep)), 1, 400);
    const int nv = std::clamp(static_cast<int>(std::ceil(face.extent.y / kProbeStep)), 1, 400);
    for (int j = 0; j <= nv; ++j) {
        for (int i = 0; i <= nu; ++i) {
            // From edge to edge, just inside them.
            const float u =
                (static_cast<float>(i) / static_cast<float>(nu) - 0.5f) * (face.extent.x - 4e-3f);
            const float v =
                (static_cast<float>(j) / static_cast<float>(nv) - 0.5f) * (face.extent.y - 4e-3f);
            const Vec3 local =
                box.center + face.centre + face.normal * kProbeOut + face.u * u + face.v * v;
            if (!index.filled(Vec3(box.world * ah::Vec4(local, 1.0f)), self)) {
                return false;
            }
        }
    }
    return true;
}

struct Placed {
    std::size_t box;
    ah::BoxChart chart;
};

// Shelves of charts, tallest first, in a map `width` wide; returns the height used.
int shelve(std::vector<Placed>& charts, int width, std::vector<ah::LightmapPlacement>& out) {
    int x = 0;
    int y = 0;
    int shelf = 0;
    for (const Placed& p : charts) {
        // Tallest first means the opening chart sets the height of its shelf. In a map 64 wide,
        // charts of 40x20, 30x10 and 20x10 land at (0, 0), (0, 20) and (30, 20), and the height
        // used is 30.
        if (x + p.chart.width > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        out[p.box].at = ah::Vec2(x, y);
        x += p.chart.width;
        shelf = std::max(shelf, p.chart.height);
    }
    return y + shelf;
}

} // namespace

// Bit k of a box's entry stands for face k. Boxes that take no light keep 0 and so get no chart.
std::vector<int> visibleFaces(const std::vector<LitBox>& boxes) {
    const BoxIndex index(boxes);
    std::vector<int> out(boxes.size(), 0);
    for (std::size_t b = 0; b < boxes.size(); ++b) {
        if (!boxes[b].takesLight) {
            continue;
        }
        for (int k = 0; k < ah::kBoxFaces; ++k) {
            if (!faceBuried(index, boxes[b], b, k)) {
                out[b] |= 1 << k;
            }
        }
    }
    return out;
}

ChartLayout packCharts(const std::vector<LitBox>& boxes, float texelsPerMetre) {
    const std::vector<int> faces = visibleFaces(boxes);
    ChartLayout layout;
    // Each try rebuilds the charts, since their texel sizes depend on the density, while the
    // visible faces stay the same. From 20 texels a metre the next tries are 17 and 14.45.
    for (float density = texelsPerMetre;; density *= 0.85f) {
        std::vector<Placed> charts;
        long area = 0;
        int widest = 1;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            if (faces[b] != 0) {
                charts.push_back({b, ah::boxChart(boxes[b].size, faces[b], density)});
                area += static_cast<long>(charts.back().chart.width) * charts.back().chart.height;
                widest = std::max(widest, charts.back().chart.width);
            }
        }
        // Stable, so charts of equal size stay in box order and the same boxes give the same
        // layout.
        std::stable_sort(charts.begin(), charts.end(), [](const Placed& a, const Placed& b) {
            return std::tie(a.chart.height, a.chart.width) >
                   std::tie(b.chart.height, b.chart.width);
        });
        // Doubles from 64 until a square holds the charts with an eighth to spare for shelf gaps:
        // an area of 4000 needs 4500, more than 64 x 64 = 4096, so the width becomes 128. It must
        // also take the widest chart, which shelve() relies on.
        int width = 64;
        while (static_cast<long>(width) * width < area + area / 8 || width < widest) {
            width *= 2;
        }
        layout.placements.assign(boxes.size(), ah::LightmapPlacement{});
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            layout.placements[b].faces = faces[b];
        }
        // Rounds the height up to a multiple of four: 30 becomes 32.
        const int height = (shelve(charts, width, layout.placements) + 3) / 4 * 4;
        // Below half a texel a metre the layout is taken whatever its size, which guarantees that
        // the loop ends.
        if ((width <= kLargestMap && height <= kLargestMap) || density < 0.5f) {
            layout.width = width;
            // With no charts the height is 0, and this keeps the map from being empty.
            layout.height = std::max(height, 4);
            layout.texelsPerMetre = density;
            for (std::size_t b = 0; b < boxes.size(); ++b) {
                if (faces[b] == 0) {
                    layout.placements[b] = ah::LightmapPlacement{};
                }
            }
            return layout;
        }
    }
}

// Run it after the faces are lit, with the boxes and placements in the same order.
// light.texelsPerMetre must be the density the layout settled on, not the one asked for, or the
// rebuilt charts would not match the map.
void fillGutters(const std::vector<LitBox>& boxes,
                 const std::vector<ah::LightmapPlacement>& placements, ah::BakedLight& light) {
    auto texel = [&](int x, int y) {
        return &light.map[(static_cast<std::size_t>(y) * static_cast<std::size_t>(light.width) +
                           static_cast<std::size_t>(x)) *
                          4];
    };
    for (std::size_t b = 0; b < boxes.size(); ++b) {
        const ah::LightmapPlacement& place = placements[b];
        if (!place.valid()) {
            continue;
        }
        const ah::BoxChart chart = ah::boxChart(boxes[b].size, place.faces, light.texelsPerMetre);
        for (int k = 0; k < ah::kBoxFaces; ++k) {
            if ((place.faces & (1 << k)) == 0) {
                continue;
            }
            const ah::FaceChart& f = chart.faces[static_cast<std::size_t>(k)];
            const int x0 = static_cast<int>(place.at.x) + f.x;
            const int y0 = static_cast<int>(place.at.y) + f.y;
            // Walks the face plus a border on all four sides and skips the face itself, so lit
            // texels are only read.
            for (int j = -ah::kLightmapGutter; j < f.height + ah::kLightmapGutter; ++j) {
                for (int i = -ah::kLightmapGutter; i < f.width + ah::kLightmapGutter; ++i) {
                    if (i >= 0 && j >= 0 && i < f.width && j < f.height) {
                        continue;
                    }
                    // Clamping finds the nearest texel of the face: with a width of 8, column -1
                    // copies column 0 and column 8 copies column 7. Corners of the border take the
                    // face's corner texel.
                    const int si = std::clamp(i, 0, f.width - 1);
                    const int sj = std::clamp(j, 0, f.height - 1);
                    std::copy_n(texel(x0 + si, y0 + sj), 4, texel(x0 + i, y0 + j));
                }
            }
        }
    }
}

} // namespace levelbake
