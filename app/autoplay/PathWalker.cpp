#include "app/autoplay/PathWalker.h"

#include "app/autoplay/BotControls.h"
#include "app/autoplay/Ground.h"
#include "app/autoplay/Walks.h"
#include "game/interface/UIController.h"
#include "game/player/FirstPersonController.h"
#include "game/world/DoorContrScript.h"
#include "game/world/LockControl.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputNames.h"
#include "platform/navigation/NavigationSystem.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace app {

namespace {

constexpr float kEyeHeight = 1.62f;
// Within this of a corner the walk turns to the next one.
constexpr float kCornerReach = 0.35f;
constexpr double kReplanSeconds = 0.5;
// A destination that moved this far is a new one.
constexpr float kNewDestination = 0.5f;
// The mesh's corners this near a doorway's middle belong to its frame; the walk lines up
// this far before the doorway instead and goes straight through.
constexpr float kDoorFrameReach = 1.0f;
constexpr float kDoorApproach = 1.0f;
// Already this well lined up with a doorway, the walk needs no approach point.
constexpr float kLinedUp = 0.3f;
// Where the bot waits for a door to swing: clear of the leaf on either side.
constexpr float kDoorStandOff = 1.5f;
constexpr float kOnTheSpot = 0.3f;
constexpr ah::Vec3 kStandOffBox{1.0f, 1.0f, 1.0f};
// The door and lock buttons come with a ray of 3.5 m from the eye.
constexpr float kDoorUseReach = 2.8f;
constexpr double kTapInterval = 0.4;
constexpr float kLockAimHeight = 1.18f;
constexpr float kDoorAimHeight = 1.3f;
constexpr float kLeafMiddle = 0.47f;
// Turning and walking.
constexpr float kMaxTurn = 10.0f;
constexpr float kFullStickYaw = 30.0f;
constexpr float kSlowStickYaw = 80.0f;
constexpr float kSlowStick = 0.4f;
constexpr float kRunYaw = 12.0f;
constexpr float kRunStraight = 1.5f;
// Held in place this long while trying to walk, it backs off and sidesteps, and jumps
// every third time (over a chair leg or a step edge).
constexpr double kStuckSeconds = 1.0;
constexpr float kStuckProgress = 0.3f;
constexpr double kBackOffSeconds = 0.45;
constexpr float kBackOffStick = -0.7f;
constexpr int kJumpEvery = 3;
constexpr double kResumeGap = 0.2;
// Held again and again short of the same point (behind a door leaf, against a corner the
// way cuts), it walks a step round to one side, then the other, then back, before going on.
constexpr int kStuckBeforeDetour = 2;
constexpr float kSameTarget = 0.3f;
constexpr float kDetourStep = 1.5f;
constexpr float kLeastDetour = 0.8f;
constexpr double kDetourSeconds = 2.5;
constexpr float kDetourBearings[] = {90.0f, -90.0f, 135.0f, -135.0f, 180.0f};
// Held with an open door's leaf just ahead, the leaf is what holds it (between the leaf and
// a wall lies too narrow a gap): it shuts that door, giving up after a while.
constexpr float kLeafAhead = 0.5f;
constexpr float kLeafHolds = 0.8f;
constexpr double kShutSeconds = 2.0;

} // namespace

PathWalker::PathWalker(ah::Engine& engine, BotControls& controls,
                       game::FirstPersonController& player, game::UIController& ui)
    : engine_(engine), navigation_(engine.system<ah::NavigationSystem>()), controls_(controls),
      player_(player), ui_(ui), doorways_(findDoorways(engine.scenes())),
      ways_(navigation_, doorways_, player) {}

void PathWalker::walkTo(ah::Vec3 destination) {
    const double now = engine_.time().gameTime();
    if (glm::distance(destination, destination_) > kNewDestination || way_.empty()) {
        destination_ = destination;
        replanAt_ = now;
    }
    if (now >= replanAt_) {
        plan();
        replanAt_ = now + kReplanSeconds;
    }
}

