#pragma once

#include "platform/ui/Sprite.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace ah {

// The interface's own pictures, painted at start into one atlas so that buttons, frames,
// sticks and icons draw together: "white" (plain colour), "button-rounded", "button-round",
// "panel-frame", "focus-ring" (an outline only), "joystick-ring", "joystick-knob", "checkmark", and
// the context-button icons "icon-take", "icon-throw", "icon-door", "icon-lock", "icon-key",
// "icon-hide", "icon-leave", "icon-eat", "icon-run", "icon-pause", "icon-page", and "icon-tasks"
// and "icon-help" for the pause-menu buttons. All are white, for images to tint.
class SpriteLibrary {
public:
    static constexpr int kCell = 128;
    static constexpr int kColumns = 6;

    SpriteLibrary();

    static std::span<const std::string_view> builtInNames();
    static bool isBuiltIn(std::string_view name);

    const Sprite* find(std::string_view name) const;
    const Sprite& white() const { return *white_; }
    const Texture& texture() const { return *texture_; }

private:
    std::shared_ptr<Texture> texture_;
    std::map<std::string, Sprite, std::less<>> sprites_;
    const Sprite* white_ = nullptr;
};

} // namespace ah
