#include "platform/kit/RearViewMirror.hpp"

#include "platform/core/Transform.hpp"
#include "platform/render/QualitySettings.hpp"
#include "platform/ui/Screen.hpp"

#include <algorithm>

namespace hb {

HB_DEFINE_BEHAVIOUR(RearViewMirror) {}

std::optional<Vec4> RearViewMirror::screenRect(const CameraView& eye, float aspect, const Mat4& glass,
                                               Vec2 size) {
    const Mat4 toClip = eye.projection(aspect) * eye.view();
    Vec2 low(1.0f);
    Vec2 high(0.0f);
    for (const float x : {-0.5f, 0.5f}) {
        for (const float y : {-0.5f, 0.5f}) {
            const Vec4 clip = toClip * glass * Vec4(x * size.x, y * size.y, 0.0f, 1.0f);
            if (clip.w <= eye.nearClip) {
                return std::nullopt;
            }
            const Vec2 onScreen = (Vec2(clip) / clip.w + 1.0f) * 0.5f;
            low = glm::min(low, onScreen);
            high = glm::max(high, onScreen);
        }
    }
    low = glm::max(low, Vec2(0.0f));
    high = glm::min(high, Vec2(1.0f));
    if (high.x <= low.x || high.y <= low.y) {
        return std::nullopt;
    }
    return Vec4(low, high - low);
}

void RearViewMirror::lateUpdate() {
    Camera* view = rearView.get();
    const Camera* main = Camera::main();
    if (view == nullptr || main == nullptr || main == view ||
        QualitySettings::qualityLevel() < minimumQuality) {
        show(false);
        return;
    }
    const float aspect = ui::Screen::width() / ui::Screen::height();
    const std::optional<Vec4> rect = screenRect(main->view(), aspect, transform().renderMatrix(), glassSize);
    if (rect) {
        view->rect = *rect;
    }
    show(rect.has_value());
}

void RearViewMirror::onDisable() {
    show(false);
}

void RearViewMirror::show(bool live) {
    if (Camera* view = rearView.get()) {
        view->setEnabled(live);
    }
}

} // namespace hb
