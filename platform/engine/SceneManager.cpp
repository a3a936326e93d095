/*
 * Keeps every live object in one list and swaps scenes in it. A scene goes from its name to text,
 * from text to staged objects, and only then into the list, so a failure at any earlier step
 * leaves the world as it was. Destruction has two phases: hooks run and flags are set first, then
 * sweep() frees the memory, so raw pointers held during teardown stay usable until the sweep.
 * Queued destroys, component removals and a pending load are all carried out in endOfFrame(), in
 * that order.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FileRead.h"

#include <algorithm>

namespace ah {

namespace {

// Visits a parent before its children, depth first.
void forSubtree(SceneObject& root, const std::function<void(SceneObject&)>& visit) {
    visit(root);
    const auto children = root.transform().children(); // a visit may reparent
    for (Transform* child : children) {
        forSubtree(child->object(), visit);
    }
}

// The name is pasted into a file name, so separators and ".." are refused anywhere in it:
// "../menu" fails, and so does "a..b".
bool plainSceneName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos;
}

} // namespace

// contentDir is copied into the loader rather than moved, because sceneDirs_ is built from it
// afterwards.
SceneManager::SceneManager(Engine& engine, std::filesystem::path contentDir)
    : engine_(engine), loader_(engine, contentDir), sceneDirs_{contentDir / "scenes"} {}

SceneManager::~SceneManager() = default;

// Gives -1 for a scene outside the build list, which is no error: such a scene can still be loaded
// by name. With duplicates the first position counts.
int SceneManager::buildIndexOf(std::string_view name) const {
    auto it = std::find(buildList_.begin(), buildList_.end(), name);
    return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

// Registering a name again replaces its text.
void SceneManager::addSceneText(std::string name, std::string text) {
    sceneTexts_[std::move(name)] = std::move(text);
}

std::optional<std::string> SceneManager::sceneText(std::string_view name, std::string& source,
                                                   std::string& error,
                                                   std::filesystem::path* file) const {
    // Registered text wins over a file of the same name and leaves `file` untouched, which is how
    // activeFile_ ends up empty for such scenes.
    if (auto it = sceneTexts_.find(name); it != sceneTexts_.end()) {
        source = "scene " + std::string(name);
        return it->second;
    }
    if (!plainSceneName(name)) {
        source = "scene " + std::string(name);
        error = source + ": no such scene";
        return std::nullopt;
    }
    // Folders are tried in the order they were added and the first existing file decides. If that
    // file cannot be read, the search ends with an error instead of falling through to a later
    // folder.
    for (const auto& dir : sceneDirs_) {
        const auto path = dir / (std::string(name) + ".json");
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) {
            continue;
        }
        source = path.string();
        std::optional<std::string> text = readFile(path, SceneLoader::kMaxSceneBytes, error);
        if (!text) {
            error = source + ": " + error;
        } else if (file != nullptr) {
            *file = path;
        }
        return text;
    }
    // The error names the path in the first folder. front() is valid because the constructor adds
    // one folder and later calls only append.
    source = (sceneDirs_.front() / (std::string(name) + ".json")).string();
    error = source + ": no such scene";
    return std::nullopt;
}

std::vector<std::string> SceneManager::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& dir : sceneDirs_) {
        std::error_code ec;
        // With an error code passed, a missing folder gives an empty range instead of throwing.
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
            if (entry.path().extension() == ".json") {
                names.push_back(entry.path().stem().string());
            }
        }
    }
    std::sort(names.begin(), names.end());
    // unique() only drops neighbours, hence the sort before it; a scene present in two folders is
    // listed once.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void SceneManager::load(std::string_view name) {
    pendingLoad_ = std::string(name);
}

void SceneManager::load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        engine_.log().error("No scene at build index " + std::to_string(buildIndex));
        return;
    }
    load(buildList_[static_cast<std::size_t>(buildIndex)]);
}

// Touches no live object. A read failure comes back in staged.error just like a build failure, so
// callers have one thing to check.
StagedObjects SceneManager::stage(std::string_view name, std::filesystem::path* file) {
    std::string source;
    StagedObjects staged;
    const std::optional<std::string> text = sceneText(name, source, staged.error, file);
    if (!text) {
        return staged;
    }
    return loader_.buildScene(*text, source, uniqueNames_, uniqueTags_);
}

std::string SceneManager::validate(std::string_view name) {
    return stage(name).error;
}

std::string SceneManager::loadNow(std::string_view name) {
    return switchTo(name);
}

std::string SceneManager::switchTo(std::string_view name) {
    std::filesystem::path file;
    // The new scene is built in full while the old one is still in play; returning here on an
    // error costs nothing but the staged objects.
    StagedObjects staged = stage(name, &file);
    if (!staged.error.empty()) {
        return staged.error;
    }
    // Systems are told while the old objects still exist.
    for (auto& system : engine_.systems()) {
        system->onSceneUnloading();
    }
    // roots() returns a copy, so the loop is unaffected by destroyNow() changing parents or flags.
    // Only the root's persistent_ flag is tested; children share its fate.
    for (SceneObject* root : roots()) {
        if (!root->persistent_) {
            destroyNow(*root);
        }
    }
    pendingDestroys_.clear();
    sweep();
    activeName_ = std::string(name);
    activeFile_ = file;
    activeIndex_ = buildIndexOf(name);
    engine_.log().info("Loaded scene \"" + activeName_ + "\" (build index " +
                       std::to_string(activeIndex_) + ")");
    adopt(staged);
    // Comes after adopt(), so systems find the new objects already in the world.
    for (auto& system : engine_.systems()) {
        system->onSceneLoaded();
    }
    return {};
}

void SceneManager::adopt(StagedObjects& staged) {
    // Every object is marked attached before the first refresh below. Lookups skip unattached
    // objects, so refreshing earlier would hide later siblings from any code that searches for
    // them.
    for (auto& o : staged.objects) {
        o->attached_ = true;
        objects_.push_back(std::move(o));
    }
    for (SceneObject* root : staged.roots) {
        root->refreshSubtree();
    }
    staged.objects.clear();
}

SceneObject& SceneManager::createObject(std::string name, SceneObject* parent) {
    auto owned = std::make_unique<SceneObject>(engine_, std::move(name));
    // The reference survives growth of objects_, since the vector moves the owning pointers and
    // not the objects.
    SceneObject& object = *owned;
    objects_.push_back(std::move(owned));
    if (parent != nullptr) {
        object.transform().setParent(&parent->transform(), false);
    }
    // Set only after parenting, so the refresh sees the object in its final place in the
    // hierarchy.
    object.attached_ = true;
    object.refreshSubtree();
    return object;
}

std::shared_ptr<const ObjectTemplate> SceneManager::findTemplate(const std::string& name,
                                                                 std::string& error) {
    return loader_.findTemplate(name, error);
}

SceneObject* SceneManager::instantiate(const ObjectTemplate& tpl, Vec3 position, Quat rotation,
                                       SceneObject* parent) {
    StagedObjects staged =
        loader_.buildCopy(tpl, [this](std::string_view rootName) -> SceneObject* {
            for (SceneObject* root : roots()) {
                if (root->name() == rootName) {
                    return root;
                }
            }
            return nullptr;
        });
    if (!staged.error.empty() || staged.roots.empty()) {
        engine_.log().error("Cannot copy template: " + staged.error);
        return nullptr;
    }
    SceneObject* root = staged.roots.front();
    if (parent != nullptr) {
        root->transform().setParent(&parent->transform(), false);
    }
    // Parent and placement are set before adopt(), so whatever the refresh starts already sees the
    // final position.
    root->transform().setPositionAndRotation(position, rotation);
    adopt(staged);
    return root;
}

void SceneManager::keepAcrossLoads(SceneObject& object) {
    // switchTo() looks at the flag on roots only, so a persistent object left under a parent would
    // be destroyed along with it.
    object.transform().setParent(nullptr, true);
    object.persistent_ = true;
}

void SceneManager::destroy(SceneObject& object, float delaySeconds) {
    // Due times are in game time: at 12.5 a delay of 2 gives 14.5, and a negative delay counts as
    // 0. Queuing the same object twice is harmless, and the earlier due time decides.
    pendingDestroys_.push_back({&object, engine_.time().gameTime() + std::max(0.0f, delaySeconds)});
}

void SceneManager::destroy(Component& component) {
    pendingComponentRemovals_.push_back(&component);
}

void SceneManager::destroyNow(SceneObject& root) {
    if (root.destroyed_) {
        return;
    }
    // Hooks first for the whole subtree, so onRemoved still sees its neighbours whole.
    std::vector<SceneObject*> subtree;
    forSubtree(root, [&](SceneObject& o) { subtree.push_back(&o); });
    // The whole subtree is flagged before any hook runs, so a nested destroyNow() on one of its
    // objects returns at once.
    for (SceneObject* o : subtree) {
        o->destroyed_ = true;
    }
    removals_ = true;
    for (SceneObject* o : subtree) {
        o->refreshComponents(); // deactivates: destroyed objects count as inactive
    }
    for (SceneObject* o : subtree) {
        // The size is read again on each pass and nothing is erased here, so a hook that adds a
        // component does not upset the loop.
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            removeComponentNow(*o->components_[i]);
        }
    }
    // Only a surviving parent needs the link cut; otherwise it would keep a child that sweep()
    // frees. Links inside the subtree go with it.
    if (Transform* parent = root.transform().parent();
        parent != nullptr && !parent->object().destroyed_) {
        root.transform().setParent(nullptr, false);
    }
    for (SceneObject* o : subtree) {
        o->endLifetime();
    }
}

void SceneManager::removeComponentNow(Component& component) {
    if (component.removed_) {
        return;
    }
    component.setEnabled(false);
    // Set before the hook, so a removal requested again from inside onRemoved() stops at the check
    // above.
    component.removed_ = true;
    removals_ = true;
    // A component that was never created gets no onRemoved().
    if (component.created_) {
        component.onRemoved();
    }
    engine_.componentRemoved(component);
    component.endLifetime();
}

void SceneManager::endOfFrame() {
    const double now = engine_.time().gameTime();
    // Index loop: an onRemoved hook may ask for more destroys.
    for (std::size_t i = 0; i < pendingDestroys_.size(); ++i) {
        // The small tolerance absorbs rounding in the sum of time and delay.
        if (pendingDestroys_[i].due <= now + 1e-9) {
            if (SceneObject* o = pendingDestroys_[i].object.get()) {
                destroyNow(*o);
            }
        }
    }
    // Uses the same `now` as the loop, so exactly the handled entries go, plus those whose object
    // no longer exists.
    std::erase_if(pendingDestroys_,
                  [&](const PendingDestroy& d) { return !d.object || d.due <= now + 1e-9; });
    for (std::size_t i = 0; i < pendingComponentRemovals_.size(); ++i) {
        if (Component* c = pendingComponentRemovals_[i].get()) {
            removeComponentNow(*c);
        }
    }
    pendingComponentRemovals_.clear();
    sweep();
    if (!pendingLoad_.empty()) {
        // Cleared before switching, so a load requested during the switch is kept for the end of
        // the next frame.
        const std::string name = std::exchange(pendingLoad_, {});
        const std::string error = switchTo(name);
        if (!error.empty()) {
            engine_.log().error("Scene \"" + name + "\" not loaded: " + error);
        }
    }
}

void SceneManager::destroyAll() {
    // Unlike a scene switch, this takes persistent roots too.
    for (SceneObject* root : roots()) {
        destroyNow(*root);
    }
    pendingDestroys_.clear();
    sweep();
}

void SceneManager::sweep() {
    // Most frames remove nothing, and a level holds a thousand objects.
    if (!removals_) {
        return;
    }
    removals_ = false;
    // Runs while the removed components still exist; they are freed just below.
    engine_.compactComponents();
    for (auto& o : objects_) {
        auto& comps = o->components_;
        std::erase_if(comps, [](const std::unique_ptr<Component>& c) { return c->removed_; });
    }
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return o->destroyed_; });
}

// A plain name matches at any depth, in list order. For "Canvas/HUD/Score", `first` is "Canvas"
// and the walk takes "HUD", then "Score". Each step follows the first active child of that name
// without backtracking, but if the walk fails, another root with the same first name is tried.
SceneObject* SceneManager::findByName(std::string_view name) const {
    const auto slash = name.find('/');
    const std::string_view first = name.substr(0, slash);
    for (const auto& o : objects_) {
        if (o->destroyed_ || !o->attached_ || o->name() != first || !o->activeInHierarchy()) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return o.get();
        }
        if (o->transform().parent() != nullptr) {
            continue; // a path starts at a root
        }
        SceneObject* at = o.get();
        std::string_view rest = name.substr(slash + 1);
        while (at != nullptr && !rest.empty()) {
            const auto next = rest.find('/');
            const std::string_view part = rest.substr(0, next);
            SceneObject* found = nullptr;
            for (Transform* c : at->transform().children()) {
                if (c->object().name() == part && c->object().activeInHierarchy()) {
                    found = &c->object();
                    break;
                }
            }
            at = found;
            rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
        }
        if (at != nullptr) {
            return at;
        }
    }
    return nullptr;
}

SceneObject* SceneManager::findByTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->attached_ && o->tag() == tag && o->activeInHierarchy()) {
            return o.get();
        }
    }
    return nullptr;
}

std::vector<SceneObject*> SceneManager::findAllByTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->attached_ && o->tag() == tag && o->activeInHierarchy()) {
            out.push_back(o.get());
        }
    }
    return out;
}

std::vector<SceneObject*> SceneManager::roots() const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->attached_ && o->transform().parent() == nullptr) {
            out.push_back(o.get());
        }
    }
    return out;
}

} // namespace ah
