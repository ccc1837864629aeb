#pragma once

#include "platform/core/AssetRef.hpp"
#include "platform/core/Behaviour.hpp"
#include "streaming/BorderSpans.hpp"

namespace hb {

// A file of terrain heights: little-endian unsigned 16-bit samples, row by row from z = 0.
struct HeightMapFile {};

// The ground of a world section: reads its height map once and hands the same heights to the
// renderer (the visible landscape) and to physics (the ground the wheels touch). The grid starts at
// the object's origin, like the height-field collider's. The world's border follows the sections that
// are in.
class TerrainSection : public Behaviour {
    HB_BEHAVIOUR(TerrainSection, Behaviour)

public:
    HB_FIELD(AssetRef<HeightMapFile>, heightMap, {});
    HB_FIELD(int, columns, 257, Range{2, 4097});
    HB_FIELD(int, rows, 257, Range{2, 4097});
    HB_FIELD(float, cellSize, 4.0f, Range{0.1, 100}, Unit{"m"});        // between samples
    HB_FIELD(float, minHeight, 0.0f, Unit{"m"});                        // at sample value 0
    HB_FIELD(float, heightRange, 100.0f, Range{0.1, 10000}, Unit{"m"}); // from sample value 0 to 65535

    // The ground it covers, in world metres, from the object's position (terrains are not turned).
    SectionExtent extent() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
};

} // namespace hb
