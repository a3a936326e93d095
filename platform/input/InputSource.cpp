/*
 * Keeps one source's axes, buttons and keys by name, with press and release marks that wait until
 * a frame has taken them. The reader must copy what it needs before it calls consumeEdges, which
 * clears the marks and drops entries no longer held; in the other order a tap between two frames
 * would be lost.
 */
#include "platform/input/InputSource.h"

#include <cmath>

namespace ah {

namespace {
// Releasing a name that has no entry does nothing, rather than adding one.
void releaseIn(SourceButtons& buttons, std::string_view name) {
    auto it = buttons.find(name);
    if (it != buttons.end()) {
        it->second.release();
    }
}
} // namespace

void forgetEdges(SourceButtons& buttons) {
    for (auto it = buttons.begin(); it != buttons.end();) {
        it->second.wentDown = false;
        it->second.wentUp = false;
        it = it->second.held ? std::next(it) : buttons.erase(it);
    }
}

void InputSource::setAxis(std::string_view name, float value) {
    // A value that is not a number would poison every sum the game makes with it.
    const float safe = std::isfinite(value) ? value : 0.0f;
    // Zero is stored as no entry at all, and axis() reads a missing entry as 0.
    if (safe == 0.0f) {
        axes_.erase(std::string(name));
        return;
    }
    axes_[std::string(name)] = safe;
}

void InputSource::release(std::string_view button) {
    releaseIn(buttons_, button);
}

void InputSource::tap(std::string_view button) {
    SourceButton& b = buttons_[std::string(button)];
    b.press();
    b.release();
}

void InputSource::releaseKey(std::string_view key) {
    releaseIn(keys_, key);
}

void InputSource::tapKey(std::string_view key) {
    SourceButton& k = keys_[std::string(key)];
    k.press();
    k.release();
}

void InputSource::forgetKey(std::string_view key) {
    if (auto it = keys_.find(key); it != keys_.end()) {
        keys_.erase(it);
    }
}

// Unlike clear(), this keeps the button and key entries, so their release marks are still there
// for the next frame to take.
void InputSource::releaseAll() {
    axes_.clear();
    for (auto& [name, b] : buttons_) {
        b.release();
    }
    for (auto& [name, k] : keys_) {
        k.release();
    }
}

float InputSource::axis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

void InputSource::consumeEdges() {
    forgetEdges(buttons_);
    forgetEdges(keys_);
}

void InputSource::clear() {
    axes_.clear();
    buttons_.clear();
    keys_.clear();
}

} // namespace ah
