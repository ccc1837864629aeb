#pragma once

#include "gamecore/Subscription.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/EnumNames.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"

#include <array>
#include <vector>

namespace hb {

// Visual feedback of the HUD's 3D touch buttons: a short shrink-and-return of a button's size, or a
// red flash or red/gray toggle of its material.
class UIButtonAnimation : public Behaviour {
    HB_BEHAVIOUR(UIButtonAnimation, Behaviour)

public:
    enum class AnimationType { Color = 0, Size = 1 };
    HB_MEMBER_ENUM_NAMES(AnimationType, Color, Size)

    // One animated button, filled in the scene.
    struct UIItem {
        HB_RECORD(UIItem)
        HB_FIELD(AnimationType, type, AnimationType::Color);
        HB_FIELD(Handle<Transform>, transform, {}); // the button whose size animates
        Vec3 scale{1.0f};                           // its rest scale, taken when the animator is enabled
        HB_FIELD(Handle<MeshRenderer>, renderer, {});
        HB_FIELD(bool, animation, true); // Color: flash (true) or toggle (false); both: animate every frame
        float timer = 0;                 // game time when the running flash began; 0 when none runs
        int state = 0;                   // Size: 0 rest, 1 shrinking, 2 growing back; toggle: 1 while on
    };

    // The animator; made on an object of its own when none exists.
    static UIButtonAnimation& instance();

    UIButtonAnimation();

    // Starts the feedback of one button.
    void click(UIItem& item);
    // One step of each feedback.
    void animateSize(UIItem& item);
    void animateColor(UIItem& item);

    void awake() override;
    void onEnable() override;
    void update() override;
    void onDestroy() override;

    HB_FIELD(float, colorChangeInterval, 0.4f, Range{0, 10},
             Unit{"s"});                                        // how long a flashing button stays red
    HB_FIELD(Material, red, {});                                // pressed or switched on
    HB_FIELD(Material, gray, {});                               // at rest
    HB_FIELD(float, scaleChangeSize, 0.8f, Range{0.05, 2});     // size factor a pressed button shrinks to
    HB_FIELD(float, scaleChangeFirstSpeed, 0.3f, Range{0, 1});  // per-frame interpolation while shrinking
    HB_FIELD(float, scaleChangeSecondSpeed, 0.4f, Range{0, 1}); // per-frame interpolation while growing back
    HB_FIELD(UIItem, gasPedalButton, {});
    HB_FIELD(UIItem, reversePedalButton, {});
    HB_FIELD(UIItem, swichCameraButton, {});
    HB_FIELD(UIItem, pauseButtun, {});
    HB_FIELD(UIItem, brakeButton, {});
    HB_FIELD(UIItem, frontLlightButton, {});
    HB_FIELD(UIItem, leftButton, {});
    HB_FIELD(UIItem, rightButton, {});
    HB_FIELD(UIItem, refreshButton, {});
    HB_FIELD(UIItem, hornButton, {});

private:
    void showMaterial(UIItem& item, const Material& material) const;

    static Handle<UIButtonAnimation> _instance;
    Subscription headlightsOn_;
    // The items in the order they were made, which the per-frame animation walks.
    std::array<UIItem*, 10> itemList;
};

} // namespace hb
