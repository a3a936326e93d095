#pragma once

#include "platform/engine/Ref.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace ah {

// Actions attached to a widget's event at run time (the game's context buttons attach and
// detach them as targets come and go); scene bindings are kept apart and never touched here.
template <class... Args> class ListenerList {
public:
    void add(std::function<void(Args...)> listener) {
        entries_.push_back({std::move(listener), {}, false});
    }
    // Dropped once `owner` is destroyed, so a listener never calls into a dead component.
    void add(const EngineObject& owner, std::function<void(Args...)> listener) {
        entries_.push_back({std::move(listener), owner.watch(), true});
    }
    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

    // Each listener attached when the call starts runs once, even if a listener changes the
    // list meanwhile (an action that detaches itself, a click that attaches another).
    void call(Args... args) {
        std::erase_if(entries_, [](const Entry& e) { return e.owned && e.owner.expired(); });
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot) {
            if (!e.owned || !e.owner.expired()) {
                e.listener(args...);
            }
        }
    }

private:
    struct Entry {
        std::function<void(Args...)> listener;
        std::weak_ptr<char> owner;
        bool owned;
    };
    std::vector<Entry> entries_;
};

} // namespace ah
