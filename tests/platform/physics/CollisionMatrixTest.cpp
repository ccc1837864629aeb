/*
 * Checks the layer matrix twice: first as plain data, then through its effect on simulated boxes.
 * The same layer table serves both, and the physics world must receive it before the boxes are
 * made. In the simulated tests a ContactLog on the lower or enclosing box tells whether a pair
 * met, while the falling box's height tells whether it was held up.
 */
#include "PhysicsScene.hpp"

namespace hb::test {
namespace {

using Strings = std::vector<std::string>;

// Layers 8 "Truck", 9 "Item", 10 "Fallen"; fallen items touch nothing but the ground (layer 0).
CollisionLayers gameLayers() {
    CollisionLayers layers;
    layers.setName(8, "Truck");
    layers.setName(9, "Item");
    layers.setName(10, "Fallen");
    // Starting at 1 leaves the pair with layer 0 on; the loop also passes 10 itself, so fallen
    // items ignore one another.
    for (int other = 1; other < CollisionLayers::count; ++other) {
        layers.setCollides(10, other, false);
    }
    return layers;
}

TEST(CollisionLayers, NamesMasksAndTheMatrixAreSymmetric) {
    CollisionLayers layers = gameLayers();
    EXPECT_EQ(layers.name(0), "Default");
    EXPECT_EQ(layers.layer("Item"), 9);
    // An unknown name gives -1, and collides accepts -1 below and answers false.
    EXPECT_EQ(layers.layer("Nothing"), -1);
    EXPECT_EQ(layers.mask({"Default", "Truck"}), (1u << 0) | (1u << 8));
    EXPECT_TRUE(layers.collides(10, 0));
    EXPECT_FALSE(layers.collides(10, 9));
    EXPECT_FALSE(layers.collides(9, 10));
    EXPECT_FALSE(layers.collides(10, 10));
    EXPECT_FALSE(layers.collides(-1, 0));
    EXPECT_FALSE(layers.collides(0, 32));
}

class Matrix : public PhysicsScene {};

TEST_F(Matrix, LayersCollideAndTriggerAsTheMatrixSays) {
    physics.setLayers(gameLayers());
    struct Case {
        int falling;
        int below;
        bool touches;
    };
    const std::vector<Case> cases = {
        {0, 0, true},   {9, 0, true},   {10, 0, true},   {9, 8, true},
        {10, 8, false}, {10, 9, false}, {10, 10, false},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        for (bool trigger : {false, true}) {
            // Each run gets its own place 10 m further on, clear of the 4 m wide box before it.
            x += 10.0f;
            GameObject& below = box("Below", {x, 0, 0}, {4, 1, 4}, 0.0f, trigger);
            below.setLayer(c.below);
            auto& log = below.addComponent<ContactLog>();
            GameObject& falling = box("Falling", {x, 1.5f, 0}, {1, 1, 1}, 1.0f);
            falling.setLayer(c.falling);
            steps(60);
            std::string what = std::to_string(c.falling) + " onto " + std::to_string(c.below) +
                               (trigger ? " (trigger)" : "");
            // The lower box's top is at 0.5, so a 1 m box resting on it has its centre at 1.0. One
            // that is let through has 60 steps to fall far below 0.9.
            bool restsOnTop = falling.transform().position().y > 0.9f;
            EXPECT_EQ(restsOnTop, c.touches && !trigger) << what;
            bool heard = !log.entries.empty();
            EXPECT_EQ(heard, c.touches) << what;
            if (c.touches) {
                // Looks at the first entry, since a box falling through a trigger can add an exit
                // after its enter.
                EXPECT_EQ(log.entries.front(), trigger ? "enter:Falling" : "collision:Falling") << what;
            }
            destroyImmediate(below);
            destroyImmediate(falling);
        }
    }
}

TEST_F(Matrix, ChangingAnObjectsLayerTakesEffectAtTheNextStep) {
    physics.setLayers(gameLayers());
    GameObject& volume = box("Volume", {0, 0, 0}, {2, 2, 2}, 0.0f, true);
    volume.setLayer(8);
    auto& log = volume.addComponent<ContactLog>();
    GameObject& item = box("Item", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, 1.0f);
    item.setLayer(9);
    item.getComponent<Rigidbody>()->useGravity = false;
    steps(2);
    // The item stays where it is, so the exit comes from the layer change alone: 8 and 9 collide,
    // 8 and 10 do not.
    item.setLayer(10);
    steps(2);
    EXPECT_EQ(log.entries, (Strings{"enter:Item", "exit:Item"}));
}

} // namespace
} // namespace hb::test
