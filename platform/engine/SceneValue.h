#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ah {

// A read-only view of one value in a scene file, so field readers never see the parser.
class SceneValue {
public:
    explicit SceneValue(const void* node) : node_(node) {}

    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isInteger() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;
    // "number", "string", "array", ... for error messages.
    std::string kind() const;

    bool asBool() const;
    double asNumber() const;
    std::int64_t asInteger() const;
    std::string asString() const;

    std::size_t size() const;
    SceneValue at(std::size_t index) const;
    std::optional<SceneValue> member(std::string_view key) const;
    std::vector<std::string> keys() const;

    const void* node() const { return node_; }

private:
    const void* node_;
};

} // namespace ah
