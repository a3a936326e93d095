#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/SceneObject.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ah {

class Component;
class Engine;

// The scene in play, the build list, and every live object. Scenes come from
// content/scenes/<name>.json (or text a test registered under that name). Loads requested
// during a frame happen at its end; a scene that fails to load leaves the one in play.
class SceneManager {
public:
    SceneManager(Engine& engine, std::filesystem::path contentDir);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void setBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
    const std::vector<std::string>& buildList() const { return buildList_; }
    int buildIndexOf(std::string_view name) const;
    void addSceneText(std::string name, std::string text);
    // Further folders of <name>.json scenes, searched after content/scenes (baked levels).
    void addSceneDirectory(std::filesystem::path dir) { sceneDirs_.push_back(std::move(dir)); }
    // Every scene found in the scene folders, by name, sorted.
    std::vector<std::string> sceneNames() const;
    // Names and tags the game looks up one of; a scene with two is refused.
    void setUniqueNames(std::vector<std::string> names) { uniqueNames_ = std::move(names); }
    void setUniqueTags(std::vector<std::string> tags) { uniqueTags_ = std::move(tags); }

    // Deferred to the end of the frame; the last request of a frame wins.
    void load(std::string_view name);
    void load(int buildIndex);
    // Loads at once (start-up, tests). Returns an error text, empty on success.
    std::string loadNow(std::string_view name);
    // Builds the scene and throws it away: the check behind --validate.
    std::string validate(std::string_view name);
    const std::string& activeName() const { return activeName_; }
    // The file the scene in play was read from; empty for a scene given as text.
    const std::filesystem::path& activeFile() const { return activeFile_; }
    int activeIndex() const { return activeIndex_; }
    bool loadPending() const { return !pendingLoad_.empty(); }

    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // A copy of a template, placed in the world; null (and a log line) if it cannot be built.
    SceneObject* instantiate(const ObjectTemplate& tpl, Vec3 position, Quat rotation,
                             SceneObject* parent = nullptr);
    std::shared_ptr<const ObjectTemplate> findTemplate(const std::string& name, std::string& error);
    // The object (made a root if it was not) and its children outlive scene loads.
    void keepAcrossLoads(SceneObject& object);

    // Destroys at the end of this frame, or `delaySeconds` of game time later.
    void destroy(SceneObject& object, float delaySeconds = 0.0f);
    void destroy(Component& component);

    // Active objects only. A name may be a path from a root, "Canvas/HUD".
    SceneObject* findByName(std::string_view name) const;
    SceneObject* findByTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllByTag(std::string_view tag) const;
    template <class T> T* findComponent() const;
    std::vector<SceneObject*> roots() const;
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

    // At the end of the frame, after drawing: due destroys, then a pending load.
    void endOfFrame();
    // Engine shutdown: every object goes, with its hooks.
    void destroyAll();

private:
    // The scene's text, or none with `error` naming the file and what is wrong with it; the
    // file it came from in `file`, if asked.
    std::optional<std::string> sceneText(std::string_view name, std::string& source,
                                         std::string& error,
                                         std::filesystem::path* file = nullptr) const;
    // The scene built but not yet handed over, or its error; its file in `file`, if asked.
    StagedObjects stage(std::string_view name, std::filesystem::path* file = nullptr);
    void destroyNow(SceneObject& object);
    void removeComponentNow(Component& component);
    void adopt(StagedObjects& staged);
    void sweep();
    std::string switchTo(std::string_view name);

    struct PendingDestroy {
        Ref<SceneObject> object;
        double due;
    };

    Engine& engine_;
    SceneLoader loader_;
    std::vector<std::string> buildList_;
    std::map<std::string, std::string, std::less<>> sceneTexts_;
    std::vector<std::filesystem::path> sceneDirs_;
    std::vector<std::string> uniqueNames_;
    std::vector<std::string> uniqueTags_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<Ref<Component>> pendingComponentRemovals_;
    std::string activeName_;
    std::filesystem::path activeFile_;
    int activeIndex_ = -1;
    std::string pendingLoad_;
    bool removals_ = false; // something was destroyed since the last sweep
};

template <class T> T* SceneManager::findComponent() const {
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->attached_ && o->activeInHierarchy()) {
            if (T* c = o->getComponent<T>()) {
                return c;
            }
        }
    }
    return nullptr;
}

} // namespace ah
