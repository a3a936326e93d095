#include "platform/navigation/NavigationSystem.h"

#include "platform/engine/Engine.h"
#include "platform/navigation/AgentMotion.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace ah {

NavigationSystem::NavigationSystem(Engine& engine) : engine_(engine) {}

NavigationSystem::~NavigationSystem() = default;

int NavigationSystem::polygonCount() const {
    return mesh_ != nullptr ? mesh_->polygonCount() : 0;
}

bool NavigationSystem::bake() {
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    for (const auto& object : engine_.scenes().objects()) {
        if (object->destroyed() || !object->activeInHierarchy()) {
            continue;
        }
        for (Collider* collider : object->getComponents<Collider>()) {
            if (collider->bakesIntoNavigation()) {
                collider->appendWorldTriangles(vertices, triangles);
            }
        }
    }
    NavMeshSettings settings = settings_;
    if (!agents_.empty()) {
        settings.agentRadius = 0.0f;
        settings.agentHeight = 0.0f;
        for (const auto& motion : agents_) {
            settings.agentRadius = std::max(settings.agentRadius, motion->agent().radius);
            settings.agentHeight = std::max(settings.agentHeight, motion->agent().height);
        }
    }
    std::string error;
    mesh_ = NavMesh::bake(vertices, triangles, settings, error);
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
    return mesh_->straightPath(from, to, {2.0f, 4.0f, 2.0f});
}

std::optional<Vec3> NavigationSystem::nearestPoint(Vec3 p, Vec3 halfExtents) const {
    if (mesh_ == nullptr) {
        return std::nullopt;
    }
    const auto point = mesh_->nearest(p, halfExtents);
    return point ? std::optional<Vec3>(point->position) : std::nullopt;
}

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

void NavigationSystem::removeAgent(NavAgent& agent) {
    std::erase_if(agents_, [&](const auto& m) { return &m->agent() == &agent; });
}

void NavigationSystem::face(AgentMotion& motion, float dt) {
    const Vec3 v = motion.velocity();
    const Vec3 flat{v.x, 0.0f, v.z};
    if (glm::length(flat) < 1e-3f) {
        return;
    }
    Transform& transform = motion.agent().object().transform();
    const Quat target = glm::quatLookAtRH(glm::normalize(flat), kUp);
    const Quat current = transform.rotation();
    const float angle = angleBetween(current * kForward, target * kForward);
    const float turn = std::max(0.0f, motion.agent().angularSpeed) * dt;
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
        motion->advance(*mesh_, dt);
        motion->agent().object().transform().setPosition(motion->position());
        face(*motion, dt);
    }
}

void NavigationSystem::onSceneLoaded() {
    bake();
}

void NavigationSystem::onSceneUnloading() {
    for (const auto& motion : agents_) {
        motion->unplace();
    }
    mesh_.reset();
}

} // namespace ah
