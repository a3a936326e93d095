/*
 * Keeps the player's chosen keys beside a constant table of actions, defaults and fixed keys. The
 * table's order ties everything together: kActionNames is built from it and reset() fills entries_
 * in the same order, so find() can turn a name's position into an entry index. bind() is the only
 * way to change a single key, and it checks slot, device, reserved keys and other actions before
 * storing. keysOf() joins the chosen and fixed keys, both for input mapping and for bind()'s
 * search for conflicts.
 */
#include "platform/input/InputBindings.h"

#include "platform/input/InputNames.h"

#include <algorithm>
#include <array>
#include <functional>

namespace ah {

namespace {

struct Defaults {
    std::string_view action;
    std::string_view keyboard;
    std::string_view gamepad; // empty: no gamepad slot
    // Keys that drive the action whatever is chosen; empty names are none.
    std::array<std::string_view, 2> fixed;
    // Decides whether the action has a gamepad slot at all. Tasks and help have one that starts
    // out empty, while the movement directions have none.
    bool padSlot;
};

using B = InputBindings;

// Row order is the order actions() reports and the index into entries_. A default should not
// repeat a key from another row, because reset() stores the defaults without bind()'s checks.
constexpr Defaults kDefaults[] = {
    {B::kMoveForward, "w", "", {"up", "gamepad dpup"}, false},
    {B::kMoveBack, "s", "", {"down", "gamepad dpdown"}, false},
    {B::kMoveLeft, "a", "", {"left", "gamepad dpleft"}, false},
    {B::kMoveRight, "d", "", {"right", "gamepad dpright"}, false},
    {input::kJump, "space", "gamepad a", {}, true},
    {input::kUse, "e", "gamepad x", {}, true},
    {input::kRun, "left shift", "gamepad leftshoulder", {"gamepad leftstick"}, true},
    {input::kThrow, "f", "gamepad rightshoulder", {}, true},
    {input::kEat, "q", "gamepad y", {}, true},
    {input::kHide, "h", "gamepad b", {}, true},
    {input::kPause, "p", "gamepad start", {}, true},
    {input::kTasks, "t", "", {}, true},
    {input::kHelp, "f1", "", {}, true},
};

// Constant, so bindings made before main() (a test's) see it filled.
constexpr std::array<std::string_view, std::size(kDefaults)> kActionNames = [] {
    std::array<std::string_view, std::size(kDefaults)> names{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = kDefaults[i].action;
    }
    return names;
}();

// Keys with a meaning of their own that no action may take: the back key, catching the
// mouse, pressing a menu's button and going full screen; the left button clicks the
// interface and throws while the mouse looks.
constexpr std::string_view kReserved[] = {"escape",        "ac back", "gamepad back",
                                          "gamepad guide", "tab",     "return",
                                          "keypad enter",  "f11",     "mouse left"};

const Defaults* defaultsOf(std::string_view action) {
    for (const Defaults& d : kDefaults) {
        if (d.action == action) {
            return &d;
        }
    }
    return nullptr;
}

bool isGamepadKey(std::string_view key) {
    return key.starts_with("gamepad ");
}

} // namespace

std::span<const std::string_view> InputBindings::actions() {
    return kActionNames;
}

bool InputBindings::hasSlot(std::string_view action, BindingSlot slot) {
    const Defaults* d = defaultsOf(action);
    return d != nullptr && (slot == BindingSlot::Keyboard || d->padSlot);
}

// An empty key means no key and fits either slot. Mouse buttons fit neither.
bool InputBindings::fits(BindingSlot slot, std::string_view key) {
    if (key.empty()) {
        return true;
    }
    return slot == BindingSlot::Gamepad ? isGamepadKey(key)
                                        : !isGamepadKey(key) && !key.starts_with("mouse ");
}

std::string_view InputBindings::defaultKey(std::string_view action, BindingSlot slot) {
    const Defaults* d = defaultsOf(action);
    if (d == nullptr) {
        return {};
    }
    return slot == BindingSlot::Keyboard ? d->keyboard : d->gamepad;
}

InputBindings::InputBindings() {
    reset();
}

// Leaves one entry per table row, in row order, which find() needs for its indexing.
void InputBindings::reset() {
    entries_.clear();
    for (const Defaults& d : kDefaults) {
        entries_.push_back({std::string(d.keyboard), std::string(d.gamepad)});
    }
}

InputBindings::Entry* InputBindings::find(std::string_view action) {
    const auto it = std::find(kActionNames.begin(), kActionNames.end(), action);
    return it == kActionNames.end()
               ? nullptr
               : &entries_[static_cast<std::size_t>(it - kActionNames.begin())];
}

const InputBindings::Entry* InputBindings::find(std::string_view action) const {
    // Casting const away is sound here because the other overload only looks up and changes
    // nothing.
    return const_cast<InputBindings*>(this)->find(action);
}

const std::string& InputBindings::key(std::string_view action, BindingSlot slot) const {
    // Static, so the reference returned for an unknown action stays valid after the call.
    static const std::string none;
    const Entry* e = find(action);
    if (e == nullptr) {
        return none;
    }
    return slot == BindingSlot::Keyboard ? e->keyboard : e->gamepad;
}

// The views of chosen keys point into entries_, so they must not be kept across a later bind() or
// reset().
std::vector<std::string_view> InputBindings::keysOf(std::string_view action) const {
    std::vector<std::string_view> keys;
    const Entry* e = find(action);
    if (e == nullptr) {
        return keys;
    }
    // The reference wrappers avoid copying the strings; views into copies would dangle once the
    // loop ended.
    for (const std::string& k : {std::cref(e->keyboard), std::cref(e->gamepad)}) {
        if (!k.empty()) {
            keys.push_back(k);
        }
    }
    // No null check is needed: find() succeeded, and its names come from the same table.
    for (std::string_view k : defaultsOf(action)->fixed) {
        if (!k.empty()) {
            keys.push_back(k);
        }
    }
    return keys;
}

// Every refusal returns before anything is stored, so the old key stays. With the default keys,
// asking for "e" for jump gives Taken and names the use action.
BindResult InputBindings::bind(std::string_view action, BindingSlot slot, std::string_view key) {
    Entry* entry = find(action);
    if (entry == nullptr || !hasSlot(action, slot)) {
        return {BindResult::Outcome::NoSlot, {}};
    }
    std::string& chosen = slot == BindingSlot::Keyboard ? entry->keyboard : entry->gamepad;
    // Tested ahead of the other rules, so clearing a slot or choosing its present key again cannot
    // be refused.
    if (key.empty() || key == chosen) {
        chosen = key;
        return {};
    }
    // The device check precedes the reserved one: "gamepad guide" is WrongDevice for the keyboard
    // slot and Reserved for the gamepad slot.
    if (!fits(slot, key)) {
        return {BindResult::Outcome::WrongDevice, {}};
    }
    if (std::find(std::begin(kReserved), std::end(kReserved), key) != std::end(kReserved)) {
        return {BindResult::Outcome::Reserved, {}};
    }
    for (std::string_view other : kActionNames) {
        // An action does not conflict with itself, so moving forward may choose "up", which it
        // already has as a fixed key.
        if (other == action) {
            continue;
        }
        // Fixed keys count as used too, so "gamepad leftstick" is refused to every action but run.
        const std::vector<std::string_view> used = keysOf(other);
        if (std::find(used.begin(), used.end(), key) != used.end()) {
            return {BindResult::Outcome::Taken, std::string(other)};
        }
    }
    chosen = key;
    return {};
}

} // namespace ah
