/*
 * Builds banner strips and the full-screen ad from scene objects under one lazily created root,
 * and keeps references that are tested before use because the engine may destroy the objects
 * first. showFullScreen() stores the game's time scale, sets it to zero and fills current_;
 * update() then advances the ad on unscaled time and refreshes the countdown. The close button, a
 * finished rewarded ad and lost widgets all lead to end(), which clears the screen, restores the
 * time scale and then tells the caller.
 */
#include "platform/adsdk/WidgetAdPresenter.h"

#include "platform/engine/Engine.h"
#include "platform/engine/TextTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

#include <cmath>

namespace ah {

namespace {

constexpr Vec4 kShade{0.02f, 0.025f, 0.035f, 0.96f};
constexpr Vec4 kStrip{0.09f, 0.11f, 0.16f, 1.0f};
constexpr Vec4 kAccent{0.96f, 0.76f, 0.28f, 1.0f};
constexpr Vec4 kInk{0.93f, 0.94f, 0.96f, 1.0f};
constexpr Vec4 kDim{0.62f, 0.66f, 0.72f, 1.0f};
constexpr Vec4 kButton{0.20f, 0.24f, 0.32f, 1.0f};

// Gives a fraction of the parent, with y running from 0 at the bottom to 1 at the top.
// showBanner() uses the point as both anchor and pivot, so a TopRight strip has its own top right
// corner in that of the screen and lies fully inside.
Vec2 anchorPoint(BannerAnchor anchor) {
    switch (anchor) {
    case BannerAnchor::TopLeft:
        return {0.0f, 1.0f};
    case BannerAnchor::TopCenter:
        return {0.5f, 1.0f};
    case BannerAnchor::TopRight:
        return {1.0f, 1.0f};
    case BannerAnchor::BottomLeft:
        return {0.0f, 0.0f};
    case BannerAnchor::BottomCenter:
        return {0.5f, 0.0f};
    case BannerAnchor::BottomRight:
        return {1.0f, 0.0f};
    case BannerAnchor::Center:
        break;
    }
    return {0.5f, 0.5f};
}

// Rounds up, so 2.1 seconds left reads "3" and "0" appears only when no time is left. Negative
// values are held at zero.
std::string seconds(double left) {
    return std::to_string(static_cast<int>(std::ceil(std::max(0.0, left))));
}

} // namespace

WidgetAdPresenter::WidgetAdPresenter(Engine& engine) : engine_(engine) {}

std::string WidgetAdPresenter::text(std::string_view id, std::string_view argument) const {
    const TextTable* texts = engine_.findSystem<TextTable>();
    // Without a text table the id itself is displayed, so the ad can still be drawn.
    if (texts == nullptr) {
        return std::string(id);
    }
    return argument.empty() ? texts->text(id) : texts->format(id, {argument});
}

WidgetAdPresenter::~WidgetAdPresenter() = default;

SceneObject& WidgetAdPresenter::root() {
    // Also true once the earlier root has been destroyed, in which case a new one is made.
    if (!root_) {
        SceneObject& object = engine_.scenes().createObject(kRootName);
        // Sized by the screen's height, so a banner keeps its share of a tall phone screen
        // and of a desktop window alike.
        Canvas& canvas = object.addComponent<Canvas>();
        canvas.setReferenceResolution({960.0f, 540.0f});
        canvas.setMatch(1.0f);
        canvas.setSortOrder(kSortOrder);
        engine_.scenes().keepAcrossLoads(object);
        root_ = &object;
    }
    return *root_;
}

// The building block for everything drawn here. A fully transparent colour makes a panel that
// serves only as a layout box for a label. Where the anchors span the parent, size is added to the
// parent's extent, so zero fills it and a negative value leaves a margin.
SceneObject& WidgetAdPresenter::panel(const std::string& name, SceneObject& parent, Vec2 anchorMin,
                                      Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size,
                                      Vec4 color, const char* sprite) {
    SceneObject& object = engine_.scenes().createObject(name, &parent);
    UiRect& rect = object.addComponent<UiRect>();
    rect.setAnchors(anchorMin, anchorMax);
    rect.setPivot(pivot);
    rect.setAnchoredPosition(position);
    rect.setSize(size);
    UiImage& image = object.addComponent<UiImage>();
    image.setColor(color);
    if (sprite != nullptr) {
        image.setSprite(sprite);
        image.setType(ImageType::Sliced);
    }
    return object;
}

Text& WidgetAdPresenter::label(SceneObject& parent, const std::string& text, float size, Vec4 color,
                               bool bold) {
    SceneObject& object = engine_.scenes().createObject("Label", &parent);
    UiRect& rect = object.addComponent<UiRect>();
    rect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.setSize({-16.0f, -8.0f});
    Text& t = object.addComponent<Text>();
    t.setText(text);
    t.setFontSize(size);
    t.setColor(color);
    t.setBold(bold);
    t.setAlignment(TextAlignment::Center);
    return t;
}

// The one anchor also serves as pivot, so position is the offset from that edge or corner of the
// parent: {-20, -20} at {1, 1} leaves 20 units free above and to the right. The label's font is
// half the button's height, 26 for a height of 52.
Button& WidgetAdPresenter::button(const std::string& name, SceneObject& parent, Vec2 anchor,
                                  Vec2 position, Vec2 size, const std::string& text, Vec4 color) {
    SceneObject& object =
        panel(name, parent, anchor, anchor, anchor, position, size, color, "button-rounded");
    label(object, text, size.y * 0.5f, kInk, true);
    return object.addComponent<Button>();
}

void WidgetAdPresenter::showBanner(const HouseBanner& banner) {
    // Takes down an earlier strip with this key first; overwriting its map entry alone would leave
    // the old object on screen.
    hideBanner(banner.key);
    const Vec2 at = anchorPoint(banner.anchor);
    const Vec2 size{static_cast<float>(banner.size.width), static_cast<float>(banner.size.height)};
    SceneObject& strip = panel("Banner " + banner.key, root(), at, at, at, {0.0f, 0.0f}, size,
                               kStrip, "button-rounded");
    // A banner takes the touches that land on it, as a network's banner view does.
    // Wide enough for the badge's word in every language ("Реклама", "Werbung").
    SceneObject& badge = panel("Badge", strip, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f},
                               {8.0f, 0.0f}, {84.0f, 22.0f}, kAccent, "button-rounded");
    label(badge, text("ads.badge"), 11.0f, {0.05f, 0.05f, 0.06f, 1.0f}, true);
    // The badge covers 8 to 92 from the left edge. Shifted by 48 and narrowed by 104, this box
    // runs from 100 to 4 short of the right edge, so the words stay clear of the badge.
    SceneObject& words = panel("Words", strip, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f},
                               {48.0f, 0.0f}, {-104.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f});
    label(words, text("ads.banner"), 13.0f, kInk, false);
    banners_[banner.key] = &strip;
}

