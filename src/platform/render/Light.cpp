/*
 * Ties field names to the members of Light, with limits and units for the numbers; spotAngle
 * starts at 1 degree, innerSpotAngle at 0.
 */
#include "platform/render/Light.hpp"

#include "platform/render/EnabledComponents.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(Light) {
    type.field("lightType", &Light::lightType);
    type.field("color", &Light::color);
    type.field("intensity", &Light::intensity).range(0, 100);
    type.field("range", &Light::range).range(0, 100000).unit("m");
    type.field("spotAngle", &Light::spotAngle).range(1, 179).unit("°");
    type.field("innerSpotAngle", &Light::innerSpotAngle).range(0, 179).unit("°");
}

} // namespace hb
