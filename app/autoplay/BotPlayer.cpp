#include "app/autoplay/BotPlayer.h"

#include "app/autoplay/Ground.h"
#include "app/autoplay/RoutePlan.h"
#include "app/autoplay/Walks.h"
#include "game/enemy/EnemyControl.h"
#include "game/interface/UIController.h"
#include "game/player/FirstPersonController.h"
#include "game/world/HidingCam.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputNames.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/ui/Button.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

namespace {

constexpr float kNoWay = std::numeric_limits<float>::infinity();
constexpr float kEyeHeight = 1.62f;
// How far along its way the bot makes sure the enemy will not see it.
constexpr float kLookAhead = 7.0f;
// Out of its sight the enemy is still heard: closer than this walk it may step into view at
// any moment, through a doorway or round a corner.
constexpr float kKeepAway = 12.0f;
// The route is planned afresh now and then, as pages are taken and the key is found.
constexpr double kRouteSeconds = 15.0;
// Without a route (nothing left in reach yet), a look again now and then.
constexpr double kNoRouteSeconds = 1.0;
// Something to throw is worth a walk of this much; food, a shorter one.
constexpr float kItemDetour = 12.0f;
constexpr float kFoodDetour = 7.0f;
// Items this near the enemy are left where they lie.
constexpr float kItemNearEnemy = 8.0f;
constexpr double kDetourSeconds = 0.5;
// The take button comes with a ray of 3 m from the eye; stand this near to look at it.
constexpr float kTakeReach = 1.8f;
constexpr float kItemAimHeight = 0.2f;
constexpr float kLookTurn = 10.0f;
constexpr double kTapInterval = 0.3;
// Cover: how far the bot goes for a spot out of the enemy's sight and way, how much a
// locker counts over a spot (no sight reaches into it), how often the choice is weighed and
// how much better another must be to change it.
constexpr float kCoverWalk = 18.0f;
constexpr float kLockerBonus = 6.0f;
constexpr double kRefugeSeconds = 0.4;
constexpr float kRefugeHysteresis = 4.0f;
// Cover is left once the coast has been clear this long.
constexpr double kAllClear = 1.0;
// Escape points are looked for this far out, and must be reached this much before it.
constexpr float kEscapeLead = 2.0f;
constexpr float kEscapeReached = 1.5f;
// The throw has to start while the enemy is still this far away.
constexpr float kThrowFrom = 24.0f;
// Lockers: how fast the bot gets there, how far it goes, and how near the enemy may come
// before the door shuts. A thrown item holds it for at least 2.8 s.
constexpr float kRunSpeed = game::FirstPersonController::kRunSpeed;
constexpr float kWalkSpeed = game::FirstPersonController::kWalkSpeed;
constexpr float kRunStamina = 25.0f;
constexpr float kLockerWalk = 30.0f;
constexpr float kCatchReach = 4.0f;
constexpr float kCatchMargin = 1.0f;
constexpr double kHideButtonDelay = 0.15;
constexpr double kLockerSpare = 0.8;
constexpr double kLeastDizzy = 2.8;
// Leaving a locker: not before this, and only with the enemy out of sight and this far.
constexpr double kLeastHidden = 1.0;
constexpr float kLeaveDistance = 22.0f;
// A locker just left offers no hide button until its volume is left and entered again: the
// bot steps out this far in front of it.
constexpr float kLockerStepOut = 2.2f;
// A locker not reached this long after the walk there should have taken is given up for a
// while.
constexpr double kHideSlack = 3.0;
constexpr double kGiveUpSeconds = 20.0;
// Eat when stamina runs this low while running matters.
constexpr float kHungry = 35.0f;

} // namespace

BotPlayer::BotPlayer(ah::Engine& engine)
    : engine_(engine), navigation_(engine.system<ah::NavigationSystem>()) {}

BotPlayer::~BotPlayer() = default;

double BotPlayer::now() const {
    return engine_.time().gameTime();
}

ah::Vec3 BotPlayer::feet() const {
    return controls_->feet();
}

