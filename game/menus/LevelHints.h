#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

#include <vector>

namespace game {

// Puts the hints of the level on its way (MainMenuScript's class-wide levelToLoad) in front of the
// loading screen: it hands the LoadGame beside it that level's panels, or leaves it the
// general hints the scene gave it when the level has none. It must come before LoadGame on
// their object, so that it wakes first and LoadGame picks its one random hint from the
// level's own.
class LevelHints : public ah::Component {
public:
    // The hint panels of one level on the loading screen.
    struct Panels {
        int level = 0;
        std::vector<ah::Ref<ah::SceneObject>> hints;
        static void describe(ah::StructBuilder<Panels>& b) {
            b.field("level", &Panels::level).field("hints", &Panels::hints);
        }
    };

    static void describe(ah::TypeBuilder<LevelHints>& t);

    std::vector<Panels> levels;

    // The panels of `level`; null when the level has none.
    const std::vector<ah::Ref<ah::SceneObject>>* hintsFor(int level) const;

protected:
    void onCreated() override;
};

} // namespace game
