#pragma once

#include "platform/engine/ComponentRegistry.h"

#include <optional>
#include <string_view>

namespace ah {

// Where a banner sits on the screen.
enum class BannerAnchor {
    TopLeft,
    TopCenter,
    TopRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
    Center
};

// "TopLeft", "BottomCenter", ... as scene files write them.
std::string_view bannerAnchorName(BannerAnchor anchor);
std::optional<BannerAnchor> bannerAnchorFromName(std::string_view name);

// A banner's size in screen points.
struct AdSize {
    int width = 0;
    int height = 0;
    // The networks' standard phone banner.
    static constexpr AdSize standardBanner() { return {320, 50}; }
    friend bool operator==(AdSize, AdSize) = default;
};

template <> struct FieldTraits<BannerAnchor> { static const FieldCodec& codec(); };

} // namespace ah
