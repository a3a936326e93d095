#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ah {

// Which of an action's two rebindable keys: one on the keyboard, one on a gamepad.
enum class BindingSlot { Keyboard, Gamepad };

// What came of asking for a key.
struct BindResult {
    enum class Outcome {
        Bound,
        Taken,       // another action uses the key; `takenBy` names it
        Reserved,    // the key does something of its own (Esc, Tab, Enter, F11, the pad's Back)
        WrongDevice, // a gamepad button for the keyboard slot, or the other way round
        NoSlot,      // the action has no such slot (movement on the pad is the sticks')
    };
    Outcome outcome = Outcome::Bound;
    std::string takenBy;
    explicit operator bool() const { return outcome == Outcome::Bound; }
};

// The keys the player has chosen for the game's actions: the movement directions and the
// action buttons, each with a keyboard key and (for buttons) a gamepad button. Some keys
// stay as they are beside the chosen one (the arrows and the d-pad move, the left stick's
// click runs), and some belong to no action (the back key, Tab for the mouse, Enter, F11).
// One key never drives two actions: a key that another action uses is refused.
class InputBindings {
public:
    static constexpr std::string_view kMoveForward = "MoveForward";
    static constexpr std::string_view kMoveBack = "MoveBack";
    static constexpr std::string_view kMoveLeft = "MoveLeft";
    static constexpr std::string_view kMoveRight = "MoveRight";

    // Every action, in the order an options page lists them: the four movement directions,
    // then the virtual buttons by their input names ("Jump", "Use", ...).
    static std::span<const std::string_view> actions();
    // Whether the action has a slot on that device.
    static bool hasSlot(std::string_view action, BindingSlot slot);
    // Whether a key of that name can sit in the slot: keyboard keys for the keyboard,
    // "gamepad ..." buttons for the gamepad.
    static bool fits(BindingSlot slot, std::string_view key);

    InputBindings();

    // The chosen key of the action in that slot; empty when it has none.
    const std::string& key(std::string_view action, BindingSlot slot) const;
    // Every key that drives the action: the chosen ones, then those that stay.
    std::vector<std::string_view> keysOf(std::string_view action) const;
    // Chooses `key` for the action's slot, unless the result says why not. Choosing the key
    // the slot already holds, or an empty key (none), always works.
    BindResult bind(std::string_view action, BindingSlot slot, std::string_view key);
    // Back to the keys the game ships with.
    void reset();
    // The default key of the action in that slot; empty when it has none.
    static std::string_view defaultKey(std::string_view action, BindingSlot slot);

private:
    struct Entry {
        std::string keyboard;
        std::string gamepad;
    };
    Entry* find(std::string_view action);
    const Entry* find(std::string_view action) const;

    std::vector<Entry> entries_;
};

} // namespace ah
