#pragma once

#include "platform/physics/Joint.hpp"

#include <btBulletDynamicsCommon.h>

namespace hb {

// The two bodies of a joint and the joint's frame in each body's simulation frame: origin at the
// anchor, local Z along the joint's axis.
struct Joint::Frames {
    btRigidBody* a;
    btRigidBody* b;
    btTransform inA;
    btTransform inB;
};

} // namespace hb
