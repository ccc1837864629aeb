#pragma once

namespace hb {

class Transform;
class WheelCollider;

// Puts a visible wheel mesh where its physics wheel is, spinning and steered. Either may be missing.
void alignWheelMesh(const WheelCollider* wheel, Transform* mesh);

} // namespace hb
