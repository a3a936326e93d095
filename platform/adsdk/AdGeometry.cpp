/*
 * Translates banner anchors to and from their names, and reads them from scene values into fields.
 * One table serves both directions as well as the list of names in error texts, so these can't
 * drift apart.
 */
#include "platform/adsdk/AdGeometry.h"

#include <array>
#include <utility>

namespace ah {

namespace {

// The array's size is fixed at 7, so a new anchor needs both a row and a larger count.
constexpr std::array<std::pair<BannerAnchor, std::string_view>, 7> kAnchors{{
    {BannerAnchor::TopLeft, "TopLeft"},
    {BannerAnchor::TopCenter, "TopCenter"},
    {BannerAnchor::TopRight, "TopRight"},
    {BannerAnchor::BottomLeft, "BottomLeft"},
    {BannerAnchor::BottomCenter, "BottomCenter"},
    {BannerAnchor::BottomRight, "BottomRight"},
    {BannerAnchor::Center, "Center"},
}};

class BannerAnchorCodec final : public FieldCodec {
public:
    // The first row gets a space and the others a comma, giving "one of TopLeft, TopCenter, ...".
    std::string expected() const override {
        std::string names = "one of";
        for (const auto& [anchor, name] : kAnchors) {
            names += std::string(anchor == kAnchors.front().first ? " " : ", ") + std::string(name);
        }
        return names;
    }
    // `field` must point to a BannerAnchor. On a wrong kind or an unknown name it reports to the
    // context and leaves the field as it was.
    void read(const SceneValue& value, void* field, LoadContext& context) const override {
        const std::optional<BannerAnchor> anchor =
            value.isString() ? bannerAnchorFromName(value.asString()) : std::nullopt;
        if (!anchor) {
            context.fail("expected " + expected() + ", got " +
                         (value.isString() ? "\"" + value.asString() + "\"" : value.kind()));
            return;
        }
        *static_cast<BannerAnchor*>(field) = *anchor;
    }
};

} // namespace

std::string_view bannerAnchorName(BannerAnchor anchor) {
    for (const auto& [a, name] : kAnchors) {
        if (a == anchor) {
            return name;
        }
    }
    return "?";
}

// The match is exact, case included.
std::optional<BannerAnchor> bannerAnchorFromName(std::string_view name) {
    for (const auto& [anchor, n] : kAnchors) {
        if (n == name) {
            return anchor;
        }
    }
    return std::nullopt;
}

const FieldCodec& FieldTraits<BannerAnchor>::codec() {
    static const BannerAnchorCodec instance;
    return instance;
}

} // namespace ah
