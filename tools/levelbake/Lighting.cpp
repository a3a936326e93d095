/*
 * Adds the settings that light the whole scene and one object for each ceiling lamp. scene is
 * called once before the storeys are built, lamp for every lamp cell, and both append straight to
 * the bake's object list.
 */
#include "tools/levelbake/Lighting.h"

namespace levelbake {

void Lighting::scene() {
    bake_.objects().push_back(object("World", vec(0, 0, 0),
                                     Json::array({{{"type", "SceneLighting"},
                                                   {"ambientColor", vec(0.05f, 0.055f, 0.075f)},
                                                   {"fogColor", vec(0.012f, 0.014f, 0.02f)},
                                                   {"fogStart", 2.0f},
                                                   {"fogEnd", 18.0f},
                                                   {"exposure", 1.25f}}})));
}

void Lighting::lamp(const Storey& s, int x, int z) {
    const float cx = static_cast<float>(x) + 0.5f;
    const float cz = static_cast<float>(z) + 0.5f;
    const float ceilingY = bake_.baseY(s.number) + bake_.wallHeight();
    // Some lamps in an empty school at night do not burn steadily.
    const bool flickers = Bake::jitter(x, z, 7) > 0.55f;
    Json light = {{"type", "Light"},
                  {"kind", "Point"},
                  {"color", vec(1.0f, 0.8f, 0.55f)},
                  {"intensity", 1.4f},
                  {"range", 7.5f}};
    // A steady lamp has no flicker entry at all, rather than one of zero.
    if (flickers) {
        light["flicker"] = 0.6f;
    }
    // Light and shade share one object. Its centre is 0.08 below the ceiling and the shade 0.06
    // thick, leaving a gap of 0.05 above it.
    bake_.objects().push_back(
        object("Lamp_" + Bake::cellId(s, x, z), vec(cx, ceilingY - 0.08f, cz),
               Json::array({light, meshRenderer("Box", vec(1.1f, 0.06f, 0.24f),
                                                bake_.materials().lampShade, false)})));
}

} // namespace levelbake