void PathWalker::forget() {
    way_.clear();
    next_ = 0;
    blocked_ = false;
}

void PathWalker::plan() {
    way_ = throughDoorways(ways_.findPath(controls_.feet(), destination_));
    next_ = 0;
    blocked_ = false;
    passReachedWaypoints();
}

std::vector<PathWalker::Waypoint>
PathWalker::throughDoorways(const std::vector<ah::Vec3>& corners) const {
    std::vector<Waypoint> way;
    const std::vector<DoorCrossing> crossings = crossingsOf(corners, doorways_);
    auto nearCrossedDoorway = [&](ah::Vec3 p) {
        return std::any_of(crossings.begin(), crossings.end(), [&](const DoorCrossing& c) {
            const ah::Vec3 centre = doorways_[c.doorway].centre;
            return sameFloor(p, centre) && flatDistance(p, centre) < kDoorFrameReach;
        });
    };
    auto crossing = crossings.begin();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The start is where the bot stands and the end where it goes: both stay.
        const bool ends = i == 0 || i + 1 == corners.size();
        if (ends || !nearCrossedDoorway(corners[i])) {
            way.push_back({corners[i], -1, {}});
        }
        for (; crossing != crossings.end() && crossing->corner == i; ++crossing) {
            const int index = static_cast<int>(crossing->doorway);
            const Doorway& door = doorways_[crossing->doorway];
            const ah::Vec3 through = door.across * crossing->side;
            const ah::Vec3 approach = door.centre - through * kDoorApproach;
            const ah::Vec3 last = way.back().at;
            const float lateral =
                std::abs(flatDot(last - door.centre, ah::Vec3(-through.z, 0.0f, through.x)));
            const bool linedUp =
                lateral < kLinedUp && flatDot(door.centre - last, through) < kDoorApproach;
            if (!linedUp) {
                way.push_back({approach, index, through});
            }
            way.push_back({door.centre, index, through});
            way.push_back({door.centre + through * kDoorApproach, -1, {}});
        }
    }
    return way;
}

void PathWalker::passReachedWaypoints() {
    const ah::Vec3 feet = controls_.feet();
    while (next_ + 1 < way_.size()) {
        const ah::Vec3 at = way_[next_].at;
        const ah::Vec3 after = way_[next_ + 1].at;
        const bool reached = flatDistance(feet, at) < kCornerReach && sameFloor(feet, at);
        // Walked past it towards the next one, as happens at speed.
        const bool passed = flatDistance(feet, at) < 1.0f &&
                            flatDot(feet - at, after - at) > 0.0f && way_[next_].doorway < 0;
        if (!reached && !passed) {
            break;
        }
        ++next_;
    }
}

bool PathWalker::arrived() const {
    return !way_.empty() && next_ + 1 >= way_.size() &&
           flatDistance(controls_.feet(), way_.back().at) < kCornerReach * 2.0f;
}

float PathWalker::remaining() const {
    if (way_.empty()) {
        return std::numeric_limits<float>::infinity();
    }
    float length = 0.0f;
    ah::Vec3 from = controls_.feet();
    for (std::size_t i = next_; i < way_.size(); ++i) {
        length += glm::distance(from, way_[i].at);
        from = way_[i].at;
    }
    return length;
}

std::vector<ah::Vec3> PathWalker::ahead(float metres) const {
    std::vector<ah::Vec3> points;
    ah::Vec3 from = controls_.feet();
    float left = metres;
    for (std::size_t i = next_; i < way_.size() && left > 0.0f; ++i) {
        const ah::Vec3 to = way_[i].at;
        const float length = glm::distance(from, to);
        for (float s = 1.0f; s < length && s <= left; s += 1.0f) {
            points.push_back(from + (to - from) * (s / length));
        }
        if (length <= left) {
            points.push_back(to);
        }
        left -= length;
        from = to;
    }
    return points;
}

