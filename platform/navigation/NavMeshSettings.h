#pragma once

namespace ah {

// How the navigation mesh is baked. Lengths in metres unless said otherwise. The agent's size
// here is what the bake uses when the scene has no NavAgent; with agents, the largest radius
// and height among them are used, so every agent fits everywhere the mesh goes.
struct NavMeshSettings {
    float cellSize = 0.2f;   // across
    float cellHeight = 0.1f; // up
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float agentMaxClimb = 0.45f;   // a stair step or a ledge
    float agentMaxSlope = 45.0f;   // degrees
    float regionMinSize = 8.0f;    // cells across: smaller islands are dropped
    float regionMergeSize = 20.0f; // cells across: smaller regions join a neighbour
    float edgeMaxLength = 12.0f;
    float edgeMaxError = 1.3f;         // cells
    float detailSampleDistance = 6.0f; // cells, at least 1
    float detailSampleMaxError = 1.0f; // cell heights
};

} // namespace ah