float BotPlayer::enemyWalk(ah::Vec3 to) const {
    // Its doorway triggers open every door for it, padlocked or not.
    return walkLength(navigation_, enemy_->feet(), to);
}

bool BotPlayer::shown(const ah::Ref<ah::SceneObject>& object) const {
    return object && object->activeInHierarchy();
}

bool BotPlayer::setUp() {
    if (controls_) {
        return player_ && ui_;
    }
    ah::SceneManager& scenes = engine_.scenes();
    if (ah::SceneObject* p = scenes.findByTag("Player")) {
        player_ = p->getComponent<game::FirstPersonController>();
    }
    if (ah::SceneObject* canvas = scenes.findByName("Canvas")) {
        ui_ = canvas->getComponent<game::UIController>();
    }
    if (ah::SceneObject* e = scenes.findByTag("Enemy")) {
        enemyControl_ = e->getComponent<game::EnemyControl>();
    }
    if (!player_ || !ui_ || !enemyControl_) {
        return false;
    }
    controls_ = std::make_unique<BotControls>(engine_, *player_);
    enemy_ = std::make_unique<EnemyWatch>(engine_, *enemyControl_, findDoorways(scenes));
    walker_ = std::make_unique<PathWalker>(engine_, *controls_, *player_, *ui_);
    hand_ = std::make_unique<ThrowHand>(engine_, *controls_, *player_, *ui_, *enemy_);
    return true;
}

void BotPlayer::think() {
    if (!setUp()) {
        return;
    }
    if (player_->isGameWon || player_->isGameOver) {
        controls_->letGoOfEverything();
        return;
    }
    controls_->beginFrame();
    enemy_->update(now());
    decide();
    controls_->endFrame();
}

void BotPlayer::decide() {
    eatWhenTired();
    // Once the throw button is held the throw goes out; nothing else until it lands.
    if (hand_->busy(now())) {
        hand_->aim();
        return;
    }
    if (player_->isHidden) {
        whileHidden();
        return;
    }
    if (enemy_->hunting()) {
        answerChase();
        return;
    }
    if (enemy_->chasing()) {
        getAway();
        return;
    }
    if (mode_ == Mode::Hide) {
        goHide();
        if (mode_ == Mode::Hide) {
            return;
        }
    }
    // In cover until the coast has stayed clear a little while.
    if (threatened(feet())) {
        clearSince_ = now();
    }
    if (now() - clearSince_ < kAllClear) {
        mode_ = Mode::Cover;
        takeCover();
        return;
    }
    mode_ = Mode::Travel;
    travel();
}

// --- The route ---------------------------------------------------------------------------

void BotPlayer::planRoute() {
    ah::SceneManager& scenes = engine_.scenes();
    std::vector<ah::SceneObject*> stops = scenes.findAllByTag("Take");
    const ah::Vec3 from = feet();
    std::sort(stops.begin(), stops.end(), [&](ah::SceneObject* a, ah::SceneObject* b) {
        return glm::distance(a->transform().position(), from) <
               glm::distance(b->transform().position(), from);
    });
    if (stops.size() >= static_cast<std::size_t>(kMaxRouteStops)) {
        stops.resize(static_cast<std::size_t>(kMaxRouteStops - 1));
    }
    ah::SceneObject* key = scenes.findByName("Key");
    if (key != nullptr && !player_->hasKey) {
        stops.push_back(key);
    }
    RouteProblem problem;
    problem.pagesNeeded = ui_->pagesRequired - ui_->pagesCollected;
    problem.haveKey = player_->hasKey;
    // A page behind a padlock is walked to with the key, the mesh's shortest way.
    auto length = [&](ah::Vec3 a, ah::Vec3 b) {
        const float ours = walker_->roundLength(a, b);
        return ours < kNoWay ? ours : walkLength(navigation_, a, b);
    };
    for (ah::SceneObject* stop : stops) {
        const ah::Vec3 at = stop->transform().position();
        problem.stops.push_back({stop == key, stop != key && walker_->needsKey(from, at)});
        problem.fromStart.push_back(length(from, at));
    }
    for (ah::SceneObject* a : stops) {
        std::vector<float> row;
        for (ah::SceneObject* b : stops) {
            row.push_back(a == b ? 0.0f
                                 : length(a->transform().position(), b->transform().position()));
        }
        problem.between.push_back(std::move(row));
    }
    route_.clear();
    for (int i : app::planRoute(problem)) {
        route_.emplace_back(stops[static_cast<std::size_t>(i)]);
    }
    replanRouteAt_ = now() + (route_.empty() ? kNoRouteSeconds : kRouteSeconds);
}

