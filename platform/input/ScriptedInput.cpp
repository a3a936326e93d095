/*
 * Keeps a list of scripted pointers and touch axes that change only when told to. setPointer and
 * liftPointer gather movement, presses and releases in the list, and takePointers hands out a copy
 * and clears what belonged to that frame. It should run once a frame, as a second call finds those
 * changes already spent.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>

namespace ah {

void ScriptedInput::setPointer(int id, Vec2 position, bool down) {
    // A lifted pointer is passed over, so the same id can touch again before takePointers runs.
    // The list then holds the old touch and the new one.
    auto it = std::find_if(pointers_.begin(), pointers_.end(),
                           [id](const Scripted& s) { return s.pointer.id == id && !s.lifted; });
    if (it == pointers_.end()) {
        Pointer p;
        p.id = id;
        p.position = position;
        p.down = down;
        p.pressed = down;
        pointers_.push_back({p, false});
        return;
    }
    Pointer& p = it->pointer;
    p.delta += position - p.position;
    p.position = position;
    // Flags are only added here, so a press and a release between two frames both show, even
    // though down ends up false.
    p.pressed = p.pressed || (down && !p.down);
    p.released = p.released || (!down && p.down);
    p.down = down;
}

void ScriptedInput::liftPointer(int id) {
    for (Scripted& s : pointers_) {
        if (s.pointer.id == id && !s.lifted) {
            s.pointer.released = s.pointer.released || s.pointer.down;
            s.pointer.down = false;
            s.lifted = true;
        }
    }
}

void ScriptedInput::setTouchAxis(std::string_view name, float value) {
    // Zero is stored as no entry, and a value that is not finite is treated the same way.
    if (!std::isfinite(value) || value == 0.0f) {
        touchAxes_.erase(std::string(name));
        return;
    }
    touchAxes_[std::string(name)] = value;
}

std::vector<Pointer> ScriptedInput::takePointers() {
    std::vector<Pointer> out;
    out.reserve(pointers_.size());
    for (const Scripted& s : pointers_) {
        out.push_back(s.pointer);
    }
    // This comes after the copy, so a lifted pointer is still handed out one last time.
    std::erase_if(pointers_, [](const Scripted& s) { return s.lifted; });
    for (Scripted& s : pointers_) {
        s.pointer.delta = Vec2(0.0f);
        s.pointer.pressed = false;
        s.pointer.released = false;
    }
    return out;
}

} // namespace ah
