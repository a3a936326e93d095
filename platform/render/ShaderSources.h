#pragma once

namespace ah::shaders {

// Lamps lit per pixel on one draw (level geometry drawn by its light map takes the torch alone).
inline constexpr int kMaxLights = 8;

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kDepthFragment;
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;

} // namespace ah::shaders
