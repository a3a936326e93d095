/*
 * Walks one agent over the mesh on a Detour path corridor. place() sets the corridor's start and
 * drops old movement, request() only stores a snapped destination and marks it pending, and
 * advance() does the rest: it plans what is pending, measures the way left, picks a speed and
 * moves the corridor. Until place() has succeeded, request() refuses and advance() does nothing.
 */
#include "platform/navigation/AgentMotion.h"

#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"

#include <algorithm>
#include <cmath>

namespace ah {

namespace {
// Half sizes of the search boxes: placing looks 1 to each side and 2 up and down, a target twice
// as far.
constexpr Vec3 kPlaceSearch{1.0f, 2.0f, 1.0f};
constexpr Vec3 kTargetSearch{2.0f, 4.0f, 2.0f};
constexpr float kArrived = 1e-3f;

// Points are packed x, y, z, so i = 2 reads floats 6, 7 and 8.
Vec3 at(const float* points, int i) {
    return {points[i * 3], points[i * 3 + 1], points[i * 3 + 2]};
}
} // namespace

AgentMotion::AgentMotion(NavAgent& agent) : agent_(agent) {
    corridor_.init(NavMesh::kMaxPath);
}

Vec3 AgentMotion::position() const {
    const float* p = corridor_.getPos();
    return {p[0], p[1], p[2]};
}

// The old walk is dropped before the result is checked, so a failed call leaves the agent off the
// mesh and not on its former path.
bool AgentMotion::place(const NavMesh& mesh, Vec3 near) {
    const auto point = mesh.nearest(near, kPlaceSearch);
    placed_ = point.has_value();
    hasPath_ = false;
    pending_ = false;
    arrived_ = false;
    speed_ = 0.0f;
    velocity_ = Vec3(0.0f);
    remaining_ = std::numeric_limits<float>::infinity();
    if (!placed_) {
        return false;
    }
    const float p[3] = {point->position.x, point->position.y, point->position.z};
    corridor_.reset(point->polygon, p);
    return true;
}

void AgentMotion::unplace() {
    placed_ = false;
    hasPath_ = false;
    pending_ = false;
}

// A target with no mesh near it returns false and leaves the present walk as it was.
bool AgentMotion::request(const NavMesh& mesh, Vec3 target) {
    if (!placed_) {
        return false;
    }
    // A patrol asks for the point it already walks to every frame: that needs no search.
    if ((hasPath_ || pending_) && target == requested_) {
        return true;
    }
    const auto point = mesh.nearest(target, kTargetSearch);
    if (!point) {
        return false;
    }
    // Stored before the next check, so that repeating this target takes the early return above.
    requested_ = target;
    // Another target that ends on the same point of the mesh changes nothing either.
    if ((hasPath_ || pending_) && glm::distance(point->position, destination_) < 1e-4f) {
        return true;
    }
    destination_ = point->position;
    destinationPolygon_ = point->polygon;
    pending_ = true;
    arrived_ = false;
    return true;
}

// Clearing pending_ first means a failed search is not tried again until something requests it.
void AgentMotion::plan(NavMesh& mesh) {
    pending_ = false;
    dtPolyRef path[NavMesh::kMaxPath];
    int count = 0;
    const float target[3] = {destination_.x, destination_.y, destination_.z};
    mesh.query().findPath(corridor_.getFirstPoly(), destinationPolygon_, corridor_.getPos(), target,
                          &mesh.filter(), path, &count, NavMesh::kMaxPath);
    if (count == 0) {
        hasPath_ = false;
        return;
    }
    float end[3] = {target[0], target[1], target[2]};
    if (path[count - 1] != destinationPolygon_) {
        // Out of reach: go as near as the mesh allows.
        mesh.query().closestPointOnPoly(path[count - 1], target, end, nullptr);
    }
    corridor_.setCorridor(end, path, count);
    hasPath_ = true;
}

// `points` needs room for kMaxStraightPath * 3 floats. It receives the corners from the current
// position onwards, which advance() then walks along.
float AgentMotion::pathLength(const NavMesh& mesh, float* points, int& count) const {
    unsigned char flags[NavMesh::kMaxStraightPath];
    dtPolyRef polygons[NavMesh::kMaxStraightPath];
    count = 0;
    mesh.query().findStraightPath(corridor_.getPos(), corridor_.getTarget(), corridor_.getPath(),
                                  corridor_.getPathCount(), points, flags, polygons, &count,
                                  NavMesh::kMaxStraightPath);
    float length = 0.0f;
    for (int i = 1; i < count; ++i) {
        length += glm::distance(at(points, i - 1), at(points, i));
    }
    return length;
}

void AgentMotion::advance(NavMesh& mesh, float dt) {
    if (!placed_ || dt <= 0.0f) {
        return;
    }
    if (pending_) {
        plan(mesh);
    }
    const Vec3 start = position();
    if (!hasPath_) {
        speed_ = 0.0f;
        velocity_ = Vec3(0.0f);
        remaining_ = std::numeric_limits<float>::infinity();
        return;
    }
    float points[NavMesh::kMaxStraightPath * 3];
    int count = 0;
    remaining_ = pathLength(mesh, points, count);
    // What may still be walked: 5 m of path with a stopping distance of 2 leaves 3.
    const float free = remaining_ - std::max(0.0f, agent_.stoppingDistance());
    // arrived_ holds until place() or a new destination clears it, so lowering the stopping
    // distance does not set a standing agent moving again.
    if (arrived_ || free <= kArrived || count < 2) {
        arrived_ = true;
        speed_ = 0.0f;
        velocity_ = Vec3(0.0f);
        return;
    }
    // Brakes so as to stop at the stopping distance, never faster than the agent's speed.
    const float accel = std::max(0.0f, agent_.acceleration);
    // From v² = 2ad: with acceleration 8 and 0.25 m free the limit is sqrt(4) = 2 m/s, while at 1
    // m free it is 4 and a speed of 3.5 wins.
    const float wanted = std::min(std::max(0.0f, agent_.speed()), std::sqrt(2.0f * accel * free));
    speed_ = speed_ < wanted ? std::min(wanted, speed_ + accel * dt)
                             : std::max(wanted, speed_ - accel * dt);
    // The cap at `free` keeps a long frame from passing the stopping point.
    float step = std::min(speed_ * dt, free);
    Vec3 next = start;
    // Spends the step leg by leg from corner 1, as corner 0 is the start. A step of 0.5 with a
    // first leg of 0.3 reaches that corner and goes 0.2 into the next leg.
    for (int i = 1; i < count && step > 0.0f; ++i) {
        const Vec3 corner = at(points, i);
        const float leg = glm::distance(next, corner);
        if (leg >= step) {
            next += (corner - next) * (step / leg);
            step = 0.0f;
        } else {
            next = corner;
            step -= leg;
        }
    }
    const float moveTo[3] = {next.x, next.y, next.z};
    corridor_.movePosition(moveTo, &mesh.query(), &mesh.filter());
    // The corridor keeps the move on the mesh and may end short of `next`, so velocity and
    // remaining distance come from where it really stands.
    const Vec3 end = position();
    velocity_ = (end - start) / dt;
    remaining_ = std::max(0.0f, remaining_ - glm::distance(start, end));
}

} // namespace ah
