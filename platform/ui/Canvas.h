#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/UiEnums.h"

namespace ah {

// The root of an interface drawn over the screen. Its widgets are laid out in canvas units
// and scaled to the screen: with "scale-with-screen" one unit is a pixel at the reference
// resolution, and `match` blends between following the screen's width (0) and its height
// (1); with "constant" the scale is `scaleFactor`. Canvases draw in `sortOrder`, then in the
// order they appeared; inside one the hierarchy order is the drawing order. A canvas under
// another canvas is just part of it.
class Canvas : public Component {
public:
    static void describe(TypeBuilder<Canvas>& t);

    // Pixels per canvas unit on a screen of this size.
    float scaleFor(Vec2 screenSize) const;

    Vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vec2 v) { referenceResolution_ = v; }
    CanvasScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(CanvasScaleMode mode) { scaleMode_ = mode; }
    float scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(float v) { scaleFactor_ = v; }
    float match() const { return match_; }
    void setMatch(float v) { match_ = v; }
    int sortOrder() const { return sortOrder_; }
    void setSortOrder(int v) { sortOrder_ = v; }

protected:
    void onActivated() override;
    void onDeactivated() override;

private:
    Vec2 referenceResolution_{1280.0f, 720.0f};
    CanvasScaleMode scaleMode_ = CanvasScaleMode::ScaleWithScreen;
    float scaleFactor_ = 1.0f;
    float match_ = 0.0f;
    int sortOrder_ = 0;
};

} // namespace ah
