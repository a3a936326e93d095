#pragma once

#include "platform/ui/Graphic.h"

#include <memory>
#include <string>

namespace ah {

class Texture;

// A whole texture in a rectangle, such as the minimap camera's render target, found by
// name each frame (so a target made after the scene loaded still shows), or set by code.
class RawImage : public Graphic {
public:
    static void describe(TypeBuilder<RawImage>& t);

    const std::string& textureName() const { return textureName_; }
    void setTextureName(std::string name);
    // Shown instead of the named texture while set.
    void setTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }
    // The part of the texture shown: x, y, width, height as fractions, (0, 0) at its lower left.
    Vec4 uvRect() const { return uvRect_; }
    void setUvRect(Vec4 r) { uvRect_ = r; }

    void appendGeometry(UiPaint& paint, const UiBox& box) override;

private:
    std::string textureName_;
    std::shared_ptr<const Texture> texture_;
    Vec4 uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
    bool reportedMissing_ = false;
};

} // namespace ah
