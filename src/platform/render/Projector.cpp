/*
 * Makes the beam's shape, colour and strength known by name, with units and ranges for the numbers
 * where they apply; the aspect ratio and intensity are plain numbers without a unit.
 */
#include "platform/render/Projector.hpp"

#include "platform/render/EnabledComponents.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(Projector) {
    type.field("fieldOfView", &Projector::fieldOfView).range(1, 179).unit("°");
    type.field("aspectRatio", &Projector::aspectRatio).range(0.1f, 10);
    type.field("nearClipPlane", &Projector::nearClipPlane).range(0, 100000).unit("m");
    type.field("farClipPlane", &Projector::farClipPlane).range(0, 100000).unit("m");
    type.field("color", &Projector::color);
    type.field("intensity", &Projector::intensity).range(0, 100);
}

} // namespace hb
