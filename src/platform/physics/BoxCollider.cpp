#include "platform/physics/BoxCollider.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(BoxCollider) {}

ColliderShape BoxCollider::shape(Vec3 scale, bool /*onBody*/) const {
    // Half extents, positive even under a mirrored scale: size 2 at scale -3 gives 3. A flat side
    // still gets 1 mm.
    return BoxShape{glm::max(glm::abs(size * scale) * 0.5f, Vec3(1e-3f))};
}

} // namespace hb
