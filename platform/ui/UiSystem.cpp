/*
 * Runs the interface's part of a frame: polled input leads to a layout, event delivery, focus
 * navigation and published control axes, and the late frame lays out again and builds the overlay
 * batch. Both halves work from the item list that layout() fills, which raycast walks backwards
 * and buildOverlay forwards. Canvases, event systems, focus scopes and touch controls are held as
 * raw pointers, so they have to be removed before they are destroyed.
 */
#include "platform/ui/UiSystem.h"

#include "platform/engine/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/HitTestFilter.h"
#include "platform/ui/SystemFonts.h"
#include "platform/ui/UiDrawList.h"

#include <algorithm>

namespace ah {

namespace {

InterfaceFonts fontsOf(const UiSystemDesc& desc, Log& log) {
    InterfaceFonts fonts{desc.font, desc.boldFont};
    // A font given in the description wins and the search fills just the gap: with only `font`
    // set, regular stays and bold is the one found. If the search fails, the path stays empty and
    // the error is logged.
    if (fonts.regular.empty() || fonts.bold.empty()) {
        std::string error;
        if (const std::optional<InterfaceFonts> found = findInterfaceFonts(error)) {
            fonts.regular = fonts.regular.empty() ? found->regular : fonts.regular;
            fonts.bold = fonts.bold.empty() ? found->bold : fonts.bold;
        } else {
            log.error("no font for the interface: " + error);
        }
    }
    return fonts;
}

} // namespace

UiSystem::UiSystem(Engine& engine, UiSystemDesc desc)
    : engine_(engine), fonts_(fontsOf(desc, engine.log()), engine.log()),
      screenSize_(desc.screenSize), drawn_(desc.drawn) {}

UiSystem::~UiSystem() = default;

float UiSystem::virtualAxis(std::string_view name) const {
    auto it = virtualAxes_.find(name);
    return it == virtualAxes_.end() ? 0.0f : it->second;
}

EventSystem* UiSystem::eventSystem() const {
    return eventSystems_.empty() ? nullptr : eventSystems_.front();
}

void UiSystem::addCanvas(Canvas& canvas) {
    // The counter only grows, so a canvas removed and added again sorts behind others of equal
    // sortOrder.
    canvases_.push_back({&canvas, nextCanvasOrder_++});
}

void UiSystem::removeCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const CanvasEntry& e) { return e.canvas == &canvas; });
    // roots_ is otherwise rebuilt only by refreshRoots and would keep the pointer until then.
    std::erase(roots_, &canvas);
}

void UiSystem::addEventSystem(EventSystem& events) {
    eventSystems_.push_back(&events);
    if (eventSystems_.size() > 1) {
        engine_.log().info("EventSystem on " + events.object().path() + " stays idle: the one on " +
                           eventSystems_.front()->object().path() + " delivers the input");
    }
}

void UiSystem::removeEventSystem(EventSystem& events) {
    std::erase(eventSystems_, &events);
}

void UiSystem::addFocusScope(FocusScope& scope) {
    scopes_.push_back(&scope);
}

void UiSystem::removeFocusScope(FocusScope& scope) {
    std::erase(scopes_, &scope);
}

void UiSystem::addTouchControl(TouchControl& control) {
    controls_.push_back(&control);
}

void UiSystem::removeTouchControl(TouchControl& control) {
    std::erase(controls_, &control);
}

void UiSystem::refreshRoots() {
    // Sorts a copy, lowest sortOrder first and sign-in order among equals: canvases signed in with
    // sort orders 1, 0, 0 come out as second, third, first.
    std::vector<CanvasEntry> sorted = canvases_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        return a.canvas->sortOrder() != b.canvas->sortOrder()
                   ? a.canvas->sortOrder() < b.canvas->sortOrder()
                   : a.order < b.order;
    });
    roots_.clear();
    for (const CanvasEntry& e : sorted) {
        const Transform* parent = e.canvas->object().transform().parent();
        if (parent == nullptr || parent->object().getComponentInParent<Canvas>() == nullptr) {
            roots_.push_back(e.canvas);
        }
    }
}

