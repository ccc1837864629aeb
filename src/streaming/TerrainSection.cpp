/*
 * Decodes a raw height map into metres once, in awake(), and gives the result to the
 * TerrainRenderer and the HeightFieldCollider on the same object; either may be absent. If the
 * heights can't be read, neither receives any. Separately, enabling and disabling tell WorldBorder
 * that the set of sections has changed, and it reads extent() when it rebuilds.
 */
#include "streaming/TerrainSection.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/physics/HeightFieldCollider.hpp"
#include "platform/render/TerrainRenderer.hpp"
#include "platform/scene/SceneManager.hpp"
#include "streaming/WorldBorder.hpp"

#include <fstream>

namespace hb {

HB_DEFINE_BEHAVIOUR(TerrainSection) {}

namespace {
// The heights of the file, or none (error logged) when it is missing or of the wrong size.
std::vector<float> readHeights(const TerrainSection& terrain) {
    const std::string where =
        "TerrainSection on \"" + terrain.gameObject().name() + "\": " + terrain.heightMap.path;
    if (!SceneManager::exists()) {
        return {};
    }
    auto file = SceneManager::current().assets().assetFile(terrain.heightMap.path);
    std::ifstream in(file ? *file : std::filesystem::path(), std::ios::binary);
    const std::size_t count =
        static_cast<std::size_t>(terrain.columns) * static_cast<std::size_t>(terrain.rows);
    std::vector<unsigned char> bytes(count * 2);
    if (!file ||
        !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        Log::error(where + ": cannot read " + std::to_string(count) + " height samples");
        return {};
    }
    std::vector<float> heights(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Low byte first, whatever the machine's own byte order: the bytes 0x34, 0x12 give 0x1234,
        // or 4660. With minHeight 0 and heightRange 100 that is about 7.1 m.
        const unsigned value = bytes[2 * i] | (static_cast<unsigned>(bytes[2 * i + 1]) << 8);
        heights[i] = terrain.minHeight + static_cast<float>(value) / 65535.0f * terrain.heightRange;
    }
    return heights;
}
} // namespace

// Samples stand on both edges, so 257 columns 4 m apart span 256 cells, 1024 m. The heights are
// the limits the samples can express, not the lowest and highest ground in the file.
SectionExtent TerrainSection::extent() const {
    const Vec3 origin = transform().position();
    return {origin.x,
            origin.z,
            origin.x + static_cast<float>(columns - 1) * cellSize,
            origin.z + static_cast<float>(rows - 1) * cellSize,
            origin.y + minHeight,
            origin.y + minHeight + heightRange};
}

void TerrainSection::onEnable() {
    WorldBorder::sectionsChanged(true);
}

void TerrainSection::onDisable() {
    WorldBorder::sectionsChanged(false);
}

void TerrainSection::awake() {
    std::vector<float> heights = readHeights(*this);
    if (heights.empty()) {
        return;
    }
    // The renderer's copy has to be made before std::move gives the vector away to the collider.
    if (auto* renderer = getComponent<TerrainRenderer>()) {
        renderer->setHeights(
            std::make_shared<const HeightField>(HeightField{columns, rows, cellSize, heights}));
    }
    if (auto* ground = getComponent<HeightFieldCollider>()) {
        ground->setHeights(columns, rows, cellSize, std::move(heights));
    }
}

} // namespace hb
