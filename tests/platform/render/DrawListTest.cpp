/*
 * Builds draw lists from small hand-placed scenes and checks how items are grouped into batches
 * and in which order those are drawn. A test passes pointers to its items, the eye, the view
 * direction and an order to build(), which fills the list's batches and appends one instance per
 * item to a vector. A batch holds no instances itself, only a first index and a count into that
 * vector, so the two have to be read together. The eye sits at the origin looking along +Z, so an
 * item's z is its depth.
 */
#include "platform/render/internal/DrawList.hpp"

#include "OffscreenRendering.hpp"

namespace hb {
namespace {

using Lists = OffscreenRendering;

// Items join when mesh and material both match, wherever they stand in the input. A batch is
// placed by its nearest item: ball at 5, red boxes at 10, blue box at 20, although one red box
// lies at 50.
TEST_F(Lists, OpaqueCopiesOfAMeshDrawTogetherAndTheNearestBatchFirst) {
    const Mesh& box = mesh(MeshBuilder::box(glm::vec3(1.0f)));
    const Mesh& ball = mesh(MeshBuilder::sphere(0.5f));
    const Material& red = material({1, 0, 0, 1});
    const Material& blue = material({0, 0, 1, 1});
    // Along +Z from the eye: boxes at 30, 10 and 50 m, a ball at 5 m, a blue box at 20 m.
    const std::vector<DrawItem> items = {{&box, &red, placed({0, 0, 30})},
                                         {&box, &red, placed({0, 0, 10})},
                                         {&ball, &red, placed({0, 0, 5})},
                                         {&box, &blue, placed({0, 0, 20})},
                                         {&box, &red, placed({0, 0, 50})}};
    // The list works on pointers, so the items vector must stay alive and unchanged in size while
    // they are in use.
    std::vector<const DrawItem*> pointers;
    for (const DrawItem& item : items) {
        pointers.push_back(&item);
    }
    std::vector<DrawInstance> instances;
    DrawList list;
    list.build(pointers, {0, 0, 0}, {0, 0, 1}, DrawList::Order::NearFirst, instances);
    ASSERT_EQ(list.batches().size(), 3u);
    EXPECT_EQ(list.batches()[0].mesh, &ball);
    EXPECT_EQ(list.batches()[1].material, &red);
    EXPECT_EQ(list.batches()[1].count, 3);
    EXPECT_EQ(list.batches()[2].material, &blue);
    ASSERT_EQ(instances.size(), 5u);
    const DrawList::Batch& reds = list.batches()[1];
    std::vector<float> depths;
    for (int i = 0; i < reds.count; ++i) {
        // Column 3 of the model matrix is the translation, so its z gives back the depth the item
        // was placed at.
        depths.push_back(instances[reds.first + static_cast<std::size_t>(i)].model[3].z);
    }
    EXPECT_EQ(depths, (std::vector<float>{10, 30, 50})) << "within a batch, nearest first too";
}

// Coplanar surfaces show whichever draws first, so the order may not hang on where meshes lie in memory.
TEST_F(Lists, BatchesAroundTheEyeKeepTheOrderTheyCameIn) {
    // Two meshes of equal shape but separate identity: they cannot share a batch, and their depths
    // tie because both boxes enclose the eye.
    const Mesh& first = mesh(MeshBuilder::box(glm::vec3(10.0f)));
    const Mesh& second = mesh(MeshBuilder::box(glm::vec3(10.0f)));
    const Material& paint = material({1, 1, 1, 1});
    for (const bool higherFirst : {false, true}) {
        // Puts the mesh with the lower address first in one round and the higher in the other. An
        // order that fell back on comparing pointers would pass one round and fail the other.
        const Mesh* lead = (&first < &second) == higherFirst ? &second : &first;
        const Mesh* other = lead == &first ? &second : &first;
        const std::vector<DrawItem> items = {{lead, &paint, placed({0, 0, 1})},
                                             {other, &paint, placed({0, 0, 2})}};
        const std::vector<const DrawItem*> pointers = {&items[0], &items[1]};
        std::vector<DrawInstance> instances;
        DrawList list;
        list.build(pointers, {0, 0, 0}, {0, 0, 1}, DrawList::Order::NearFirst, instances);
        ASSERT_EQ(list.batches().size(), 2u);
        EXPECT_EQ(list.batches()[0].mesh, lead) << "the eye is inside both: the first given draws first";
    }
}

// The shadow map draws depth alone: boxes of every colour and texture cast in one batch, but a box
// that sways in the wind keeps its own, for the pass moves its vertices by the batch's sway.
TEST_F(Lists, CastersJoinWhateverTheirColourButNotTheirSway) {
    const Mesh& box = mesh(MeshBuilder::box(glm::vec3(1.0f)));
    const Mesh& ball = mesh(MeshBuilder::sphere(0.5f));
    const Material& red = material({1, 0, 0, 1});
    Material& bricks = material({1, 1, 1, 1});
    bricks.texturePath = "textures/bricks.png";
    Material& leaves = material({0, 1, 0, 1});
    leaves.setFloat(Material::kWind, 0.2f);
    const std::vector<DrawItem> items = {{&box, &red, placed({0, 0, 30})},
                                         {&box, &leaves, placed({0, 0, 5})},
                                         {&ball, &red, placed({0, 0, 20})},
                                         {&box, &bricks, placed({0, 0, 10})}};
    std::vector<const DrawItem*> pointers;
    for (const DrawItem& item : items) {
        pointers.push_back(&item);
    }
    std::vector<DrawInstance> instances;
    DrawList list;
    // This order ignores colour and texture when joining. The leaves at 5 m come first, then the
    // red and brick boxes, whose nearest is at 10 m, then the ball at 20 m, even though the red
    // box is behind it at 30 m.
    list.build(pointers, {0, 0, 0}, {0, 0, 1}, DrawList::Order::ShapesNearFirst, instances);
    ASSERT_EQ(list.batches().size(), 3u);
    EXPECT_EQ(list.batches()[0].material, &leaves) << "nearest first";
    EXPECT_EQ(list.batches()[1].mesh, &box);
    EXPECT_EQ(list.batches()[1].count, 2) << "red and brick boxes together";
    // A joined batch carries the material of just one of its items. That is enough for the shadow
    // pass because items join only when their sway is equal, here zero.
    EXPECT_EQ(DrawList::swayOf(*list.batches()[1].material), 0.0f);
    EXPECT_EQ(list.batches()[2].mesh, &ball);
}

// Blending depends on order, so equal items may join only when nothing lies between them by depth.
// From the back: glass at 40 and 30 join, smoke at 20 stands alone, and the glass at 10 cannot
// reach past it.
TEST_F(Lists, SeeThroughItemsGoFarthestFirstJoiningOnlyNeighbours) {
    const Mesh& pane = mesh(MeshBuilder::box({2, 2, 0.1f}));
    const Material& glass = material({1, 1, 1, 0.5f});
    const Material& smoke = material({0.2f, 0.2f, 0.2f, 0.5f});
    const std::vector<DrawItem> items = {{&pane, &glass, placed({0, 0, 10})},
                                         {&pane, &smoke, placed({0, 0, 20})},
                                         {&pane, &glass, placed({0, 0, 30})},
                                         {&pane, &glass, placed({0, 0, 40})}};
    std::vector<const DrawItem*> pointers;
    for (const DrawItem& item : items) {
        pointers.push_back(&item);
    }
    std::vector<DrawInstance> instances(3); // another list's, left alone
    DrawList list;
    list.build(pointers, {0, 0, 0}, {0, 0, 1}, DrawList::Order::FarFirst, instances);
    ASSERT_EQ(list.batches().size(), 3u) << "the smoke between the panes keeps them apart";
    EXPECT_EQ(list.batches()[0].count, 2);
    // The index counts the three instances that were there before: build() appends and must not
    // clear, since several lists can share one vector.
    EXPECT_EQ(list.batches()[0].first, 3u);
    EXPECT_EQ(instances[3].model[3].z, 40.0f);
    EXPECT_EQ(list.batches()[1].material, &smoke);
    EXPECT_EQ(list.batches()[2].count, 1);
}

// Light beams add up in any order: copies of one beam between two blended panes draw in one batch,
// however the other items interleave with them by depth; a pane still keeps the beams on its sides apart.
TEST_F(Lists, AdditiveCopiesBetweenBlendedItemsDrawTogether) {
    const Mesh& beam = mesh(MeshBuilder::box({0.5f, 4, 0.5f}));
    const Mesh& halo = mesh(MeshBuilder::sphere(0.5f));
    const Mesh& pane = mesh(MeshBuilder::box({2, 2, 0.1f}));
    Material& light = glowing({1, 0.9f, 0.6f}, 0.6f);
    light.blend = Material::Blend::Additive;
    Material& glass = material({1, 1, 1, 0.5f});
    glass.blend = Material::Blend::Alpha;
    const std::vector<DrawItem> items = {
        {&beam, &light, placed({0, 0, 10})}, {&beam, &light, placed({0, 0, 40})},
        {&pane, &glass, placed({0, 0, 25})}, {&halo, &light, placed({0, 0, 35})},
        {&beam, &light, placed({0, 0, 30})}, {&beam, &light, placed({0, 0, 20})}};
    std::vector<const DrawItem*> pointers;
    for (const DrawItem& item : items) {
        pointers.push_back(&item);
    }
    std::vector<DrawInstance> instances(2); // another list's, left alone
    DrawList list;
    list.build(pointers, {0, 0, 0}, {0, 0, 1}, DrawList::Order::FarFirst, instances);
    struct Expected {
        const Mesh* mesh;
        std::vector<float> depths;
    };
    // By depth the items run beam 40, halo 35, beam 30, pane 25, beam 20, beam 10. The beam at 30
    // may jump the halo because both are additive, but no beam crosses the pane, whose blending
    // depends on what is already behind it.
    const std::vector<Expected> expected = {
        {&beam, {40, 30}}, {&halo, {35}}, {&pane, {25}}, {&beam, {20, 10}}};
    // Stops the test on a wrong count, since the loop below indexes the batches by the expected
    // number.
    ASSERT_EQ(list.batches().size(), expected.size());
    ASSERT_EQ(instances.size(), 8u);
    for (std::size_t b = 0; b < expected.size(); ++b) {
        const DrawList::Batch& batch = list.batches()[b];
        EXPECT_EQ(batch.mesh, expected[b].mesh) << "batch " << b;
        std::vector<float> depths;
        for (int i = 0; i < batch.count; ++i) {
            depths.push_back(instances[batch.first + static_cast<std::size_t>(i)].model[3].z);
        }
        EXPECT_EQ(depths, expected[b].depths) << "batch " << b;
    }
}

} // namespace
} // namespace hb
