/*
 * Collects the player start, the enemy start and the patrol points while the storeys are read cell
 * by cell, then turns them into scene objects in one go. cell() must have seen every storey before
 * place() runs, because the patrol order comes from the plan and may name a point from any storey.
 * Errors go through the bake, and the false it returns is handed on.
 */
#include "tools/levelbake/Actors.h"

namespace levelbake {

bool Actors::cell(const Storey& s, int x, int z) {
    const char c = s.at(x, z);
    // The middle of the cell at the storey's base height: cell (14, 3) gives x 14.5 and z 3.5.
    const Spot at{static_cast<float>(x) + 0.5f, bake_.baseY(s.number),
                  static_cast<float>(z) + 0.5f};
    if (c == 'P') {
        if (player_) {
            return bake_.fail(s, x, z, "a second player start");
        }
        player_ = at;
    } else if (c == 'E') {
        if (enemy_) {
            return bake_.fail(s, x, z, "a second enemy start");
        }
        enemy_ = at;
    } else if (c >= '0' && c <= '9') {
        const std::string label(1, c);
        if (patrolPoints_.count(label) != 0) {
            return bake_.fail(s, x, z, "patrol point " + label + " drawn twice");
        }
        patrolPoints_[label] = vec(at.x, at.y, at.z);
    }
    return true;
}

// Reads player_ without a test, so call it only when hasPlayerStart() is true.
bool Actors::place() {
    const FloorPlan& plan = bake_.plan();
    Json& objects = bake_.objects();
    objects.push_back({{"template", "player"},
                       {"position", vec(player_->x, player_->y + 0.02f, player_->z)},
                       {"rotation", vec(0, -plan.playerFacing, 0)}});
    Json patrolPaths = Json::array();
    for (const std::string& label : plan.patrol) {
        auto it = patrolPoints_.find(label);
        if (it == patrolPoints_.end()) {
            return bake_.fail("patrol lists point " + label + ", which no storey draws");
        }
        // The enemy's list refers to the point by this object name, so both strings must stay the
        // same. Points drawn but not listed in the patrol make no object.
        objects.push_back(object("PatrolPoint_" + label, it->second));
        patrolPaths.push_back("PatrolPoint_" + label);
    }
    if (enemy_) {
        objects.push_back({{"template", "stalker"},
                           {"position", vec(enemy_->x, enemy_->y, enemy_->z)},
                           {"components", Json::array({{{"type", "EnemyControl"},
                                                        {"patrolPoints", patrolPaths}}})}});
    }
    return true;
}

} // namespace levelbake
