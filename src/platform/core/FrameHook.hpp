#pragma once

namespace hb {

// The hooks the world calls on every running behaviour each frame or physics step. A behaviour is
// visited for one only if its type overrides it; these are the bits of TypeInfo::frameHooks.
namespace FrameHook {
enum : unsigned {
    FixedUpdate = 1u << 0,
    Update = 1u << 1,
    LateUpdate = 1u << 2,
    OnGui = 1u << 3,
    All = FixedUpdate | Update | LateUpdate | OnGui,
};
} // namespace FrameHook

} // namespace hb