ah::SceneObject* BotPlayer::detour() {
    if (now() < rethinkDetourAt_) {
        return detour_.get();
    }
    rethinkDetourAt_ = now() + kDetourSeconds;
    detour_ = nullptr;
    const ah::Vec3 from = feet();
    float best = kNoWay;
    auto consider = [&](const char* tag, float within) {
        for (ah::SceneObject* o : engine_.scenes().findAllByTag(tag)) {
            const ah::Vec3 at = o->transform().position();
            if (glm::distance(at, enemy_->feet()) < kItemNearEnemy || enemy_->mightSee(at) ||
                glm::distance(at, from) > within) {
                continue;
            }
            const float length = walker_->walkLength(from, at);
            if (length < within && length < best) {
                best = length;
                detour_ = o;
            }
        }
    };
    if (!player_->isCarrying) {
        consider("Pick", kItemDetour);
    }
    if (!detour_ && player_->foodCount == 0) {
        consider("Food", kFoodDetour);
    }
    return detour_.get();
}

ah::SceneObject* BotPlayer::nextTarget() {
    const bool taken =
        std::erase_if(route_, [](const ah::Ref<ah::SceneObject>& stop) { return !stop; }) > 0;
    if (taken || now() >= replanRouteAt_) {
        planRoute();
    }
    if (ah::SceneObject* side = detour()) {
        return side;
    }
    return route_.empty() ? nullptr : route_.front().get();
}

// --- Travelling ----------------------------------------------------------------------------

bool BotPlayer::threatened(ah::Vec3 at) const {
    return enemy_->mightSee(at) || enemyWalk(at) < kKeepAway;
}

bool BotPlayer::wayIsWatched() const {
    const std::vector<ah::Vec3> way = walker_->ahead(kLookAhead);
    for (const ah::Vec3& p : way) {
        if (enemy_->mightSee(p)) {
            return true;
        }
    }
    // Behind a wall or a door it may still be only a few steps away.
    return !way.empty() && enemyWalk(way.back()) < kKeepAway;
}

void BotPlayer::travel() {
    ah::SceneObject* target = nextTarget();
    if (target == nullptr) {
        return;
    }
    const ah::Vec3 at = target->transform().position();
    if (target->compareTag("Pick") && flatDistance(feet(), at) < kTakeReach &&
        sameFloor(feet(), at)) {
        takeUp(*target);
        return;
    }
    walker_->walkTo(at);
    if (wayIsWatched()) {
        // Wait out of sight, looking where the way goes.
        const std::vector<ah::Vec3> next = walker_->ahead(2.0f);
        if (!next.empty()) {
            controls_->lookAt(next.back() + ah::kUp * kEyeHeight, kLookTurn);
        }
        controls_->run(false);
        return;
    }
    if (walker_->arrived()) {
        reachFor(*target);
        return;
    }
    walker_->step(false);
}

void BotPlayer::takeUp(ah::SceneObject& item) {
    controls_->run(false);
    controls_->lookAt(item.transform().position() + ah::kUp * kItemAimHeight, kLookTurn);
    const bool offered = ui_->takeButton && ui_->takeButton->object().activeInHierarchy() &&
                         player_->targetItem.get() == &item;
    if (offered && now() - lastTap_ > kTapInterval) {
        controls_->tap(ah::input::kUse);
        lastTap_ = now();
    }
}

void BotPlayer::reachFor(ah::SceneObject& target) {
    // The mesh ends short of a desk; a page on it is taken by stepping up to the desk.
    const ah::Vec3 at = target.transform().position();
    controls_->lookAt(at + ah::kUp * 1.0f, kLookTurn);
    if (std::abs(controls_->yawTo(at)) < 30.0f) {
        controls_->move(0.5f);
    }
}

