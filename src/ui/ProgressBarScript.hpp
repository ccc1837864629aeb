#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"

#include <string>
#include <vector>

namespace hb {

// A percentage shown as a bar scaled along one axis, or as a row of icons switched on one by one;
// optionally an endless fill animation.
class ProgressBarScript : public Behaviour {
    HB_BEHAVIOUR(ProgressBarScript, Behaviour)

public:
    enum class ProgressType { LineVertical = 0, LineHorizontal = 1, Items = 2 };
    HB_MEMBER_ENUM_NAMES(ProgressType, LineVertical, LineHorizontal, Items)

    // Clamped to 0..100.
    void setProgressStatus(float percent);
    void setProgressStatus(float currentValue, float maxValue);
    // The three displays, unclamped. A line keeps its lower (left) end in place.
    void setHorizontalLineProgress(float percent);
    void setVerticalLineProgress(float percent);
    void setItemProgressStatus(float percent);
    // 5 % more each step, back to 0 after 100.
    void fillAnimate();

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    HB_FIELD(ProgressType, progressType, ProgressType::LineHorizontal);
    HB_FIELD(std::string, ProgressIconName, "ProgressIcon");
    HB_FIELD(bool, autoAnimation, false);
    HB_FIELD(float, autoAnimationSpeed, 0.3f, Range{0.01, 60}, Unit{"s"}); // between animation steps
    HB_FIELD(bool, reverseProgress, false);                                // icons count from the other end

private:
    void collectIcons(GameObject& object);
    void setLineProgress(int axis, float percent);

    std::vector<Handle<GameObject>> children;
    float maxScale = 1;
    float startPosition = 0;
    float currentFillPercent = 0;
};

} // namespace hb
