/*
 * Checks how StaticBatch::combine turns the boxes under one root into merged meshes. The test
 * builds five pieces with piece(), combines them, and finds the results with mergedUnder() among
 * the root's children. It then follows the pieces into the merged vertices, looking at position,
 * colour and the way the triangles face.
 */
#include "platform/render/StaticBatch.hpp"

#include "platform/core/World.hpp"
#include "platform/render/MeshRenderer.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace hb {
namespace {

// Adds a box under the root. Position and scale are set after parenting, so they are the final
// local values. Shape and glossiness are the same for all pieces, which leaves colour as the
// material difference until a test changes more.
MeshRenderer& piece(GameObject& root, const char* name, Vec3 position, Vec3 scale, Color colour) {
    GameObject& object = GameObject::create(name);
    object.transform().setParent(&root.transform(), false);
    object.transform().setLocalPosition(position);
    object.transform().setLocalScale(scale);
    MeshRenderer& renderer = object.addComponent<MeshRenderer>();
    renderer.shape = MeshShape::Box;
    renderer.material.color = colour;
    renderer.material.setFloat(Material::kGlossiness, 0.3f);
    return renderer;
}

std::vector<MeshRenderer*> mergedUnder(GameObject& root) {
    std::vector<MeshRenderer*> merged;
    for (Transform* child : root.transform().children()) {
        if (child->gameObject().name() == "Merged") {
            merged.push_back(child->gameObject().getComponent<MeshRenderer>());
        }
    }
    return merged;
}

// A showroom in small: pieces that differ only in colour merge, one of them mirrored; a dark piece
// keeps its colour in the material; a see-through piece stays as it is.
TEST(StaticBatch, PiecesThatDifferOnlyInColourBecomeOneMeshInTheRootsSpace) {
    World world;
    GameObject& root = GameObject::create("Hall");
    root.transform().setPosition({10, 0, 0});
    MeshRenderer& red = piece(root, "Red", {1, 0, 0}, Vec3(2.0f), {1, 0, 0, 1});
    MeshRenderer& blue = piece(root, "Blue", {0, 2, 0}, Vec3(1.0f), {0.5f, 0.5f, 1, 1});
    MeshRenderer& mirrored = piece(root, "Mirrored", {0, 0, 3}, {-1, 1, 1}, Color::white());
    MeshRenderer& dark = piece(root, "Tyre", {0, 0, -3}, Vec3(1.0f), {0.1f, 0.1f, 0.1f, 1});
    MeshRenderer& glass = piece(root, "Glass", {0, 1, 0}, Vec3(1.0f), {1, 1, 1, 0.4f});
    glass.material.blend = Material::Blend::Alpha;
    // Counted from the shape itself, so the checks below do not depend on how a box is built.
    const std::size_t boxVertices = red.mesh()->vertices.size();

    // Two merged meshes: red, blue and mirrored share one, the dark piece gets another, and the
    // glass is not counted.
    EXPECT_EQ(StaticBatch::combine(root), 2);
    for (MeshRenderer* original : {&red, &blue, &mirrored, &dark}) {
        EXPECT_FALSE(original->enabled()) << original->gameObject().name();
    }
    EXPECT_TRUE(glass.enabled());

    const std::vector<MeshRenderer*> merged = mergedUnder(root);
    ASSERT_EQ(merged.size(), 2u);
    // The order of the merged children is not relied on: the mesh whose colours moved into its
    // vertices is the one with a white material.
    MeshRenderer& light = merged[0]->material.color == Color::white() ? *merged[0] : *merged[1];
    MeshRenderer& tyres = &light == merged[0] ? *merged[1] : *merged[0];
    EXPECT_EQ(tyres.material.color, dark.material.color) << "too dark for eight bits of linear light";
    EXPECT_FLOAT_EQ(light.material.getFloat(Material::kGlossiness), 0.3f);

    const MeshData& mesh = *light.mesh();
    ASSERT_EQ(mesh.vertices.size(), 3 * boxVertices);
    const MeshData::Vertex& first = mesh.vertices.front();
    // The root stands at x = 10, which must not show up here: a shape vertex at x = 0.5 becomes
    // 0.5 * 2 + 1 = 2, not 12.
    EXPECT_EQ(first.position, red.mesh()->vertices.front().position * 2.0f + Vec3(1, 0, 0)) << "root space";
    EXPECT_EQ(first.colour, glm::u8vec4(255, 0, 0, 255));
    // Pieces are appended in child order, so this index is blue's first vertex. Its 0.5 is squared
    // to 0.25, and 0.25 * 255 = 63.75 rounds to 64. The dark piece's 0.1 would come to just 2.55
    // that way.
    EXPECT_EQ(mesh.vertices[boxVertices].colour, glm::u8vec4(64, 64, 255, 255)) << "linear light";
    // Mirroring reverses the winding: corners (0,0,0), (0,1,0), (1,0,0) give a cross product along
    // -z, but with x negated it points along +z while the normal stays. The merge has to swap the
    // index order of such a piece for this to hold.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[i]].position;
        const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), mesh.vertices[mesh.indices[i]].normal), 0.0f)
            << "triangle " << i / 3 << " faces inward";
    }
}

} // namespace
} // namespace hb
