#pragma once

#include <functional>
#include <memory>
#include <string>

namespace ah {

class Engine;
class ObjectTemplate;
class SceneObject;

// What a field reader can ask of the scene being loaded.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    virtual Engine& engine() = 0;
    // The object whose component (or whose own keys) is being read.
    virtual SceneObject& holder() = 0;
    // Records the first error; the scene is then not loaded.
    virtual void fail(std::string message) = 0;
    virtual bool failed() const = 0;
    // Object paths are resolved once the whole scene is built. `apply` returns an error text,
    // or an empty string when the target fits.
    virtual void deferReference(std::string path,
                                std::function<std::string(SceneObject* target)> apply) = 0;
    virtual std::shared_ptr<const ObjectTemplate> findTemplate(const std::string& name) = 0;
    // Where in the object the reader is, for error messages ("m_MouseLook.XSensitivity").
    virtual void pushField(std::string name) = 0;
    virtual void popField() = 0;
};

} // namespace ah
