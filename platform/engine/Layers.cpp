/*
 * Keeps a table of 32 layer names, filled with defaults at construction, that can be renamed by
 * index and searched by exact name.
 */
#include "platform/engine/Layers.h"

namespace ah {

Layers::Layers() {
    names_[0] = "Default";
    for (int i = 1; i < 32; ++i) {
        names_[static_cast<std::size_t>(i)] = "Layer" + std::to_string(i);
    }
}

// An index outside 0 to 31 is ignored.
void Layers::setName(int index, std::string name) {
    if (index >= 0 && index < 32) {
        names_[static_cast<std::size_t>(index)] = std::move(name);
    }
}

// When layers share a name, the lowest index wins.
std::optional<int> Layers::find(std::string_view name) const {
    for (int i = 0; i < 32; ++i) {
        if (names_[static_cast<std::size_t>(i)] == name) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace ah
