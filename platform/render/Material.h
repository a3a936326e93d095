#pragma once

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Math.h"

#include <string>

namespace ah {

// How a surface looks. Colours are written as designers pick them (sRGB); the renderer
// lights in linear space and encodes once at the end.
struct Material {
    Vec3 color{1.0f};
    // A texture of the library by name; empty for plain colour.
    std::string texture;
    Vec3 emission{0.0f};
    float emissionStrength = 1.0f;
    // Texture repeats per metre of surface.
    Vec2 tiling{1.0f};
    // Below 1 the surface is drawn see-through, after everything solid (glass).
    float opacity = 1.0f;
    // A faint highlight, strongest on tiles, metal and glass.
    float specular = 0.1f;

    static void describe(StructBuilder<Material>& b) {
        b.field("color", &Material::color)
            .field("texture", &Material::texture)
            .field("emission", &Material::emission)
            .field("emissionStrength", &Material::emissionStrength)
            .field("tiling", &Material::tiling)
            .field("opacity", &Material::opacity)
            .field("specular", &Material::specular);
    }
    bool operator==(const Material&) const = default;
    bool transparent() const { return opacity < 0.999f; }
};

// sRGB to linear, the exact curve.
Vec3 srgbToLinear(Vec3 c);

} // namespace ah
