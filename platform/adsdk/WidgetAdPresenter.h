#pragma once

#include "platform/adsdk/AdPresenter.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ah {

class Button;
class Canvas;
class Engine;
class SceneObject;
class Text;

// Draws the desktop networks' house ads with interface widgets, on a canvas of its own that
// outlives scene loads and lies over every other: banner strips at their anchors, and one
// full-screen ad at a time that takes every touch. An interstitial offers its close button
// once its time is up; a rewarded ad counts down and ends by itself, or is skipped (and
// forfeited) with its close button. While a full-screen ad is up the game stands still, as
// it does on a phone when the network's ad is in front; the pause is lifted when it goes,
// unless the game has set its own time scale meanwhile.
class WidgetAdPresenter : public AdPresenter {
public:
    // Above every canvas a scene may hold.
    static constexpr int kSortOrder = 30000;
    static constexpr const char* kRootName = "HouseAds";

    explicit WidgetAdPresenter(Engine& engine);
    ~WidgetAdPresenter() override;

    void showBanner(const HouseBanner& banner) override;
    void hideBanner(const std::string& key) override;
    bool showFullScreen(const HouseFullScreenAd& ad, HouseAdEvents events) override;
    bool fullScreenShowing() const override { return current_.has_value(); }
    void update(double unscaledDelta) override;

    // The widgets, for tests and the bot: the close (or skip) button of the full-screen ad
    // on screen, null when there is none or it does not offer it yet.
    Button* closeButton() const;
    Button* learnMoreButton() const;
    SceneObject* bannerObject(const std::string& key) const;

private:
    struct Showing {
        HouseFullScreenAd ad;
        HouseAdEvents events;
        double elapsed = 0.0;
        float timeScaleBefore = 1.0f;
        Ref<SceneObject> panel;
        Ref<Text> countdown;
        Ref<Button> close;
        Ref<Button> learnMore;
    };

    SceneObject& root();
    // A text in the player's language; with an argument, it fills the text's "{0}".
    std::string text(std::string_view id, std::string_view argument = {}) const;
    SceneObject& panel(const std::string& name, SceneObject& parent, Vec2 anchorMin, Vec2 anchorMax,
                       Vec2 pivot, Vec2 position, Vec2 size, Vec4 color,
                       const char* sprite = nullptr);
    Text& label(SceneObject& parent, const std::string& text, float size, Vec4 color, bool bold);
    Button& button(const std::string& name, SceneObject& parent, Vec2 anchor, Vec2 position,
                   Vec2 size, const std::string& text, Vec4 color);
    void refreshCountdown();
    void end(HouseAdEnd how);

    Engine& engine_;
    Ref<SceneObject> root_;
    std::map<std::string, Ref<SceneObject>> banners_;
    std::optional<Showing> current_;
};

} // namespace ah
