/*
 * Gathers the triangles of the scene's colliders that bake into navigation, gets a mesh from them
 * or from the file beside the scene, and moves the agents over it. New meshes go through use(),
 * which stores the mesh and places the agents on it again. bakeInput() feeds both the bake and the
 * key compared with the file, so both see the same geometry and settings. mesh_ may be null, and
 * the queries and the frame step then return early.
 */
#include "platform/navigation/NavigationSystem.h"

#include "platform/engine/Engine.h"
#include "platform/navigation/AgentMotion.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/PreparedNavMesh.h"
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace ah {

NavigationSystem::NavigationSystem(Engine& engine) : engine_(engine) {}

// Defaulted here because the header only declares NavMesh and AgentMotion, and the unique_ptr
// members need the full types to delete them.
NavigationSystem::~NavigationSystem() = default;

int NavigationSystem::polygonCount() const {
    return mesh_ != nullptr ? mesh_->polygonCount() : 0;
}

// Takes a snapshot of the scene and the registered agents at this moment. The agents' sizes go
// into the settings, so adding a larger agent changes the bake key even when no geometry has
// moved.
NavigationSystem::BakeInput NavigationSystem::bakeInput() const {
    BakeInput input;
    for (const auto& object : engine_.scenes().objects()) {
        if (object->destroyed() || !object->activeInHierarchy()) {
            continue;
        }
        for (Collider* collider : object->getComponents<Collider>()) {
            if (collider->bakesIntoNavigation()) {
                collider->appendWorldTriangles(input.vertices, input.triangles);
            }
        }
    }
    input.settings = settings_;
    if (!agents_.empty()) {
        // Starting from zero lets the agents alone decide: radii of 0.3 and 0.5 give 0.5 even if
        // settings_ asks for 0.6. One mesh serves all agents, so the widest and the tallest count,
        // and they may be two different agents.
        input.settings.agentRadius = 0.0f;
        input.settings.agentHeight = 0.0f;
        for (const auto& motion : agents_) {
            input.settings.agentRadius =
                std::max(input.settings.agentRadius, motion->agent().radius);
            input.settings.agentHeight =
                std::max(input.settings.agentHeight, motion->agent().height);
        }
    }
    return input;
}

bool NavigationSystem::bake() {
    return bakeFrom(bakeInput());
}

bool NavigationSystem::bakeFrom(const BakeInput& input) {
    std::string error;
    prepared_ = false;
    // NavMesh::bake() fills `error` while the arguments are evaluated, and use() takes it by
    // reference, so it reads the finished text whichever argument comes first.
    return use(NavMesh::bake(input.vertices, input.triangles, input.settings, error), error);
}

bool NavigationSystem::prepareOrBake() {
    const std::filesystem::path& scene = engine_.scenes().activeFile();
    const BakeInput input = bakeInput();
    // A scene without a file has no place for a prepared mesh beside it.
    if (scene.empty()) {
        return bakeFrom(input);
    }
    // replace_extension() changes the path it is called on, hence the copy: levels/a.scene becomes
    // levels/a.navmesh and the active path stays as it is.
    const std::filesystem::path file = std::filesystem::path(scene).replace_extension(".navmesh");
    std::string error;
    const auto prepared = readPreparedNavMesh(file, error);
    if (prepared && prepared->key == bakeKey(input.vertices, input.triangles, input.settings)) {
        auto mesh = NavMesh::fromTileData(prepared->tile, error);
        if (mesh != nullptr) {
            const bool placed = use(std::move(mesh), {});
            // Set only after the mesh from the file is in use; bakeFrom() clears the flag on every
            // other way through.
            prepared_ = true;
            return placed;
        }
        error = file.string() + " cannot be used: " + error;
    } else if (prepared) {
        error = file.string() + " was baked from other geometry or settings (a stale build)";
    }
    // The text is still empty when the file does not exist, so an ordinary first bake is not
    // logged.
    if (!error.empty()) {
        engine_.log().info("Navigation mesh of scene \"" + engine_.scenes().activeName() +
                           "\" baked again: " + error);
    }
    return bakeFrom(input);
}

std::string NavigationSystem::writePrepared() const {
    const std::filesystem::path& scene = engine_.scenes().activeFile();
    if (mesh_ == nullptr || scene.empty()) {
        return "no navigation mesh of a scene file to write";
    }
    // The key is made from the scene as it stands at this call, not when mesh_ was made, so
    // nothing that enters a bake may change between the two.
    const BakeInput input = bakeInput();
    return writePreparedNavMesh(std::filesystem::path(scene).replace_extension(".navmesh"),
                                bakeKey(input.vertices, input.triangles, input.settings),
                                mesh_->tileData());
}

// Takes ownership of the mesh, and a null one means failure with `error` as the reason. The
// assignment frees the previous mesh in either case, so each agent is then placed on the new mesh
// or unplaced.
bool NavigationSystem::use(std::unique_ptr<NavMesh> mesh, const std::string& error) {
    mesh_ = std::move(mesh);
    if (mesh_ == nullptr) {
        // A menu has nothing to walk on and nobody who would; only agents make it worth saying.
        if (!agents_.empty()) {
            engine_.log().error("No navigation mesh for scene \"" + engine_.scenes().activeName() +
                                "\": " + error);
        }
        for (const auto& motion : agents_) {
            motion->unplace();
        }
        return false;
    }
    for (const auto& motion : agents_) {
        SceneObject& object = motion->agent().object();
        // Placing may shift the agent onto the mesh, so the position it was given is written back
        // to keep the object and its motion together.
        if (motion->place(*mesh_, object.transform().position())) {
            object.transform().setPosition(motion->position());
        } else {
            engine_.log().error("The agent " + object.path() + " is not on the navigation mesh");
        }
    }
    return true;
}

std::vector<Vec3> NavigationSystem::findPath(Vec3 from, Vec3 to) const {
    if (!mesh_) {
        return {};
    }
    // The same box that nearestPoint() uses by default: 2 units to each side and 4 up and down.
    return mesh_->straightPath(from, to, {2.0f, 4.0f, 2.0f});
}

std::optional<Vec3> NavigationSystem::nearestPoint(Vec3 p, Vec3 halfExtents) const {
    if (mesh_ == nullptr) {
        return std::nullopt;
    }
    const auto point = mesh_->nearest(p, halfExtents);
    return point ? std::optional<Vec3>(point->position) : std::nullopt;
}

// The returned reference stays valid while other agents come and go, because each AgentMotion has
// its own allocation and only the pointers move in the vector. Without a mesh the agent is just
// listed, and use() places it later.
AgentMotion& NavigationSystem::addAgent(NavAgent& agent) {
    agents_.push_back(std::make_unique<AgentMotion>(agent));
    AgentMotion& motion = *agents_.back();
    if (mesh_ != nullptr) {
        SceneObject& object = agent.object();
        if (motion.place(*mesh_, object.transform().position())) {
            object.transform().setPosition(motion.position());
        } else {
            engine_.log().error("The agent " + object.path() + " is not on the navigation mesh");
        }
    }
    return motion;
}

// Matches by address and destroys the AgentMotion, so the reference from addAgent() ends here.
void NavigationSystem::removeAgent(NavAgent& agent) {
    std::erase_if(agents_, [&](const auto& m) { return &m->agent() == &agent; });
}

// Turns the object towards its direction of travel by at most angularSpeed * dt, about the
// vertical only.
void NavigationSystem::face(AgentMotion& motion, float dt) {
    const Vec3 v = motion.velocity();
    const Vec3 flat{v.x, 0.0f, v.z};
    // Too slow to give a direction: the rotation is kept, and normalize() never sees a zero
    // vector.
    if (glm::length(flat) < 1e-3f) {
        return;
    }
    Transform& transform = motion.agent().object().transform();
    const Quat target = glm::quatLookAtRH(glm::normalize(flat), kUp);
    const Quat current = transform.rotation();
    const float angle = angleBetween(current * kForward, target * kForward);
    const float turn = std::max(0.0f, motion.agent().angularSpeed) * dt;
    // With 48 left to turn and a step of 12, the slerp goes a quarter of the way. When the angle
    // is within the step the target is taken outright, which also keeps a zero angle out of the
    // division.
    transform.setRotation(angle <= turn ? target : slerpClamped(current, target, turn / angle));
}

void NavigationSystem::onFrame(float dt) {
    if (mesh_ == nullptr || dt <= 0.0f) {
        return;
    }
    for (const auto& motion : agents_) {
        if (!motion->placed()) {
            continue;
        }
        // The order matters: advance() updates the motion, the object then takes its position, and
        // face() reads the velocity last.
        motion->advance(*mesh_, dt);
        motion->agent().object().transform().setPosition(motion->position());
        face(*motion, dt);
    }
}

void NavigationSystem::onSceneLoaded() {
    prepareOrBake();
}

void NavigationSystem::onSceneUnloading() {
    // The agents leave the mesh while it still exists. They stay in the list, so the next use()
    // can place them again.
    for (const auto& motion : agents_) {
        motion->unplace();
    }
    mesh_.reset();
}

} // namespace ah
