#pragma once

#include "platform/engine/SceneValue.h"

#include <memory>
#include <string>

namespace ah {

// An object tree from content/templates/, with nested templates already expanded. Scenes
// place copies of it, and components copy it at run time (SceneManager::instantiate).
class ObjectTemplate {
public:
    ObjectTemplate(std::string name, std::shared_ptr<const void> tree, SceneValue root)
        : name_(std::move(name)), tree_(std::move(tree)), root_(root) {}

    const std::string& name() const { return name_; }
    SceneValue root() const { return root_; }

private:
    std::string name_;
    std::shared_ptr<const void> tree_; // keeps root_ alive
    SceneValue root_;
};

} // namespace ah
