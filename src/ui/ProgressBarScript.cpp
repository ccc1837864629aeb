/*
 * Draws a percentage either by scaling and shifting this object's own transform or by toggling
 * icon objects found in its hierarchy. awake() has to run before progress is set, because it
 * records the full-size scale and position, or collects the icons, that later calls work from.
 * setProgressStatus clamps the value and picks the display by type; the automatic animation feeds
 * it through fillAnimate on a repeating timer that runs from onEnable to onDisable.
 */
#include "ui/ProgressBarScript.hpp"

#include "platform/core/Math.hpp"
#include "platform/core/Transform.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(ProgressBarScript) {
    type.method("fillAnimate", &ProgressBarScript::fillAnimate);
    // The cast picks the one-argument overload.
    type.method("setProgressStatus",
                static_cast<void (ProgressBarScript::*)(float)>(&ProgressBarScript::setProgressStatus));
}

namespace {

constexpr int xAxis = 0;
constexpr int yAxis = 1;

} // namespace

void ProgressBarScript::awake() {
    if (progressType == ProgressType::Items) {
        collectIcons(gameObject());
        return;
    }
    const int axis = progressType == ProgressType::LineHorizontal ? xAxis : yAxis;
    maxScale = transform().localScale()[axis];
    startPosition = transform().localPosition()[axis];
}

// Walks depth first, a parent before its children and this object included, so the icons are
// stored in hierarchy order, which is the order they light up in.
void ProgressBarScript::collectIcons(GameObject& object) {
    if (object.name() == ProgressIconName) {
        children.emplace_back(&object);
    }
    for (Transform* child : object.transform().children()) {
        collectIcons(child->gameObject());
    }
}

void ProgressBarScript::onEnable() {
    if (!autoAnimation) {
        return;
    }
    setProgressStatus(0);
    fillAnimate();
    invokeRepeating("fillAnimate", autoAnimationSpeed, autoAnimationSpeed);
}

void ProgressBarScript::onDisable() {
    cancelInvoke("fillAnimate");
}

void ProgressBarScript::setProgressStatus(float percent) {
    percent = math::clamp(percent, 0.0f, 100.0f);
    switch (progressType) {
    case ProgressType::LineHorizontal:
        setHorizontalLineProgress(percent);
        break;
    case ProgressType::LineVertical:
        setVerticalLineProgress(percent);
        break;
    case ProgressType::Items:
        setItemProgressStatus(percent);
        break;
    }
}

void ProgressBarScript::setProgressStatus(float currentValue, float maxValue) {
    // maxValue must not be zero, as it is the divisor; 3 of 4 gives 75.
    setProgressStatus(currentValue * 100.0f / maxValue);
}

void ProgressBarScript::setHorizontalLineProgress(float percent) {
    setLineProgress(xAxis, percent);
}

void ProgressBarScript::setVerticalLineProgress(float percent) {
    setLineProgress(yAxis, percent);
}

void ProgressBarScript::setLineProgress(int axis, float percent) {
    Vec3 position = transform().localPosition();
    Vec3 scale = transform().localScale();
    // Shifting by half the lost length holds the lower end still. For a shape one unit long
    // centred on its origin, with full scale 2 at position 0, 50 percent gives scale 1 and
    // position -0.5, so that end stays at -1.
    position[axis] = startPosition + (percent - 100.0f) / 100.0f * maxScale * 0.5f;
    scale[axis] = percent / 100.0f * maxScale;
    transform().setLocalPosition(position);
    transform().setLocalScale(scale);
}

void ProgressBarScript::setItemProgressStatus(float percent) {
    // A partly reached icon already counts as lit: 10 percent of 4 icons is 0.4, which is above
    // index 0, while 0 percent lights none.
    const float shown = static_cast<float>(children.size()) * percent / 100.0f;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!children[i]) {
            continue;
        }
        const float index = static_cast<float>(i);
        children[i]->setActive(reverseProgress ? shown < index : shown > index);
    }
}

void ProgressBarScript::fillAnimate() {
    currentFillPercent = currentFillPercent < 100.0f ? currentFillPercent + 5.0f : 0.0f;
    setProgressStatus(currentFillPercent);
}

} // namespace hb
