/*
 * Holds the scene descriptions of the building's surfaces, each built once with the struct and
 * then copied into the renderers that use it. A change here therefore shows on every object with
 * that surface.
 */
#pragma once

#include "tools/levelbake/SceneVocabulary.h"

namespace levelbake {

// The building's surfaces, shared by every room of the bake.
struct Materials {
    Json wall = material("plaster", vec(0.78f, 0.8f, 0.72f), 0.45f);
    Json dado = material("plaster", vec(0.36f, 0.45f, 0.4f), 0.5f, 0.25f);
    Json floor = material("linoleum", vec(0.8f, 0.78f, 0.72f), 1.4f, 0.3f);
    Json ceiling = material("ceiling", vec(0.75f, 0.75f, 0.72f), 0.8f);
    Json stair = material("concrete", vec(0.62f, 0.6f, 0.56f), 1.0f, 0.2f);
    Json wood = material("wood", vec(0.8f, 0.7f, 0.6f), 0.9f, 0.15f);
    Json darkWood = material("wood", vec(0.45f, 0.34f, 0.26f), 0.9f, 0.15f);
    Json metal = material("metal", vec(0.45f, 0.47f, 0.5f), 1.0f, 0.5f);
    Json locker = material("metal", vec(0.3f, 0.4f, 0.42f), 1.0f, 0.45f);
    Json board = material("chalkboard", vec(0.9f, 0.95f, 0.9f), 0.31f);
    // Built from the inside out: a plain material, made see-through, then given a glow.
    Json glass = glowing(seeThrough(material("", vec(0.05f, 0.07f, 0.1f), 1.0f, 1.0f), 0.7f),
                         vec(0.12f, 0.16f, 0.26f), 0.5f);
    // Pages and the key's brass carry a weak glow of their own, so they keep some colour where no
    // lamp reaches.
    Json paper =
        glowing(material("paper", vec(0.95f, 0.93f, 0.86f)), vec(0.9f, 0.85f, 0.7f), 0.12f);
    Json brass = glowing(material("metal", vec(0.85f, 0.66f, 0.3f), 1.0f, 0.8f),
                         vec(0.5f, 0.36f, 0.1f), 0.15f);
    Json apple = material("", vec(0.7f, 0.08f, 0.06f), 1.0f, 0.4f);
    Json bottle = seeThrough(material("", vec(0.2f, 0.45f, 0.25f), 1.0f, 0.9f), 0.8f);
    // Has the strongest glow here, as the visible body of a lamp.
    Json lampShade = glowing(material("", vec(1.0f, 0.9f, 0.75f)), vec(1.0f, 0.82f, 0.55f), 2.0f);
    // The three map surfaces have a black base and show by their glow alone. Floor, stairs and
    // walls rise in brightness in that order, which keeps them distinct on the plan.
    Json mapFloor = glowing(material("", vec(0.0f, 0.0f, 0.0f)), vec(0.16f, 0.18f, 0.2f));
    Json mapWall = glowing(material("", vec(0.0f, 0.0f, 0.0f)), vec(0.75f, 0.78f, 0.8f));
    Json mapStairs = glowing(material("", vec(0.0f, 0.0f, 0.0f)), vec(0.35f, 0.38f, 0.45f));
};

} // namespace levelbake