void WidgetAdPresenter::hideBanner(const std::string& key) {
    auto it = banners_.find(key);
    if (it == banners_.end()) {
        return;
    }
    // The strip may already have been destroyed with its scene objects; then only the map entry is
    // left to remove.
    if (it->second) {
        engine_.scenes().destroy(*it->second);
    }
    banners_.erase(it);
}

bool WidgetAdPresenter::showFullScreen(const HouseFullScreenAd& ad, HouseAdEvents events) {
    if (current_) {
        return false;
    }
    Showing s;
    s.ad = ad;
    s.events = std::move(events);
    // Must be read before the scale is set to zero, or end() would have only the pause to restore.
    s.timeScaleBefore = engine_.time().timeScale();
    engine_.time().setTimeScale(0.0f);

    SceneObject& shade = panel("FullScreen", root(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f},
                               {0.0f, 0.0f}, {0.0f, 0.0f}, kShade);
    SceneObject& card = panel("Card", shade, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                              {0.0f, 10.0f}, {560.0f, 300.0f}, kStrip, "button-rounded");
    SceneObject& headline = panel("Headline", card, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f},
                                  {0.0f, -40.0f}, {0.0f, 70.0f}, {0.0f, 0.0f, 0.0f, 0.0f});
    label(headline, "NIGHT SHIFT STUDIO", 38.0f, kAccent, true);
    SceneObject& body = panel("Body", card, {0.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                              {0.0f, 80.0f}, {0.0f, 0.0f, 0.0f, 0.0f});
    label(body, text("ads.body"), 20.0f, kInk, false);
    // Who placed the ad and under which id is the networks' business, not the player's.
    SceneObject& from = panel("From", shade, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f},
                              {0.0f, 16.0f}, {800.0f, 30.0f}, {0.0f, 0.0f, 0.0f, 0.0f});
    label(from, text(ad.testMode ? "ads.testAd" : "ads.advertisement"), 14.0f, kDim, false);
    // The right edge lies 90 from the screen's, while the close button takes up 20 to 76, which
    // leaves a gap of 14 between them.
    SceneObject& timer = panel("Countdown", shade, {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f},
                               {-90.0f, -20.0f}, {300.0f, 40.0f}, {0.0f, 0.0f, 0.0f, 0.0f});
    s.countdown = &label(timer, "", 18.0f, kDim, false);
    s.learnMore = &button("LearnMore", card, {0.5f, 0.0f}, {0.0f, 24.0f}, {260.0f, 52.0f},
                          text("ads.learnMore"), kButton);
    s.close = &button("Close", shade, {1.0f, 1.0f}, {-20.0f, -20.0f}, {56.0f, 56.0f}, "×", kButton);
    s.panel = &shade;
    // A gamepad reaches its buttons too, and the back key closes it once it may be closed.
    shade.addComponent<FocusScope>().setCancelButton(s.close.get());
    // Set before refreshCountdown() is called below, since that dereferences current_.
    current_ = std::move(s);

    current_->learnMore->addListener(shade, [this] {
        if (current_ && current_->events.clicked) {
            // A copy, since the handler may bring the ad to an end and destroy the stored function
            // during the call.
            auto clicked = current_->events.clicked;
            clicked();
        }
    });
    current_->close->addListener(shade, [this] {
        if (!current_) {
            return;
        }
        // An interstitial's button is active only after its time is up, so closing one gives
        // Watched. A rewarded ad of 8 seconds closed at 5 gives ClosedEarly.
        const bool timeUp = current_->elapsed >= current_->ad.seconds;
        end(timeUp ? HouseAdEnd::Watched : HouseAdEnd::ClosedEarly);
    });
    // Puts the close button and the countdown in their proper state at once, so an interstitial
    // does not offer its button until the first update.
    refreshCountdown();
    return true;
}

