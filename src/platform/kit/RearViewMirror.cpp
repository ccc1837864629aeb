/*
 * Projects a flat glass onto the main camera's screen and uses the resulting rectangle as the
 * viewport of a second camera. Each late update first moves the glass, if a side inset is set, by
 * searching for the widest angle at which its projection still keeps clear of the screen's edge.
 * Then it measures the glass where it now hangs and switches the second camera on or off.
 * `screenRect` serves both the search and the final measurement, so the two agree on what counts
 * as visible.
 */
#include "platform/kit/RearViewMirror.hpp"

#include "platform/core/Math.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/QualitySettings.hpp"
#include "platform/ui/Screen.hpp"

#include <algorithm>
#include <cmath>

namespace hb {

HB_DEFINE_BEHAVIOUR(RearViewMirror) {}

std::optional<Vec4> RearViewMirror::screenRect(const CameraView& eye, float aspect, const Mat4& glass,
                                               Vec2 size) {
    const Mat4 toClip = eye.projection(aspect) * eye.view();
    // Starting from the opposite edges makes an off-screen glass come out empty: with corners at x
    // 1.2 and 1.4, low stays 1 and high is clamped to 1, so no width is left.
    Vec2 low(1.0f);
    Vec2 high(0.0f);
    for (const float x : {-0.5f, 0.5f}) {
        for (const float y : {-0.5f, 0.5f}) {
            const Vec4 clip = toClip * glass * Vec4(x * size.x, y * size.y, 0.0f, 1.0f);
            // A corner at or behind the near plane has no meaningful place on the screen, and
            // dividing by a w of zero or less would flip or blow up the result.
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

namespace {

// Where a glass `distance` from the origin, `pitch` up and `yaw` out to `side` sits, facing the origin.
Mat4 turnedOut(float distance, float pitch, float yaw, float side) {
    // Yaw 0 points along +Z and yaw 90 straight out to the side. The factors form a unit vector,
    // so the glass keeps its distance at any angle.
    const Vec3 at = distance * Vec3(side * std::sin(glm::radians(yaw)) * std::cos(glm::radians(pitch)),
                                    std::sin(glm::radians(pitch)),
                                    std::cos(glm::radians(yaw)) * std::cos(glm::radians(pitch)));
    return glm::translate(Mat4(1.0f), at) * glm::mat4_cast(math::euler(-pitch, side * yaw, 0.0f));
}

} // namespace

void RearViewMirror::placeBeside(const CameraView& eye, float aspect) {
    const Vec3 at = transform().localPosition();
    const float distance = glm::length(at);
    if (distance <= 0.0f) {
        return;
    }
    // Side and pitch are read once, because the placement below overwrites the position they come
    // from. With a pitch of 10 and a portrait drop of 5, reading again each frame would give 5,
    // then 0, and so on downward.
    if (side_ == 0.0f) { // from where the data put it, as a glass turned far in may cross the middle
        side_ = at.x < 0.0f ? -1.0f : 1.0f;
        pitch_ = glm::degrees(std::asin(at.y / distance));
    }
    const float side = side_;
    const bool portrait = aspect < 1.0f;
    const float pitch = *pitch_ - (portrait ? portraitDrop : 0.0f);
    const Transform* parent = transform().parent();
    const Mat4 base = parent != nullptr ? parent->renderMatrix() : Mat4(1.0f);
    // The inset is a share of the screen's height but is compared with fractions of its width: 0.1
    // at an aspect of 2 becomes 0.05.
    const float inset = (portrait ? portraitSideInset : sideInset) / aspect;
    const auto clear = [&](float yaw) {
        const std::optional<Vec4> rect =
            screenRect(eye, aspect, base * turnedOut(distance, pitch, yaw, side), glassSize);
        return rect && (side < 0.0f ? rect->x >= inset : rect->x + rect->z <= 1.0f - inset);
    };
    constexpr float outOfView = 89.0f;
    float inside = 0.0f;
    float outside = outOfView;
    if (clear(inside)) {
        // Bisection: `inside` is a yaw known to be clear, and the limit is taken to lie between it
        // and `outside`. Fourteen halvings narrow 89 degrees to under 0.01. This relies on the
        // glass staying out of bounds once it has been turned too far.
        for (int step = 0; step < 14; ++step) {
            const float yaw = (inside + outside) * 0.5f;
            (clear(yaw) ? inside : outside) = yaw;
        }
    } else {
        // Not even straight ahead fits, so the glass is swung away to the side.
        inside = outOfView;
    }
    const Mat4 placed = turnedOut(distance, pitch, inside, side);
    transform().setLocalPosition(Vec3(placed[3]));
    transform().setLocalRotation(math::euler(-pitch, side * inside, 0.0f));
}

void RearViewMirror::lateUpdate() {
    Camera* view = rearView.get();
    const Camera* main = Camera::main();
    const float aspect = ui::Screen::width() / ui::Screen::height();
    // Done before the quality check, so the plain glass is placed as well when there is no live
    // view.
    if (main != nullptr && main != view && sideInset > 0.0f) {
        placeBeside(main->view(), aspect);
    }
    if (view == nullptr || main == nullptr || main == view ||
        QualitySettings::qualityLevel() < minimumQuality) {
        show(false);
        return;
    }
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
