/*
 * Checks how a renderer picks its mesh and scale, and how a glTF file becomes mesh data. Renderers
 * get a shared mesh by shape or model name and carry their own size separately as a scale. The
 * file tests write a small model to a temporary folder, then load it directly or through the asset
 * folder. Log history and asset folder are shared state, so tests clear the log before relying on
 * it and set the folder before asking for a model.
 */
#include "platform/render/MeshRenderer.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"
#include "platform/render/AssetFolder.hpp"
#include "platform/render/internal/GltfModel.hpp"
#include "support/TempDir.hpp"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace hb {
namespace {

// Searches the whole history, so an error left by earlier work counts too unless the caller
// cleared it first.
bool errorLogged() {
    for (const LogEntry& entry : Log::history()) {
        if (entry.level == LogLevel::Error) {
            return true;
        }
    }
    return false;
}

TEST(MeshRenderer, RenderersOfOneShapeShareOneMeshScaledToTheirSize) {
    World world;
    MeshRenderer& a = GameObject::create("Tree A").addComponent<MeshRenderer>();
    MeshRenderer& b = GameObject::create("Tree B").addComponent<MeshRenderer>();
    a.shape = b.shape = MeshShape::Cone;
    a.size = {3.0f, 6.0f, 3.0f};
    b.size = {2.0f, 7.0f, 5.0f};
    ASSERT_TRUE(a.mesh());
    // The sizes differ yet the mesh is the same one, so size must reach the drawing through
    // meshScale() alone.
    EXPECT_EQ(a.mesh(), b.mesh());
    EXPECT_EQ(a.meshScale(), Vec3(3.0f, 6.0f, 3.0f));
    EXPECT_EQ(b.meshScale(), Vec3(2.0f, 7.0f, 2.0f)) << "a cone is round: its depth is its width";

    // One size, {2, 3, 4}, gives each shape a different scale: the box uses all three, the plane
    // ignores height and keeps 1, the sphere uses its width throughout, and the cylinder uses its
    // width for depth.
    const std::vector<std::pair<MeshShape, Vec3>> scales = {{MeshShape::Box, {2, 3, 4}},
                                                            {MeshShape::Plane, {2, 1, 4}},
                                                            {MeshShape::Sphere, {2, 2, 2}},
                                                            {MeshShape::Cylinder, {2, 3, 2}}};
    for (const auto& [shape, scale] : scales) {
        a.shape = shape;
        a.size = {2.0f, 3.0f, 4.0f};
        ASSERT_TRUE(a.mesh()) << enumName(shape);
        EXPECT_EQ(a.meshScale(), scale) << enumName(shape);
    }
    a.shape = MeshShape::None;
    EXPECT_FALSE(a.mesh());
}

TEST(MeshRenderer, ABadSizeDrawsNothingAndSaysSo) {
    World world;
    Log::clearHistory();
    MeshRenderer& renderer = GameObject::create("Flat").addComponent<MeshRenderer>();
    renderer.shape = MeshShape::Sphere;
    renderer.size = {-1.0f, 1.0f, 1.0f};
    // The mesh is requested before the log is read, since the error has to be there once this call
    // returns.
    EXPECT_FALSE(renderer.mesh());
    EXPECT_TRUE(errorLogged());
}

// One triangle at z = 2 in glTF's axes, with normals and texture coordinates, in a .gltf file with
// its buffer beside it.
class GltfFile : public testing::Test {
protected:
    void SetUp() override {
        Log::clearHistory();
        // The 24 floats take 96 bytes: positions start at byte 0, normals at 9 * 4 = 36 and
        // texture coordinates at 72. The accessors in the JSON below repeat these offsets, so the
        // two must change together.
        const std::vector<float> floats = {0, 0, 0, 1, 0, 0, 0, 1, 0, // positions
                                           0, 0, 1, 0, 0, 1, 0, 0, 1, // normals
                                           0, 0, 1, 0, 0, 1};         // texture coordinates
        // Four indices of two bytes bring the buffer to 96 + 8 = 104 bytes. The index view covers
        // only 6 of the last 8, so the padding is never read as an index.
        const std::vector<std::uint16_t> indices = {0, 1, 2, 0};      // padded to four bytes
        std::ofstream buffer(folder.path() / "tri.bin", std::ios::binary);
        buffer.write(reinterpret_cast<const char*>(floats.data()),
                     static_cast<std::streamsize>(floats.size() * 4));
        buffer.write(reinterpret_cast<const char*>(indices.data()),
                     static_cast<std::streamsize>(indices.size() * 2));
        // Closing flushes the data, so that the file is complete before a test loads it. The
        // temporary stream below does the same at the end of its statement.
        buffer.close();
        std::ofstream(folder.path() / "tri.gltf") << R"({
  "asset": {"version": "2.0"},
  "scene": 0,
  "scenes": [{"nodes": [0]}],
  "nodes": [{"mesh": 0, "translation": [0, 0, 2]}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1, "TEXCOORD_0": 2}, "indices": 3}]}],
  "buffers": [{"uri": "tri.bin", "byteLength": 104}],
  "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 96}, {"buffer": 0, "byteOffset": 96, "byteLength": 6}],
  "accessors": [
    {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
    {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC3"},
    {"bufferView": 0, "byteOffset": 72, "componentType": 5126, "count": 3, "type": "VEC2"},
    {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"}
  ]
})";
    }

    TempDir folder;
};

