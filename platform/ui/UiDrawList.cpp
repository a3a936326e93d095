#include "platform/ui/UiDrawList.h"

namespace ah {

void UiDrawList::setTexture(const Texture* texture, bool alphaOnly) {
    if (!batch_.draws.empty()) {
        OverlayDraw& last = batch_.draws.back();
        if (last.texture == texture && last.alphaOnly == alphaOnly) {
            return;
        }
        if (last.indexCount == 0) {
            last.texture = texture;
            last.alphaOnly = alphaOnly;
            return;
        }
    }
    OverlayDraw draw;
    draw.texture = texture;
    draw.alphaOnly = alphaOnly;
    draw.firstIndex = static_cast<std::uint32_t>(batch_.indices.size());
    batch_.draws.push_back(draw);
}

std::uint32_t UiDrawList::vertex(Vec2 position, Vec2 uv, Vec4 color) {
    batch_.vertices.push_back({position, uv, color});
    return static_cast<std::uint32_t>(batch_.vertices.size() - 1);
}

void UiDrawList::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (batch_.draws.empty()) {
        setTexture(nullptr, false);
    }
    batch_.indices.push_back(a);
    batch_.indices.push_back(b);
    batch_.indices.push_back(c);
    batch_.draws.back().indexCount += 3;
}

void UiDrawList::quad(Vec2 min, Vec2 max, Vec2 uvLowerLeft, Vec2 uvUpperRight, Vec4 color) {
    const std::uint32_t a = vertex(min, uvLowerLeft, color);
    const std::uint32_t b = vertex({max.x, min.y}, {uvUpperRight.x, uvLowerLeft.y}, color);
    const std::uint32_t c = vertex(max, uvUpperRight, color);
    const std::uint32_t d = vertex({min.x, max.y}, {uvLowerLeft.x, uvUpperRight.y}, color);
    triangle(a, b, c);
    triangle(a, c, d);
}

} // namespace ah
