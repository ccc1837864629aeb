/*
 * Converts positions between window units or 0..1, with y downwards, and pixels with y upwards.
 * Both directions pass through the normalised form, so the flip of y is done there and not in the
 * window functions.
 */
#include "platform/input/ScreenMapping.hpp"

namespace hb {
namespace {

// A minimised window may report a size of zero.
Vec2 safeDivide(Vec2 a, Vec2 b) {
    return {b.x > 0.0f ? a.x / b.x : 0.0f, b.y > 0.0f ? a.y / b.y : 0.0f};
}

} // namespace

void ScreenMapping::setSize(Vec2 windowSize, Vec2 pixelSize) {
    windowSize_ = windowSize;
    pixelSize_ = pixelSize;
}

void ScreenMapping::resizeWindow(Vec2 windowSize) {
    // The density has to be taken before windowSize_ is overwritten. A 1280x720 window of
    // 2560x1440 pixels has density 2, so resizing it to 800x600 gives 1600x1200 pixels.
    const Vec2 density = safeDivide(pixelSize_, windowSize_);
    windowSize_ = windowSize;
    pixelSize_ = windowSize * density;
}

Vec2 ScreenMapping::fromNormalised(Vec2 normalised) const {
    return {normalised.x * pixelSize_.x, (1.0f - normalised.y) * pixelSize_.y};
}

Vec2 ScreenMapping::fromWindow(Vec2 windowPosition) const {
    return fromNormalised(safeDivide(windowPosition, windowSize_));
}

Vec2 ScreenMapping::toNormalised(Vec2 pixel) const {
    const Vec2 fromTop = safeDivide(pixel, pixelSize_);
    return {fromTop.x, 1.0f - fromTop.y};
}

Vec2 ScreenMapping::toWindow(Vec2 pixel) const {
    return toNormalised(pixel) * windowSize_;
}

} // namespace hb