TEST_F(GltfFile, LoadsInOurAxesFacingOut) {
    const std::optional<MeshData> mesh = GltfModel::load((folder.path() / "tri.gltf").string());
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->vertices.size(), 3u);
    ASSERT_EQ(mesh->indices.size(), 3u);
    // The file has (1, 0, 0) and the node moves it to (1, 0, 2), so this fails if either the
    // node's translation or the mirroring is left out.
    EXPECT_EQ(mesh->vertices[1].position, glm::vec3(1, 0, -2)) << "z mirrored";
    // A normal is a direction: it is mirrored from (0, 0, 1) but not moved by the translation.
    EXPECT_EQ(mesh->vertices[0].normal, glm::vec3(0, 0, -1));
    EXPECT_EQ(mesh->vertices[0].uv, glm::vec2(0, 1)) << "v counted from the bottom";
    // Mirroring one axis reverses the winding. In the file's order 0, 1, 2 the mirrored points
    // give a cross product of (0, 0, 1), against the normal (0, 0, -1), so the loader has to
    // reverse the index order too.
    const glm::vec3 a = mesh->vertices[mesh->indices[0]].position;
    const glm::vec3 b = mesh->vertices[mesh->indices[1]].position;
    const glm::vec3 c = mesh->vertices[mesh->indices[2]].position;
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), mesh->vertices[0].normal), 0.0f)
        << "wound to face along its normal";
    EXPECT_FALSE(errorLogged());
}

TEST_F(GltfFile, RenderersShareAModelByItsName) {
    World world;
    // The model path below is relative, so it is looked up in this folder.
    AssetFolder::set(folder.path());
    MeshRenderer& a = GameObject::create("A").addComponent<MeshRenderer>();
    MeshRenderer& b = GameObject::create("B").addComponent<MeshRenderer>();
    a.shape = b.shape = MeshShape::Model;
    a.model.path = b.model.path = "tri.gltf";
    ASSERT_TRUE(a.mesh());
    EXPECT_EQ(a.mesh(), b.mesh());
    // The folder is a static setting that would otherwise still point at the deleted temporary
    // folder in later tests.
    AssetFolder::set("assets");
}

TEST_F(GltfFile, ABrokenFileIsAnErrorNamingIt) {
    std::ofstream(folder.path() / "broken.gltf") << "{ not json";
    const std::string path = (folder.path() / "broken.gltf").string();
    EXPECT_FALSE(GltfModel::load(path));
    // Calling back() on an empty history would be undefined, hence the fatal check.
    ASSERT_FALSE(Log::history().empty());
    EXPECT_NE(Log::history().back().text.find(path), std::string::npos);
}

} // namespace
} // namespace hb
