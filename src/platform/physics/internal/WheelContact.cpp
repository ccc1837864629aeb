/*
 * Feeds a tyre's grip to Bullet's solver as two rows, one along the rolling direction and one
 * sideways. set() supplies the rows for a step, the solver asks for them through getInfo1 and then
 * getInfo2, and force() reads back the result.
 */
#include "platform/physics/internal/WheelContact.hpp"

namespace hb {

WheelContact::WheelContact(btRigidBody& vehicle, btRigidBody& ground)
    : btTypedConstraint(CONTACT_CONSTRAINT_TYPE, vehicle, ground) {
    // btVector3 starts out unset, so this makes force() zero before the first step.
    clearFeedback();
    // Bullet keeps this pointer, so the object must stay at its address.
    setJointFeedback(&feedback_);
    enableFeedback(true);
}

void WheelContact::set(const Rows& rows) {
    rows_ = rows;
    active_ = true;
}

void WheelContact::clearFeedback() {
    feedback_.m_appliedForceBodyA.setZero();
    feedback_.m_appliedForceBodyB.setZero();
    feedback_.m_appliedTorqueBodyA.setZero();
    feedback_.m_appliedTorqueBodyB.setZero();
}

// With no rows the solver leaves the pair alone.
void WheelContact::getInfo1(btConstraintInfo1* info) {
    info->m_numConstraintRows = active_ ? 2 : 0;
    info->nub = active_ ? 4 : 6;
}

void WheelContact::getInfo2(btConstraintInfo2* info) {
    const btVector3 armA = rows_.point - m_rbA.getCenterOfMassPosition();
    const btVector3 armB = rows_.point - m_rbB.getCenterOfMassPosition();
    auto row = [&](int index, const btVector3& direction, btScalar low, btScalar high) {
        const int at = index * info->rowskip;
        const btVector3 turnA = armA.cross(direction);
        const btVector3 turnB = armB.cross(direction);
        for (int k = 0; k < 3; ++k) {
            info->m_J1linearAxis[at + k] = direction[k];
            info->m_J1angularAxis[at + k] = turnA[k];
            // Opposite signs for the ground make the row measure relative speed at the contact
            // point.
            info->m_J2linearAxis[at + k] = -direction[k];
            info->m_J2angularAxis[at + k] = -turnB[k];
        }
        // No error to correct: the row aims at zero slip.
        info->m_constraintError[at] = 0;
        info->cfm[at] = 0;
        info->m_lowerLimit[at] = low;
        info->m_upperLimit[at] = high;
    };
    row(0, rows_.forward, rows_.forwardLow, rows_.forwardHigh);
    row(1, rows_.side, -rows_.sideLimit, rows_.sideLimit);
}

} // namespace hb
