#pragma once

#include "platform/engine/EnumField.h"

#include <array>
#include <string_view>
#include <utility>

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

template <> struct EnumNames<BannerAnchor> {
    static constexpr std::array<std::pair<std::string_view, BannerAnchor>, 7> values{
        {{"top-left", BannerAnchor::TopLeft},
         {"top-center", BannerAnchor::TopCenter},
         {"top-right", BannerAnchor::TopRight},
         {"bottom-left", BannerAnchor::BottomLeft},
         {"bottom-center", BannerAnchor::BottomCenter},
         {"bottom-right", BannerAnchor::BottomRight},
         {"center", BannerAnchor::Center}}};
};

// A banner's size in screen points.
struct AdSize {
    int width = 0;
    int height = 0;
    // The networks' standard phone banner.
    static constexpr AdSize standardBanner() { return {320, 50}; }
    friend bool operator==(AdSize, AdSize) = default;
};

} // namespace ah
