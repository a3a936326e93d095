#pragma once

#include "platform/render/Image.h"

#include <cstdint>
#include <functional>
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
    // A texture over CPU pixels of the given size that `paint` makes when they are first
    // read: a headless run, which reads none, never pays for painting them.
    Texture(std::string name, int width, int height, std::function<Image()> paint)
        : name_(std::move(name)), paint_(std::move(paint)), width_(width), height_(height) {}
    // A render target of the given size; it has no CPU pixels.
    Texture(std::string name, int width, int height)
        : name_(std::move(name)), width_(width), height_(height) {}

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool isRenderTarget() const { return image_ == nullptr && !paint_; }
    // Null for render targets.
    const Image* image() const { return painted(); }
    Image* mutableImage() { return painted(); }
    // A stable key for the renderer's GPU copy.
    std::uint64_t id() const { return reinterpret_cast<std::uintptr_t>(this); }

private:
    Image* painted() const {
        if (image_ == nullptr && paint_) {
            image_ = std::make_unique<Image>(paint_());
        }
        return image_.get();
    }

    std::string name_;
    mutable std::unique_ptr<Image> image_;
    std::function<Image()> paint_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace ah
