/*
 * Exercises fixed and hinge joints under load, between two bodies, and after the connected body is
 * destroyed. Bodies come from the shared fixture; the joint's fields are set before the first
 * step, and the results are read from positions, the ContactLog and the joint's own force. A joint
 * that breaks is destroyed, so a Handle is used to ask whether it still exists.
 */
#include "PhysicsScene.hpp"
#include "platform/physics/FixedJoint.hpp"
#include "platform/physics/HingeJoint.hpp"

namespace hb::test {
namespace {

class Joints : public PhysicsScene {};

// A 10 kg body hangs from the world: the joint carries its weight, 98.1 N.
TEST_F(Joints, AJointBreaksAtItsForceAndNotBelow) {
    struct Case {
        float breakForce;
        bool breaks;
    };
    // The 98.1 N weight lies between 95 and 102, which pins the breaking point closely from both
    // sides.
    const std::vector<Case> cases = {{50.0f, true}, {95.0f, true}, {102.0f, false}, {1000.0f, false}};
    float x = 0.0f;
    for (const Case& c : cases) {
        GameObject& weight = box("Weight", {x += 5.0f, 10, 0}, {1, 1, 1}, 10.0f);
        auto& joint = weight.addComponent<FixedJoint>();
        // No connectedBody is set, which ties the joint to the world; the anchor is the middle of
        // the box's top face.
        joint.anchor = {0, 0.5f, 0};
        joint.breakForce = c.breakForce;
        auto& log = weight.addComponent<ContactLog>();
        // The plain reference dangles once the joint breaks, so it is used again just in the
        // branch where the joint holds.
        Handle<Joint> handle(joint);
        steps(50);
        std::string what = "break force " + std::to_string(c.breakForce);
        EXPECT_EQ(!log.jointBreaks.empty(), c.breaks) << what;
        EXPECT_EQ(!handle, c.breaks) << what << ": a broken joint is gone";
        if (c.breaks) {
            ASSERT_EQ(log.jointBreaks.size(), 1u) << what;
            EXPECT_NEAR(log.jointBreaks.front(), 98.1f, 2.0f) << what;
            EXPECT_LT(weight.transform().position().y, 9.0f) << what << ": it falls once free";
        } else {
            EXPECT_NEAR(weight.transform().position().y, 10.0f, 0.01f) << what;
            EXPECT_NEAR(glm::length(joint.currentForce()), 98.1f, 1.0f) << what;
        }
    }
}

TEST_F(Joints, AHingeBetweenTwoBodiesHoldsThemTogetherAndLetsThemTurn) {
    GameObject& truck = box("Truck", {0, 10, 0}, {2, 1, 4}, 1000.0f);
    truck.getComponent<Rigidbody>()->isKinematic = true;
    GameObject& trailer = box("Trailer", {0, 10, -4.5f}, {2, 1, 4}, 500.0f);
    auto& hitch = trailer.addComponent<HingeJoint>();
    hitch.connectedBody = truck.getComponent<Rigidbody>();
    // In world space this is z = -4.5 + 2.25 = -2.25, midway between the truck's rear face at -2
    // and the trailer's front face at -2.5.
    hitch.anchor = {0, 0, 2.25f};
    hitch.axis = {1, 0, 0}; // the trailer swings down about the hitch's side axis
    float lowest = 10.0f;
    float worstGap = 0.0f;
    // The gap is measured after each step, so a brief separation during the swing counts even if
    // the joint pulls together again later.
    for (int i = 0; i < 100; ++i) {
        steps(1);
        lowest = std::min(lowest, trailer.transform().position().y);
        Vec3 hitchPoint = trailer.transform().transformPoint(hitch.anchor);
        worstGap = std::max(worstGap, glm::distance(hitchPoint, Vec3(0, 10, -2.25f)));
    }
    EXPECT_LT(worstGap, 0.05f) << "the hitch holds";
    EXPECT_LT(lowest, 8.5f) << "the trailer swings down about the hitch";
}

TEST_F(Joints, DestroyingTheConnectedBodyLeavesTheJointInert) {
    GameObject& anchor = box("Anchor", {0, 10, 0}, {1, 1, 1}, 1.0f);
    anchor.getComponent<Rigidbody>()->isKinematic = true;
    GameObject& weight = box("Weight", {0, 9, 0}, {1, 1, 1}, 1.0f);
    auto& joint = weight.addComponent<FixedJoint>();
    joint.connectedBody = anchor.getComponent<Rigidbody>();
    steps(5);
    destroyImmediate(anchor);
    steps(30);
    // Thirty steps are 0.6 s, in which a free body falls about 1.8 m from y = 9; a joint still
    // holding would keep it above 8.
    EXPECT_LT(weight.transform().position().y, 8.0f);
}

} // namespace
} // namespace hb::test
