/*
 * Runs a state machine over animation clips and writes the result as offsets from where the
 * objects rest. A controller arrives through the scene codec or setController, and reset puts it
 * in its initial state. The first advance binds track paths to objects; each advance then picks a
 * transition, moves the clip time, samples, blends, applies the pose and calls events, in that
 * order. Parameters, states, clips and targets are linked by index, so the lists kept here must
 * follow the controller's order.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>

namespace ah {

namespace {

// With an animation system the controller comes from its cache, so animators naming the same file
// share one; without it the file is read for each field. The value goes straight into the field,
// past setController, so no state is set until onActivated calls reset.
class ControllerCodec final : public FieldCodec {
public:
    std::string expected() const override { return "animation controller name"; }
    void read(const SceneValue& value, void* field, LoadContext& context) const override {
        if (!value.isString()) {
            context.fail("expected " + expected() + ", got " + value.kind());
            return;
        }
        std::string error;
        Engine& engine = context.engine();
        ControllerRef controller =
            engine.findSystem<AnimationSystem>() != nullptr
                ? engine.findSystem<AnimationSystem>()->controller(value.asString(), error)
                : AnimatorController::loadFile(engine.config().contentDir, value.asString(), error);
        if (!controller) {
            context.fail(error);
            return;
        }
        *static_cast<ControllerRef*>(field) = std::move(controller);
    }
};

// Takes the first child whose name matches each part. For "Door/Handle" the slash is at 4, giving
// "Door"; start becomes 5 and the rest, "Handle", is the last part. An empty path gives root
// itself, which lets a track move the animator's own object. A part without a match gives null.
SceneObject* descendant(SceneObject& root, const std::string& path) {
    SceneObject* at = &root;
    std::size_t start = 0;
    while (at != nullptr && start < path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash - start);
        start = slash == std::string::npos ? path.size() : slash + 1;
        SceneObject* next = nullptr;
        for (Transform* child : at->transform().children()) {
            if (child->object().name() == part) {
                next = &child->object();
                break;
            }
        }
        at = next;
    }
    return at;
}

} // namespace

const FieldCodec& FieldTraits<ControllerRef>::codec() {
    static const ControllerCodec instance;
    return instance;
}

void Animator::describe(TypeBuilder<Animator>& t) {
    t.field("controller", &Animator::controller_);
}

void Animator::setController(ControllerRef controller) {
    controller_ = std::move(controller);
    reset();
}

// Both lists get an entry for every parameter whatever its kind, so one index fits either.
// Clearing bound_ makes the next advance bind again. Without a controller state_ stays -1, which
// advance and currentState take as nothing to play.
void Animator::reset() {
    bound_ = false;
    state_ = -1;
    targets_.clear();
    trackTargets_.clear();
    floats_.clear();
    bools_.clear();
    if (!controller_) {
        return;
    }
    for (const ParameterDef& p : controller_->parameters()) {
        floats_.push_back(p.defaultFloat);
        bools_.push_back(p.defaultBool ? 1 : 0);
    }
    state_ = controller_->initialState();
    stateTime_ = 0.0f;
    blendSeconds_ = 0.0f;
    blendElapsed_ = 0.0f;
}

// After a scene load there is a controller but no state, so it is started here; a later activation
// finds state_ set and goes on where it stopped. registered_ keeps the animator from being listed,
// and so advanced, twice.
void Animator::onActivated() {
    if (state_ < 0 && controller_) {
        reset();
    }
    if (!registered_) {
        if (auto* system = engine().findSystem<AnimationSystem>()) {
            system->add(*this);
            registered_ = true;
        }
    }
}

// Keyed by the bare name, with parameters and event operations in one list. It is const, and
// warned_ mutable, because the getters report too.
void Animator::warnOnce(std::string_view name, const std::string& what) const {
    if (std::find(warned_.begin(), warned_.end(), name) != warned_.end()) {
        return;
    }
    warned_.emplace_back(name);
    log().error("Animator on '" + object().path() + "': controller '" +
                (controller_ ? controller_->name() : std::string("(none)")) + "' " + what);
}

void Animator::warnNoParameter(std::string_view name, const char* kind) const {
    warnOnce(name, std::string("has no ") + kind + " parameter '" + std::string(name) + "'");
}

void Animator::setFloat(std::string_view name, float value) {
    const int i = controller_ ? controller_->findParameter(name, ParameterKind::Float) : -1;
    if (i < 0) {
        warnNoParameter(name, "float");
        return;
    }
    floats_[static_cast<std::size_t>(i)] = value;
}

float Animator::getFloat(std::string_view name) const {
    const int i = controller_ ? controller_->findParameter(name, ParameterKind::Float) : -1;
    if (i < 0) {
        warnNoParameter(name, "float");
        return 0.0f;
    }
    return floats_[static_cast<std::size_t>(i)];
}

void Animator::setBool(std::string_view name, bool value) {
    const int i = controller_ ? controller_->findParameter(name, ParameterKind::Bool) : -1;
    if (i < 0) {
        warnNoParameter(name, "bool");
        return;
    }
    bools_[static_cast<std::size_t>(i)] = value ? 1 : 0;
}

bool Animator::getBool(std::string_view name) const {
    const int i = controller_ ? controller_->findParameter(name, ParameterKind::Bool) : -1;
    if (i < 0) {
        warnNoParameter(name, "bool");
        return false;
    }
    return bools_[static_cast<std::size_t>(i)] != 0;
}

const std::string& Animator::currentState() const {
    static const std::string kNone;
    return state_ >= 0 ? controller_->states()[static_cast<std::size_t>(state_)].name : kNone;
}

// Makes one target per distinct path and, for each clip, a list of target indices, so sampling
// needs no name lookups. A path without an object still gets its slot; leaving it out would shift
// the indices of the targets after it.
void Animator::bind() {
    bound_ = true;
    const std::vector<std::string> paths = controller_->animatedPaths();
    for (const std::string& path : paths) {
        Target target;
        target.object.reset(descendant(object(), path));
        if (!target.object) {
            log().error("Animator on '" + object().path() + "': no object '" + path +
                        "' under it; controller '" + controller_->name() +
                        "' leaves that part still");
        }
        targets_.push_back(std::move(target));
    }
    for (const AnimationClip& clip : controller_->clips()) {
        std::vector<int> indices;
        for (const TransformTrack& track : clip.tracks) {
            const int index =
                static_cast<int>(std::find(paths.begin(), paths.end(), track.path) - paths.begin());
            Target& target = targets_[static_cast<std::size_t>(index)];
            // Gathered over all clips: what no clip has keys for is not written by apply and stays
            // free for other code.
            target.movesPosition = target.movesPosition || !track.position.empty();
            target.movesRotation = target.movesRotation || !track.rotation.empty();
            indices.push_back(index);
        }
        trackTargets_.push_back(std::move(indices));
    }
    pose_.assign(targets_.size(), Pose{});
    from_ = pose_;
    scratch_ = pose_;
}

// The reader has matched each test to a parameter of its kind. Both comparisons are strict: with a
// threshold of 1, a value of exactly 1 passes neither.
bool Animator::holds(const Condition& c) const {
    const auto i = static_cast<std::size_t>(c.parameter);
    switch (c.test) {
    case ConditionTest::IsTrue:
        return bools_[i] != 0;
    case ConditionTest::IsFalse:
        return bools_[i] == 0;
    case ConditionTest::Greater:
        return floats_[i] > c.threshold;
    case ConditionTest::Less:
        return floats_[i] < c.threshold;
    }
    return false;
}

// A state without a clip counts as ended at once, a looping clip as not ended at all. stateTime_
// may run past the duration, hence the >=.
bool Animator::clipEnded() const {
    const AnimationState& state = controller_->states()[static_cast<std::size_t>(state_)];
    if (state.clip < 0) {
        return true;
    }
    const AnimationClip& clip = controller_->clips()[static_cast<std::size_t>(state.clip)];
    return !clip.loop && stateTime_ >= clip.duration;
}

// Blends from the pose last applied, which may itself be part way through a blend, so an
// interrupted transition does not jump.
void Animator::enter(int state, float blendSeconds) {
    from_ = pose_;
    state_ = state;
    stateTime_ = 0.0f;
    blendSeconds_ = blendSeconds;
    blendElapsed_ = 0.0f;
}

// Starts from identity offsets, so a target this state's clip has no track for goes back to rest
// instead of keeping the last state's pose. A loop wraps, 2.5 s in a 2 s clip giving 0.5; other
// clips hold their end.
void Animator::sample(int stateIndex, float time, std::vector<Pose>& out) const {
    std::fill(out.begin(), out.end(), Pose{});
    const AnimationState& state = controller_->states()[static_cast<std::size_t>(stateIndex)];
    if (state.clip < 0) {
        return;
    }
    const AnimationClip& clip = controller_->clips()[static_cast<std::size_t>(state.clip)];
    const float t = clip.loop ? std::fmod(time, clip.duration) : std::min(time, clip.duration);
    const std::vector<int>& indices = trackTargets_[static_cast<std::size_t>(state.clip)];
    for (std::size_t k = 0; k < clip.tracks.size(); ++k) {
        Pose& pose = out[static_cast<std::size_t>(indices[k])];
        pose.position = clip.tracks[k].positionAt(t);
        pose.rotation = clip.tracks[k].rotationAt(t);
    }
}

void Animator::advance(float dt) {
    if (!controller_ || state_ < 0) {
        return;
    }
    if (!bound_) {
        bind();
    }
    // One transition a frame at most; the first that holds wins, in file order.
    for (const StateTransition& tr : controller_->transitions()) {
        // A transition from any state is skipped while its target is playing; otherwise a
        // condition that stays true would restart that state every frame.
        const bool fromHere = tr.from < 0 ? tr.to != state_ : tr.from == state_;
        if (fromHere && (!tr.afterClipEnds || clipEnded()) &&
            std::all_of(tr.conditions.begin(), tr.conditions.end(),
                        [this](const Condition& c) { return holds(c); })) {
            enter(tr.to, tr.blendSeconds);
            break;
        }
    }
    const AnimationState& state = controller_->states()[static_cast<std::size_t>(state_)];
    float speed = state.speed;
    if (state.speedParameter >= 0) {
        speed *= floats_[static_cast<std::size_t>(state.speedParameter)];
    }
    const float before = stateTime_;
    // A negative speed holds the clip instead of playing it backwards. With speed 2, a parameter
    // of 0.5 and dt 0.1, clip time moves on by 0.1 s.
    stateTime_ += dt * std::max(speed, 0.0f);
    blendElapsed_ += dt;
    sample(state_, stateTime_, scratch_);
    if (inTransition()) {
        // inTransition has made sure that blendSeconds_ is above 0. A 1 s blend in steps of 0.25 s
        // gets weights 0.25, 0.5 and 0.75; the fourth step uses the new pose whole.
        const float w = blendElapsed_ / blendSeconds_;
        for (std::size_t i = 0; i < scratch_.size(); ++i) {
            scratch_[i].position = glm::mix(from_[i].position, scratch_[i].position, w);
            scratch_[i].rotation = glm::slerp(from_[i].rotation, scratch_[i].rotation, w);
        }
    }
    pose_.swap(scratch_);
    // Comes before the events, so an operation finds the objects already in this step's pose.
    apply();
    if (state.clip >= 0) {
        callEvents(controller_->clips()[static_cast<std::size_t>(state.clip)], before, stateTime_);
    }
}

void Animator::callEvents(const AnimationClip& clip, float from, float to) {
    // The moments passed in [from, to): a looping clip passes each once a round.
    std::vector<const ClipEvent*> passed;
    const float round = clip.loop ? clip.duration : 0.0f;
    // A 2 s loop with an event at 0.5, stepping from 1.75 to 2.75, covers rounds 0 and 1: the
    // moments are 0.5 and 2.5, and the second is passed. A moment equal to the end is left to the
    // next step, which begins there.
    const int firstRound = round > 0.0f ? static_cast<int>(std::floor(from / round)) : 0;
    const int lastRound = round > 0.0f ? static_cast<int>(std::floor(to / round)) : 0;
    for (int r = firstRound; r <= lastRound; ++r) {
        for (const ClipEvent& e : clip.events) {
            const float at = e.time + static_cast<float>(r) * round;
            if (at >= from && at < to) {
                passed.push_back(&e);
            }
        }
    }
    for (const ClipEvent* e : passed) {
        // What an operation does may change the object's components: find them afresh.
        bool heard = false;
        for (std::size_t i = 0; i < object().components().size(); ++i) {
            Component& c = *object().components()[i];
            const ComponentType* type = c.type();
            if (const Operation* op =
                    type != nullptr ? type->findOperation(e->operation) : nullptr) {
                op->call(c);
                heard = true;
            }
        }
        if (!heard) {
            warnOnce(e->operation,
                     "calls '" + e->operation + "', which no component of the object has");
        }
    }
}

void Animator::apply() {
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        Target& target = targets_[i];
        SceneObject* o = target.object.get();
        if (o == nullptr) {
            continue;
        }
        Transform& t = o->transform();
        // The rest pose is taken at the first step, after the level has placed the object.
        if (!target.restTaken) {
            target.rest = {t.localPosition(), t.localRotation()};
            target.restTaken = true;
        }
        if (target.movesRotation) {
            // Worked out from the stored rest pose, not the current one, so steps do not add up.
            t.setLocalRotation(target.rest.rotation * pose_[i].rotation);
        }
        if (target.movesPosition) {
            // The offset follows the axes of the rest pose: for an object resting at (2, 0, 0),
            // turned 90 degrees about y, an offset of (0, 0, 1) lands at (3, 0, 0).
            t.setLocalPosition(target.rest.position + target.rest.rotation * pose_[i].position);
        }
    }
}

} // namespace ah
