#include "streaming/PlatformHider.hpp"

#include "platform/core/GameObject.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(PlatformHider) {}

bool PlatformHider::shownHere() const {
#if defined(__APPLE__)
    return showInIOS;
#elif defined(_WIN32)
    return showInWP8;
#elif defined(__EMSCRIPTEN__)
    return showInWebGL;
#else
    // The scenes are made for the phone build; the desktop (Linux) build shows what the phone shows, so
    // the same scene data looks the same on both.
    return showInAndroid;
#endif
}

void PlatformHider::awake() {
    if (!shownHere()) {
        gameObject().setActive(false);
    }
}

} // namespace hb