// --- Keeping out of sight -----------------------------------------------------------------

std::vector<ah::Vec3> BotPlayer::ringAround(ah::Vec3 centre,
                                            std::initializer_list<float> radii) const {
    constexpr int kBearings = 12;
    // On this floor and the ones above and below, about three metres apart.
    constexpr float kRises[] = {0.0f};
    const ah::Vec3 box{1.0f, 1.4f, 1.0f};
    std::vector<ah::Vec3> points;
    for (float rise : kRises) {
        for (float r : radii) {
            for (int i = 0; i < kBearings; ++i) {
                const float a = glm::two_pi<float>() * static_cast<float>(i) / kBearings;
                const ah::Vec3 p = centre + ah::Vec3(std::cos(a) * r, rise, std::sin(a) * r);
                if (auto onMesh = navigation_.nearestPoint(p, box)) {
                    points.push_back(*onMesh);
                }
            }
        }
    }
    return points;
}

std::optional<float> BotPlayer::marginOf(const Refuge& refuge) const {
    if (refuge.locker && !reachesFirst(*refuge.locker)) {
        return std::nullopt;
    }
    const float ours = unseenWalk(refuge.at);
    if (ours > kCoverWalk || (!refuge.locker && enemy_->mightSee(refuge.at))) {
        return std::nullopt;
    }
    const float theirs = enemyWalk(refuge.at);
    // A spot it would still be near is no refuge; a locker is one however near it is.
    if (!refuge.locker && theirs < kKeepAway) {
        return std::nullopt;
    }
    return theirs - ours + (refuge.locker ? kLockerBonus : 0.0f);
}

std::optional<BotPlayer::Refuge> BotPlayer::bestRefuge() const {
    std::vector<Refuge> candidates;
    for (const ah::Vec3& spot : ringAround(feet(), {3.0f, 6.0f, 10.0f, 14.0f})) {
        candidates.push_back({spot, nullptr, 0.0f});
    }
    for (ah::SceneObject* locker : engine_.scenes().findAllByTag("Bed")) {
        candidates.push_back({locker->transform().position(), locker, 0.0f});
    }
    std::optional<Refuge> best;
    for (Refuge& c : candidates) {
        if (const std::optional<float> margin = marginOf(c)) {
            c.margin = *margin;
            if (!best || c.margin > best->margin) {
                best = c;
            }
        }
    }
    return best;
}

float BotPlayer::unseenWalk(ah::Vec3 to) const {
    const std::vector<ah::Vec3> way = navigation_.findPath(feet(), to);
    if (way.empty() || flatDistance(way.back(), to) > 1.0f || !sameFloor(way.back(), to)) {
        return kNoWay;
    }
    float length = 0.0f;
    for (std::size_t i = 1; i < way.size(); ++i) {
        const float leg = glm::distance(way[i - 1], way[i]);
        for (float s = 0.0f; s < leg; s += 1.0f) {
            const ah::Vec3 p = way[i - 1] + (way[i] - way[i - 1]) * (s / leg);
            if (enemy_->seesNow(p)) {
                return kNoWay;
            }
        }
        length += leg;
    }
    return length;
}

void BotPlayer::takeCover() {
    if (now() >= rethinkRefugeAt_ || !refuge_) {
        rethinkRefugeAt_ = now() + kRefugeSeconds;
        // The refuge on the way to stays while it is about as good as the best.
        const std::optional<float> kept = refuge_ ? marginOf(*refuge_) : std::nullopt;
        const std::optional<Refuge> found = bestRefuge();
        if (!kept || (found && found->margin > *kept + kRefugeHysteresis)) {
            refuge_ = found;
        } else {
            refuge_->margin = *kept;
        }
    }
    if (!refuge_) {
        // Nowhere to go unseen: keep still where it does not see the bot yet, facing the way
        // it would come, and throw or run if it does; but not where it is about to walk in.
        if (enemyWalk(feet()) < kKeepAway) {
            evade();
            return;
        }
        controls_->lookAt(enemy_->feet() + ah::kUp * kEyeHeight, kLookTurn);
        return;
    }
    if (refuge_->locker) {
        hideIn(*refuge_->locker);
        return;
    }
    walker_->walkTo(refuge_->at);
    if (!walker_->arrived()) {
        walker_->step(true);
    }
}

