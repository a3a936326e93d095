#pragma once

namespace ah {

class ComponentRegistry;

// Canvas, UiRect, Image, RawImage, Text, Button, PointerEvents, Slider, Toggle,
// TouchJoystick, SwipePad, EventSystem and PointerKeyboardModule, under those names.
void registerUiComponents(ComponentRegistry& registry);

} // namespace ah
