#pragma once

#include "platform/physics/Joint.hpp"

namespace hb {

// Holds the two bodies in the pose they had when it was made.
class FixedJoint : public Joint {
    HB_BEHAVIOUR(FixedJoint, Joint)

protected:
    JointKind kind() const override;
};

} // namespace hb
