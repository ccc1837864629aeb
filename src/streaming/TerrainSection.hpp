#pragma once

#include "platform/core/AssetRef.hpp"
#include "platform/core/Behaviour.hpp"

namespace hb {

// A file of terrain heights: little-endian unsigned 16-bit samples, row by row from z = 0.
struct HeightMapFile {};

// The ground of a world section: reads its height map once and hands the same heights to the
// renderer (the visible landscape) and to physics (the ground the wheels touch). The grid starts at
// the object's origin, like the height-field collider's.
class TerrainSection : public Behaviour {
    HB_BEHAVIOUR(TerrainSection, Behaviour)

public:
    AssetRef<HeightMapFile> heightMap;
    int columns = 257;
    int rows = 257;
    float cellSize = 4.0f;      // m between samples
    float minHeight = 0.0f;     // m at sample value 0
    float heightRange = 100.0f; // m from sample value 0 to 65535

    void awake() override;
};

} // namespace hb
