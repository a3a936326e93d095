#pragma once

#include "platform/engine/ObjectTemplate.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ah {

class Engine;
class SceneObject;

// Objects built from scene data but not yet part of the world: no hook has run, and they
// are dropped whole if anything in them is wrong.
struct StagedObjects {
    std::vector<std::unique_ptr<SceneObject>> objects; // parents before children
    std::vector<SceneObject*> roots;
    std::string error; // empty on success
};

// Turns scene files and templates into objects. Everything is checked before anything is
// handed over: unknown component types, unknown fields, wrong value types and dangling
// references each give one error naming the file, the object path and the field.
class SceneLoader {
public:
    // Refuses scene text beyond these; a scene is nowhere near either.
    static constexpr std::size_t kMaxSceneBytes = 8u << 20;
    static constexpr int kMaxNesting = 64;

    SceneLoader(Engine& engine, std::filesystem::path contentDir);
    ~SceneLoader();

    // `source` names the text in error messages (usually its file path). `outsideRoots`
    // resolves absolute paths not found among the new objects (null for a whole scene).
    StagedObjects buildScene(std::string_view text, const std::string& source,
                             const std::vector<std::string>& uniqueNames,
                             const std::vector<std::string>& uniqueTags);
    StagedObjects buildCopy(const ObjectTemplate& tpl,
                            const std::function<SceneObject*(std::string_view)>& outsideRoots);

    // Templates load once and are kept; error explains a failure.
    std::shared_ptr<const ObjectTemplate> findTemplate(const std::string& name, std::string& error);
    const std::filesystem::path& contentDir() const { return contentDir_; }

private:
    class Build;

    Engine& engine_;
    std::filesystem::path contentDir_;
    std::map<std::string, std::shared_ptr<const ObjectTemplate>> templates_;
    std::vector<std::string> loadingTemplates_; // catches a template that contains itself
};

// Checks nesting depth and size before the text reaches the parser; empty when fine.
std::string checkSceneTextLimits(std::string_view text);

} // namespace ah
