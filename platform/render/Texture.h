#pragma once

#include "platform/render/Image.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ah {

// Something the renderer can sample: a picture made on the CPU (procedural textures,
// sprites, glyph atlases) or the colour target a camera renders into (the minimap).
class Texture {
public:
    // A texture over CPU pixels.
    explicit Texture(std::string name, Image image)
        : name_(std::move(name)), image_(std::make_unique<Image>(std::move(image))),
          width_(image_->width), height_(image_->height) {}
    // A render target of the given size; it has no CPU pixels.
    Texture(std::string name, int width, int height)
        : name_(std::move(name)), width_(width), height_(height) {}

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool isRenderTarget() const { return image_ == nullptr; }
    // Null for render targets.
    const Image* image() const { return image_.get(); }
    Image* mutableImage() { return image_.get(); }
    // A stable key for the renderer's GPU copy.
    std::uint64_t id() const { return reinterpret_cast<std::uintptr_t>(this); }

private:
    std::string name_;
    std::unique_ptr<Image> image_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace ah
