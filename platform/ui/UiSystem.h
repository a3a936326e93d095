#pragma once

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/TouchControlLayer.h"
#include "platform/render/Overlay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/TouchControl.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiPaint.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace ah {

class Engine;
class EventSystem;
class FocusScope;
class Graphic;

struct UiSystemDesc {
    // Empty: the system's, as findInterfaceFonts chooses them.
    std::filesystem::path font;
    std::filesystem::path boldFont;
    // Until an input frame tells the real size.
    Vec2 screenSize{1280.0f, 720.0f};
    // Whether anything draws the interface. Headless nothing does: no overlay batch is built
    // and no glyph is rasterised.
    bool drawn = true;
};

// The interface in the frame. When events are polled it lays the canvases out, hands the
// frame's input to the scene's event system (clicks call their listeners there) and lets the
// on-screen controls publish their axes; after the late frame it lays out again and builds
// the overlay batch the renderer draws. Canvases, event systems and on-screen controls sign
// themselves in while they are active.
class UiSystem : public EngineSystem {
public:
    explicit UiSystem(Engine& engine, UiSystemDesc desc = {});
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // Wiring, done once by the program (tests feed frames themselves).
    void setInputSource(std::function<UiInputFrame()> source) { source_ = std::move(source); }
    void setTextureLookup(TextureLookup lookup) { textures_ = std::move(lookup); }
    // Where touch-layer axes go; a layer of this system's own until set.
    void setTouchControlLayer(TouchControlLayer& layer) { touch_ = &layer; }
    TouchControlLayer& touchControls() { return *touch_; }
    // Axes of on-screen sticks whose target is the virtual-axis layer, for that layer to add.
    const AxisValues& virtualAxes() const { return virtualAxes_; }
    // Handed the on-screen sticks' virtual axes once they have published in a frame.
    void setVirtualAxisSink(std::function<void(const AxisValues&)> sink) {
        virtualSink_ = std::move(sink);
    }
    float virtualAxis(std::string_view name) const;
    // Told after the frame's events whether a menu is up (a FocusScope shows), and when the
    // back key pressed a menu's cancel button (the key is then the interface's).
    void setMenuSink(std::function<void(bool)> sink) { menuSink_ = std::move(sink); }
    void setBackTakenSink(std::function<void()> sink) { backTakenSink_ = std::move(sink); }
    // The keyboard's and gamepad's focus.
    FocusNavigator& navigator() { return navigator_; }
    const FocusNavigator& navigator() const { return navigator_; }

    const OverlayBatch& overlay() const { return overlay_; }
    Vec2 screenSize() const { return screenSize_; }
    SpriteLibrary& sprites() { return sprites_; }
    const SpriteLibrary& sprites() const { return sprites_; }
    FontLibrary& fonts() { return fonts_; }
    const FontLibrary& fonts() const { return fonts_; }
    // The event system in charge, the first of the active ones; null when there is none.
    EventSystem* eventSystem() const;

    // Lays every canvas out now; the frame does this before events and before drawing. The
    // list of graphics it makes lasts until the frame ends (destroyed objects go then), so
    // between frames call this before asking for draw items or a raycast.
    void layout();
    const std::vector<UiDrawItem>& drawItems() const { return layout_.items(); }
    // The topmost shown raycast target under the point that its object's hit filters accept.
    Graphic* raycast(Vec2 screenPoint) const;
    // The first shown, enabled component of type T in drawing order for which `accept` holds.
    template <class T, class Accept> T* findFirstShown(Accept accept) const;

    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);
    void addEventSystem(EventSystem& events);
    void removeEventSystem(EventSystem& events);
    void addFocusScope(FocusScope& scope);
    void removeFocusScope(FocusScope& scope);
    void addTouchControl(TouchControl& control);
    void removeTouchControl(TouchControl& control);

    void onPollEvents() override;
    void onLateFrame(float dt) override;
    void onFrameEnd() override { layout_.clear(); }
    void onSceneUnloading() override { layout_.clear(); }

private:
    struct CanvasEntry {
        Canvas* canvas;
        std::uint64_t order;
    };

    // The canvases not inside another canvas, in drawing order.
    void refreshRoots();
    void buildOverlay();
    template <class T, class Accept> static T* findIn(const SceneObject& object, Accept& accept);

    Engine& engine_;
    SpriteLibrary sprites_;
    FontLibrary fonts_;
    std::function<UiInputFrame()> source_;
    TextureLookup textures_;
    TouchControlLayer ownTouch_;
    TouchControlLayer* touch_ = &ownTouch_;
    AxisValues virtualAxes_;
    std::function<void(const AxisValues&)> virtualSink_;
    std::function<void(bool)> menuSink_;
    std::function<void()> backTakenSink_;
    std::vector<FocusScope*> scopes_;
    FocusNavigator navigator_;
    Vec2 screenSize_;
    std::vector<CanvasEntry> canvases_;
    std::vector<Canvas*> roots_;
    std::uint64_t nextCanvasOrder_ = 0;
    std::vector<EventSystem*> eventSystems_;
    std::vector<TouchControl*> controls_;
    UiLayout layout_;
    OverlayBatch overlay_;
    bool drawn_;
};

template <class T, class Accept> T* UiSystem::findIn(const SceneObject& object, Accept& accept) {
    for (T* c : object.getComponents<T>()) {
        if (c->isActiveAndEnabled() && accept(*c)) {
            return c;
        }
    }
    for (const Transform* child : object.transform().children()) {
        const SceneObject& o = child->object();
        if (o.activeSelf() && !o.destroyed()) {
            if (T* found = findIn<T>(o, accept)) {
                return found;
            }
        }
    }
    return nullptr;
}

template <class T, class Accept> T* UiSystem::findFirstShown(Accept accept) const {
    for (const Canvas* canvas : roots_) {
        if (T* found = findIn<T>(canvas->object(), accept)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace ah
