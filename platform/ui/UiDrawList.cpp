/*
 * Lets coming triangles extend the last draw or start another at the current end of the indices.
 */
#include "platform/ui/UiDrawList.h"

namespace ah {

void UiDrawList::setTexture(const Texture* texture, bool alphaOnly) {
    if (!batch_.draws.empty()) {
        OverlayDraw& last = batch_.draws.back();
        if (last.texture == texture && last.alphaOnly == alphaOnly) {
            return;
        }
        // No triangle uses this draw yet, so it can be retargeted instead of left empty.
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

} // namespace ah