// --- Chased ----------------------------------------------------------------------------

void BotPlayer::answerChase() {
    const float distance = glm::distance(enemy_->feet(), feet());
    if (player_->isCarrying && hand_->seesEnemy() && distance < kThrowFrom) {
        hand_->charge();
        hand_->aim();
        return;
    }
    getAway();
}

void BotPlayer::getAway() {
    if (mode_ == Mode::Hide && hideIn_) {
        goHide();
        return;
    }
    if (ah::SceneObject* locker = lockerBeforeEnemy()) {
        hideIn(*locker);
        return;
    }
    evade();
}

bool BotPlayer::reachesFirst(ah::SceneObject& locker) const {
    if (&locker == givenUp_.get() && now() < givenUpUntil_) {
        return false;
    }
    const ah::Vec3 at = locker.transform().position();
    // The locker just left asks for a step out of it and back.
    const float stepOut = &locker == spentLocker() ? 2.0f * kLockerStepOut : 0.0f;
    const float ours = walker_->walkLength(feet(), at) + stepOut;
    if (ours > kLockerWalk) {
        return false;
    }
    const float speed = player_->stamina > kRunStamina ? kRunSpeed : kWalkSpeed;
    // A reeling enemy stands still for a while yet.
    const double held = enemy_->dizzy() ? kLeastDizzy * 0.5 : 0.0;
    const float theirs = enemyWalk(at);
    const double ourTime = ours / speed + kHideButtonDelay + kLockerSpare;
    const double theirTime =
        std::max(0.0f, theirs - kCatchReach - kCatchMargin) / game::EnemyControl::kChaseSpeed +
        held;
    return ourTime < theirTime;
}

ah::SceneObject* BotPlayer::lockerBeforeEnemy() const {
    ah::SceneObject* best = nullptr;
    float bestLength = kNoWay;
    for (ah::SceneObject* locker : engine_.scenes().findAllByTag("Bed")) {
        const float ours = walker_->walkLength(feet(), locker->transform().position());
        if (ours < bestLength && reachesFirst(*locker)) {
            bestLength = ours;
            best = locker;
        }
    }
    return best;
}

void BotPlayer::hideIn(ah::SceneObject& locker) {
    if (hideIn_.get() != &locker) {
        hideIn_ = &locker;
        const float walk = walker_->walkLength(feet(), locker.transform().position());
        hideBy_ = now() + (walk < kNoWay ? walk / kWalkSpeed : 0.0) + kHideSlack;
    }
    mode_ = Mode::Hide;
    goHide();
}

void BotPlayer::goHide() {
    // A locker not got into in good time is out of reach (its front behind a desk, say):
    // it is given up for a while, and the bot thinks again.
    if (hideIn_ && now() > hideBy_) {
        givenUp_ = hideIn_;
        givenUpUntil_ = now() + kGiveUpSeconds;
        hideIn_ = nullptr;
    }
    if (!hideIn_) {
        mode_ = Mode::Travel;
        return;
    }
    // Any locker whose button comes up on the way will do.
    if (shown(ui_->hideButton)) {
        controls_->run(false);
        if (now() - lastTap_ > kTapInterval) {
            controls_->tap(ah::input::kHide);
            lastTap_ = now();
        }
        return;
    }
    // Out of a spent locker's volume first, then into the one to hide in.
    if (ah::SceneObject* spent = spentLocker()) {
        const ah::Transform& out = spent->transform();
        walker_->walkTo(out.position() + out.forward() * kLockerStepOut);
    } else {
        walker_->walkTo(hideIn_->transform().position());
    }
    if (walker_->arrived()) {
        reachFor(*hideIn_);
        return;
    }
    walker_->step(true);
}