void PathWalker::step(bool hurry) {
    if (way_.empty()) {
        controls_.run(false);
        return;
    }
    passReachedWaypoints();
    if (shutting_ >= 0) {
        const Doorway& d = doorways_[static_cast<std::size_t>(shutting_)];
        if (d.door && d.door->isOpen && engine_.time().gameTime() < shutUntil_) {
            controls_.run(false);
            shut(d);
            return;
        }
        shutting_ = -1;
    }
    const Waypoint& next = way_[next_];
    if (next.doorway >= 0 && shutDoorAcross(doorways_[static_cast<std::size_t>(next.doorway)])) {
        controls_.run(false);
        return;
    }
    if (next.doorway >= 0 &&
        workTheDoor(doorways_[static_cast<std::size_t>(next.doorway)], next.through)) {
        controls_.run(false);
        return;
    }
    if (arrived()) {
        controls_.run(false);
        return;
    }
    keepMoving(next.at, hurry);
}

bool PathWalker::workTheDoor(const Doorway& d, ah::Vec3 through) {
    if (d.passable()) {
        return false;
    }
    const ah::Vec3 feet = controls_.feet();
    const float distance = flatDistance(feet, d.centre);
    // The buttons come only with a view of the door itself, not of its frame: from straight
    // in front, out of the leaf's swing.
    // In a corridor narrower than that, as far back as the mesh goes.
    const ah::Vec3 wanted = d.centre - through * kDoorStandOff;
    const ah::Vec3 spot = navigation_.nearestPoint(wanted, kStandOffBox).value_or(wanted);
    if (flatDistance(feet, spot) > kOnTheSpot) {
        keepMoving(spot, false);
        return true;
    }
    const double now = engine_.time().gameTime();
    const bool mayTap = now - lastTap_ > kTapInterval;
    if (d.locked()) {
        if (!player_.hasKey) {
            blocked_ = true;
            return true;
        }
        // The padlock button comes when the view rests on the padlock.
        const ah::Vec3 lock =
            d.hasLock() ? d.lock->transform().position() : d.centre + ah::kUp * kLockAimHeight;
        controls_.lookAt(lock, kMaxTurn);
        const bool aimed = player_.targetLock && &player_.targetLock->object() == d.lock.get();
        if (distance < kDoorUseReach && aimed && ui_.lockButton &&
            ui_.lockButton->activeInHierarchy() && mayTap) {
            controls_.tap(ah::input::kUse);
            lastTap_ = now;
        }
    } else {
        controls_.lookAt(d.centre + ah::kUp * kDoorAimHeight, kMaxTurn);
        const bool aimed = player_.targetDoor.get() == d.door.get();
        if (distance < kDoorUseReach && aimed && ui_.doorButton &&
            ui_.doorButton->activeInHierarchy() && !d.door->isOpen && mayTap) {
            controls_.tap(ah::input::kUse);
            lastTap_ = now;
        }
    }
    return true;
}

bool PathWalker::shutDoorAcross(const Doorway& d) {
    const auto across = std::find_if(doorways_.begin(), doorways_.end(),
                                     [&](const Doorway& other) { return other.leafBlocks(d); });
    if (across == doorways_.end()) {
        return false;
    }
    shut(*across);
    return true;
}

void PathWalker::shut(const Doorway& d) {
    const ah::Transform& leaf = d.door->transform();
    controls_.lookAt(leaf.position() + leaf.right() * kLeafMiddle + ah::kUp * kDoorAimHeight,
                     kMaxTurn);
    const double now = engine_.time().gameTime();
    if (player_.targetDoor.get() == d.door.get() && ui_.doorButton &&
        ui_.doorButton->activeInHierarchy() && now - lastTap_ > kTapInterval) {
        controls_.tap(ah::input::kUse);
        lastTap_ = now;
    }
}

