#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Color.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/MeshData.hpp"

namespace hb {

class MeshRenderer;

// A soft beam of light hanging down from a lamp: see-through blades crossed on the beam's axis, drawn
// by the object's own mesh renderer (additive, its texture fading the blades to their edges and the
// ground). The beam fades out as its target (the main camera unless a scene says otherwise) comes
// near, so that the view never cuts through the blades, and shows only in the dark.
class LightShaft : public Behaviour {
    HB_BEHAVIOUR(LightShaft, Behaviour)

public:
    HB_FIELD(Handle<Transform>, target, {});
    HB_FIELD(float, length, 5.5f, Range{0.1, 100}, Unit{"m"}); // down from the object
    HB_FIELD(float, topRadius, 0.3f, Range{0, 50}, Unit{"m"});
    HB_FIELD(float, bottomRadius, 2.0f, Range{0, 50}, Unit{"m"});
    HB_FIELD(float, opacity, 0.5f, Range{0, 1}); // at full strength
    // Nearer to the beam than hiddenWithin the target sees nothing of it, from fullFrom on all of it.
    HB_FIELD(float, hiddenWithin, 3.0f, Range{0, 1000}, Unit{"m"});
    HB_FIELD(float, fullFrom, 10.0f, Range{0, 1000}, Unit{"m"});

    static constexpr int blades = 3;

    void awake() override;
    void start() override;
    void update() override;

    // How much of the beam shows, 0..1, at a distance from it.
    float fadeAt(float distance) const;
    // How dark a scene with this ambient light is for the beam: 1 by night, 0 by day.
    static float darkness(Color ambient);
    // The target's distance to the beam's axis, from the object down `length` metres.
    float distanceTo(Vec3 point) const;
    // The blades, in the object's space: each a quad through the axis, front and back.
    static MeshData bladeMesh(float length, float topRadius, float bottomRadius);

private:
    Handle<MeshRenderer> renderer_;
};

// Transform of the scene object named "Main Camera"; none without one.
Transform* mainCameraTransform();

} // namespace hb