ah::SceneObject* BotPlayer::spentLocker() const {
    // Standing in a locker's volume shows the hide button, unless the bot left that locker
    // and has not stepped out of its volume since.
    if (!player_->hidingPlace || shown(ui_->hideButton)) {
        return nullptr;
    }
    return &player_->hidingPlace->object();
}

void BotPlayer::whileHidden() {
    controls_->run(false);
    if (mode_ != Mode::Hidden) {
        mode_ = Mode::Hidden;
        hiddenSince_ = now();
    }
    // Out when it is far off and not coming this way.
    const bool far = enemyWalk(feet()) > kLeaveDistance &&
                     walkLength(navigation_, enemy_->headingFor(), feet()) > kLeaveDistance;
    const bool safe = !enemy_->chasing() && far && !enemy_->mightSee(feet());
    if (safe && now() - hiddenSince_ > kLeastHidden && now() - lastTap_ > kTapInterval) {
        // The leave button answers the same key as the hide button.
        controls_->tap(ah::input::kHide);
        lastTap_ = now();
        hideIn_ = nullptr;
        mode_ = Mode::Travel;
    }
}

bool BotPlayer::aheadOfEnemy(ah::Vec3 p) const {
    const float ours = walker_->walkLength(feet(), p);
    if (ours == kNoWay) {
        return false;
    }
    // There before it comes within reach of the point, at the speed the bot can keep up.
    const float speed = player_->stamina > kRunStamina ? kRunSpeed : kWalkSpeed;
    const float theirs = enemyWalk(p) - kCatchReach;
    return ours / speed + kEscapeLead / kWalkSpeed <= theirs / game::EnemyControl::kChaseSpeed;
}

std::optional<ah::Vec3> BotPlayer::escapePoint() const {
    std::optional<ah::Vec3> best;
    float bestScore = -kNoWay;
    for (const ah::Vec3& p : ringAround(feet(), {6.0f, 12.0f})) {
        if (!aheadOfEnemy(p)) {
            continue;
        }
        const float ours = walker_->walkLength(feet(), p);
        const float theirs = enemyWalk(p);
        // Far from it, and not far to go.
        const float score = theirs - 0.5f * ours;
        if (score > bestScore) {
            bestScore = score;
            best = p;
        }
    }
    return best;
}

void BotPlayer::evade() {
    mode_ = Mode::Evade;
    // A way out is kept while the bot stays ahead on it: turning about loses the lead.
    const bool keep =
        escape_ && flatDistance(feet(), *escape_) > kEscapeReached && aheadOfEnemy(*escape_);
    if (!keep && now() >= rethinkEscapeAt_) {
        escape_ = escapePoint();
        rethinkEscapeAt_ = now() + kRefugeSeconds;
    }
    if (!escape_) {
        // No way out that keeps the lead: the longest one it has, or straight away from it.
        runAway();
        return;
    }
    walker_->walkTo(*escape_);
    walker_->step(true);
}

void BotPlayer::runAway() {
    std::optional<ah::Vec3> best;
    float bestScore = -kNoWay;
    for (const ah::Vec3& p : ringAround(feet(), {4.0f, 8.0f})) {
        const float ours = walker_->walkLength(feet(), p);
        if (ours == kNoWay) {
            continue;
        }
        const float score = enemyWalk(p) - ours;
        if (score > bestScore) {
            bestScore = score;
            best = p;
        }
    }
    if (best) {
        walker_->walkTo(*best);
        walker_->step(true);
        return;
    }
    const ah::Vec3 away = feet() + ah::normalizedOrZero(feet() - enemy_->feet()) * 4.0f;
    controls_->lookAt(away + ah::kUp * kEyeHeight, kLookTurn);
    controls_->move(1.0f);
    controls_->run(true);
}

void BotPlayer::eatWhenTired() {
    const bool needsBreath = enemy_->chasing() || mode_ == Mode::Evade || mode_ == Mode::Hide;
    if (needsBreath && player_->stamina < kHungry && shown(ui_->eatButton) &&
        now() - lastTap_ > kTapInterval) {
        controls_->tap(ah::input::kEat);
        lastTap_ = now();
    }
}

} // namespace app
