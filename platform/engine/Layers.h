#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ah {

// Names of the 32 layers, so scenes and masks can say "Player" instead of 8.
class Layers {
public:
    Layers();
    void setName(int index, std::string name);
    std::optional<int> find(std::string_view name) const;
    const std::string& name(int index) const { return names_.at(static_cast<std::size_t>(index)); }

private:
    std::array<std::string, 32> names_;
};

} // namespace ah
