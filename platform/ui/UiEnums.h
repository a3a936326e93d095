/*
 * Pairs each widget option with an EnumNames table that gives its values their text names. The
 * array lengths are written by hand, so a new enumerator needs both a table row and a larger
 * count. Too small a count does not compile, but too large a one does, and adds an empty name
 * paired with the first enumerator.
 */
#pragma once

#include "platform/engine/EnumField.h"

#include <array>
#include <string_view>
#include <utility>

namespace ah {

// UiImage::appendGeometry chooses its drawing path by this; only Filled uses the fill settings.
enum class ImageType { Simple, Sliced, Filled };
// In UiImage, Horizontal treats every origin but Right as Left, and Vertical every origin but Top
// as Bottom. Radial tells all four apart.
enum class FillMethod { Horizontal, Vertical, Radial };
// Where a fill starts: the edge for straight fills, the direction from the centre for radial.
enum class FillOrigin { Left, Right, Bottom, Top };
// Names give the row, then the column, and leave out the middle of either: Top is the top row
// centred, Left the middle row at the left.
enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
enum class CanvasScaleMode { ConstantScale, ScaleWithScreen };
// Where an on-screen stick's axes go: the touch-control layer, or the virtual-axis layer.
enum class AxisTarget { Touch, Virtual };

template <> struct EnumNames<ImageType> {
    static constexpr std::array<std::pair<std::string_view, ImageType>, 3> values{
        {{"simple", ImageType::Simple},
         {"sliced", ImageType::Sliced},
         {"filled", ImageType::Filled}}};
};
template <> struct EnumNames<FillMethod> {
    static constexpr std::array<std::pair<std::string_view, FillMethod>, 3> values{
        {{"horizontal", FillMethod::Horizontal},
         {"vertical", FillMethod::Vertical},
         {"radial", FillMethod::Radial}}};
};
template <> struct EnumNames<FillOrigin> {
    static constexpr std::array<std::pair<std::string_view, FillOrigin>, 4> values{
        {{"left", FillOrigin::Left},
         {"right", FillOrigin::Right},
         {"bottom", FillOrigin::Bottom},
         {"top", FillOrigin::Top}}};
};
template <> struct EnumNames<TextAlignment> {
    static constexpr std::array<std::pair<std::string_view, TextAlignment>, 9> values{
        {{"top-left", TextAlignment::TopLeft},
         {"top", TextAlignment::Top},
         {"top-right", TextAlignment::TopRight},
         {"left", TextAlignment::Left},
         {"center", TextAlignment::Center},
         {"right", TextAlignment::Right},
         {"bottom-left", TextAlignment::BottomLeft},
         {"bottom", TextAlignment::Bottom},
         {"bottom-right", TextAlignment::BottomRight}}};
};
template <> struct EnumNames<SliderDirection> {
    static constexpr std::array<std::pair<std::string_view, SliderDirection>, 4> values{
        {{"left-to-right", SliderDirection::LeftToRight},
         {"right-to-left", SliderDirection::RightToLeft},
         {"bottom-to-top", SliderDirection::BottomToTop},
         {"top-to-bottom", SliderDirection::TopToBottom}}};
};
// "constant" is shorter than its enumerator, so the text cannot be derived from the C++ name.
template <> struct EnumNames<CanvasScaleMode> {
    static constexpr std::array<std::pair<std::string_view, CanvasScaleMode>, 2> values{
        {{"constant", CanvasScaleMode::ConstantScale},
         {"scale-with-screen", CanvasScaleMode::ScaleWithScreen}}};
};
// TouchControl's addAxes branches on this value for both of a control's axes, so they go to the
// same layer.
template <> struct EnumNames<AxisTarget> {
    static constexpr std::array<std::pair<std::string_view, AxisTarget>, 2> values{
        {{"touch", AxisTarget::Touch}, {"virtual", AxisTarget::Virtual}}};
};

} // namespace ah