void PathWalker::keepMoving(ah::Vec3 towards, bool hurry) {
    const double now = engine_.time().gameTime();
    if (now < backOffUntil_) {
        controls_.run(false);
        controls_.move(kBackOffStick, sidestep_);
        return;
    }
    heldShortOf_ = towards;
    if (detour_ &&
        (now > detourUntil_ || flatDistance(controls_.feet(), *detour_) < kCornerReach)) {
        detour_.reset();
    }
    if (detour_) {
        towards = *detour_;
    }
    controls_.lookAt(towards + ah::kUp * kEyeHeight, kMaxTurn);
    const float yaw = std::abs(controls_.yawTo(towards));
    float stick = 0.0f;
    if (yaw < kFullStickYaw) {
        stick = 1.0f;
    } else if (yaw < kSlowStickYaw) {
        stick = kSlowStick;
    }
    controls_.move(stick);
    // Running drives straight ahead, so only where the way runs straight on for a while.
    controls_.run(hurry && yaw < kRunYaw && flatDistance(controls_.feet(), towards) > kRunStraight);
    if (stick > 0.0f && stuck()) {
        controls_.run(false);
    }
}

bool PathWalker::stuck() {
    const double now = engine_.time().gameTime();
    const ah::Vec3 feet = controls_.feet();
    // A walk taken up again after standing still starts its count afresh.
    const bool resumed = now - lastStuckCheck_ > kResumeGap;
    lastStuckCheck_ = now;
    if (resumed || flatDistance(feet, progressMark_) > kStuckProgress) {
        progressMark_ = feet;
        progressSince_ = now;
        return false;
    }
    if (now - progressSince_ < kStuckSeconds) {
        return false;
    }
    progressSince_ = now;
    backOffUntil_ = now + kBackOffSeconds;
    sidestep_ = -sidestep_;
    replanAt_ = backOffUntil_;
    if (++stuckCount_ % kJumpEvery == 0) {
        controls_.tap(ah::input::kJump);
    }
    const bool sameTarget = flatDistance(heldShortOf_, lastHeldShortOf_) < kSameTarget;
    lastHeldShortOf_ = heldShortOf_;
    stuckHere_ = sameTarget ? stuckHere_ + 1 : 1;
    if (stuckHere_ >= kStuckBeforeDetour) {
        ah::Vec3 ahead = heldShortOf_ - feet;
        ahead.y = 0.0f;
        const float length = glm::length(ahead);
        const ah::Vec3 before = length > 1e-3f ? feet + ahead * (kLeafAhead / length) : feet;
        const auto leaf = std::find_if(doorways_.begin(), doorways_.end(), [&](const Doorway& d) {
            return d.leafNear(before, kLeafHolds);
        });
        if (leaf != doorways_.end() && stuckHere_ == kStuckBeforeDetour) {
            shutting_ = static_cast<int>(leaf - doorways_.begin());
            shutUntil_ = now + kShutSeconds;
        } else {
            stepRound(heldShortOf_, stuckHere_ - kStuckBeforeDetour);
        }
    }
    return true;
}

void PathWalker::stepRound(ah::Vec3 target, int attempt) {
    const ah::Vec3 feet = controls_.feet();
    ah::Vec3 ahead = target - feet;
    ahead.y = 0.0f;
    if (glm::length(ahead) < 1e-3f) {
        ahead = ah::Vec3(0.0f, 0.0f, 1.0f);
    }
    ahead = glm::normalize(ahead);
    constexpr int kBearings = static_cast<int>(std::size(kDetourBearings));
    for (int i = 0; i < kBearings; ++i) {
        const float a = glm::radians(kDetourBearings[(attempt + i) % kBearings]);
        const ah::Vec3 side(ahead.x * std::cos(a) - ahead.z * std::sin(a), 0.0f,
                            ahead.x * std::sin(a) + ahead.z * std::cos(a));
        const std::optional<ah::Vec3> p =
            navigation_.nearestPoint(feet + side * kDetourStep, kStandOffBox);
        if (p && sameFloor(*p, feet) && flatDistance(*p, feet) > kLeastDetour) {
            detour_ = *p;
            detourUntil_ = backOffUntil_ + kDetourSeconds;
            return;
        }
    }
}

} // namespace app
