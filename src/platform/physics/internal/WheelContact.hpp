#pragma once

#include <btBulletDynamicsCommon.h>

namespace hb {

// A tyre's grip in the solver, between the vehicle and the ground's body (or the fixed world): along
// the rolling direction it holds the contact still within [forwardLow, forwardHigh] (drive and brake
// limited by the tyre's grip), sideways within ±sideLimit. Limits are impulses for the step.
class WheelContact : public btTypedConstraint {
public:
    struct Rows {
        btVector3 point;
        btVector3 forward;
        btVector3 side;
        btScalar forwardLow;
        btScalar forwardHigh;
        btScalar sideLimit;
    };

    WheelContact(btRigidBody& vehicle, btRigidBody& ground);

    void set(const Rows& rows);
    void off() { active_ = false; }
    // The force the rows put on the vehicle in the last step (world space, N).
    btVector3 force() const { return feedback_.m_appliedForceBodyA; }
    void clearFeedback();

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    Rows rows_{};
    btJointFeedback feedback_{};
    bool active_ = false;
};

} // namespace hb