void UiSystem::layout() {
    refreshRoots();
    layout_.run(roots_, screenSize_);
}

Graphic* UiSystem::raycast(Vec2 screenPoint) const {
    const auto& items = layout_.items();
    // Later items are drawn over earlier ones, so the walk from the back meets the topmost graphic
    // first.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        Graphic* g = it->graphic;
        // Clicks earlier in this frame may have hidden it since the layout.
        if (!g->raycastTarget() || !g->isActiveAndEnabled() ||
            !it->box.screen.contains(screenPoint)) {
            continue;
        }
        bool accepted = true;
        for (const auto& c : g->object().components()) {
            const auto* filter = dynamic_cast<const HitTestFilter*>(c.get());
            // Disabled filters have no say; a single enabled one that refuses sends the search on
            // to the graphic beneath.
            if (filter != nullptr && c->isActiveAndEnabled() &&
                !filter->isHitLocationValid(screenPoint, nullptr)) {
                accepted = false;
                break;
            }
        }
        if (accepted) {
            return g;
        }
    }
    return nullptr;
}

void UiSystem::onPollEvents() {
    UiInputFrame frame = source_ ? source_() : UiInputFrame{};
    // A frame without a usable size keeps the last known one.
    if (frame.screenSize.x > 0.0f && frame.screenSize.y > 0.0f) {
        screenSize_ = frame.screenSize;
    }
    // A layer given by the input system is cleared there, before the mouse adds its look.
    if (touch_ == &ownTouch_) {
        touch_->clear();
    }
    // Starting empty each frame lets the axis of a control that no longer publishes read as 0 in
    // virtualAxis.
    virtualAxes_.clear();
    // Has to precede the events, since raycast and the navigator read the items made here for the
    // current screen size.
    layout();
    if (EventSystem* events = eventSystem()) {
        events->process(frame, *this);
    }
    // After the pointers: a click may have opened or closed a window this frame.
    const bool tookBack = navigator_.update(frame, scopes_, layout_.items());
    if (tookBack && backTakenSink_) {
        backTakenSink_();
    }
    // Called on every poll, not just when the state changes.
    if (menuSink_) {
        menuSink_(navigator_.scope() != nullptr);
    }
    // A control signed in or out by a click above is taken as it is now.
    const std::vector<TouchControl*> controls = controls_;
    // Walking a copy keeps the loop valid if controls_ changes during a publish, and the lookup
    // skips a control that has been removed by then.
    for (TouchControl* control : controls) {
        if (std::find(controls_.begin(), controls_.end(), control) != controls_.end()) {
            control->publish(*touch_, virtualAxes_);
        }
    }
    if (virtualSink_) {
        virtualSink_(virtualAxes_);
    }
}

void UiSystem::onLateFrame(float /*dt*/) {
    // Laid out headless too: between frames the widgets' screen rectangles are read.
    layout();
    if (drawn_) {
        buildOverlay();
    }
}

void UiSystem::buildOverlay() {
    // At most twice: if the glyph atlas has to start over while texts are laid out, texts
    // drawn before that point in this batch refer to glyphs that are gone.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::uint64_t generation = fonts_.atlas().generation();
        overlay_.clear();
        UiDrawList list(overlay_);
        UiPaint paint{list, sprites_, fonts_, textures_, engine_.log()};
        for (const UiDrawItem& item : layout_.items()) {
            // Fully transparent graphics add no geometry but stay in the item list, and raycast
            // does not look at this colour.
            if (item.graphic->drawColor().a > 0.0f) {
                item.graphic->appendGeometry(paint, item.box);
            }
        }
        // Drawn after the items, so the navigator's marks lie on top of the widgets.
        navigator_.draw(paint, sprites_, screenSize_);
        // An unchanged generation means that the glyphs referred to by this batch are all still in
        // the atlas.
        if (fonts_.atlas().generation() == generation) {
            return;
        }
    }
}

} // namespace ah