// Requires a current ad. For a 3 second interstitial, 0.5 seconds in leaves 2.5: the text gets "3"
// and the button is hidden. At 3 seconds the text is emptied and the button appears.
void WidgetAdPresenter::refreshCountdown() {
    Showing& s = *current_;
    const double left = s.ad.seconds - s.elapsed;
    const bool rewarded = s.ad.format == HouseAdFormat::Rewarded;
    // An interstitial is closed only once its time is up; a rewarded ad may be skipped at
    // any time, which forfeits it.
    if (s.close) {
        s.close->object().setActive(rewarded || left <= 0.0);
    }
    if (s.countdown) {
        s.countdown->setText(rewarded     ? text("ads.rewardIn", seconds(left))
                             : left > 0.0 ? text("ads.closeIn", seconds(left))
                                          : "");
    }
}

void WidgetAdPresenter::update(double unscaledDelta) {
    if (!current_) {
        return;
    }
    if (!current_->panel) {
        // Its widgets went with the engine's objects: nothing left on screen to watch.
        end(HouseAdEnd::Interrupted);
        return;
    }
    // A caller may set the time scale after asking for the ad (closing a window does, in that
    // order). The game stays still under the ad and takes that value when the ad ends.
    if (const float scale = engine_.time().timeScale(); scale != 0.0f) {
        current_->timeScaleBefore = scale;
        engine_.time().setTimeScale(0.0f);
    }
    current_->elapsed += unscaledDelta;
    // Only a rewarded ad ends by itself. An interstitial stays up past its time until its close
    // button is used.
    if (current_->ad.format == HouseAdFormat::Rewarded &&
        current_->elapsed >= current_->ad.seconds) {
        end(HouseAdEnd::Watched);
        return;
    }
    refreshCountdown();
}

void WidgetAdPresenter::end(HouseAdEnd how) {
    // Off the screen before the news goes out: the handler may put up the next ad at once.
    Showing ended = std::move(*current_);
    current_.reset();
    if (ended.panel) {
        engine_.scenes().destroy(*ended.panel);
    }
    // A scale other than zero was set by the game since the last update and is left alone.
    // Restoring comes before the handler runs, so that an ad put up from there saves the game's
    // scale and not this ad's pause.
    if (engine_.time().timeScale() == 0.0f) {
        engine_.time().setTimeScale(ended.timeScaleBefore);
    }
    if (ended.events.ended) {
        ended.events.ended(how);
    }
}

// The button exists for as long as the ad does, so its active flag decides whether it is on offer.
Button* WidgetAdPresenter::closeButton() const {
    return current_ && current_->close && current_->close->object().activeSelf()
               ? current_->close.get()
               : nullptr;
}

Button* WidgetAdPresenter::learnMoreButton() const {
    return current_ ? current_->learnMore.get() : nullptr;
}

// Null for an unknown key and also for a strip whose object has been destroyed.
SceneObject* WidgetAdPresenter::bannerObject(const std::string& key) const {
    auto it = banners_.find(key);
    return it == banners_.end() ? nullptr : it->second.get();
}

} // namespace ah
