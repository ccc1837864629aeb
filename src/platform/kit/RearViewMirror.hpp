#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/render/Camera.hpp"

#include <optional>

namespace hb {

// A rear-view mirror seen from the cab. Where the graphics quality affords a second picture, its own
// camera (mirrored, looking back along the truck) draws into the glass's place on the screen, found
// every frame from the main camera; below that quality, or with the glass out of view, the plain
// glass shows.
class RearViewMirror : public Behaviour {
    HB_BEHAVIOUR(RearViewMirror, Behaviour)

public:
    HB_FIELD(Handle<Camera>, rearView, {});
    HB_FIELD(Vec2, glassSize, Vec2(0.1f, 0.2f), Unit{"m"}); // across and up, centred on the object
    HB_FIELD(int, minimumQuality, 3, Range{0, 5});          // the lowest quality level with a live view
    // Above nought, the glass is turned about its parent's origin (at its distance and height) as far
    // out as keeps its outer edge this share of the screen's height in from the side, clear of what
    // the HUD holds at the sides on any screen shape; out of view where no such place is left.
    HB_FIELD(float, sideInset, 0.0f, Range{0, 1});
    // The same on a screen taller than wide, whose HUD keeps its buttons in the corners and leaves
    // the middle of the sides free; there the glass also sits `portraitDrop` lower, under what the HUD
    // holds at the top.
    HB_FIELD(float, portraitSideInset, 0.0f, Range{0, 1});
    HB_FIELD(float, portraitDrop, 0.0f, Unit{"deg"}, Range{0, 45});

    // The glass's bounding rectangle on the screen (fractions from the bottom left) as `eye` sees it
    // on a screen of `aspect`; none when a corner lies behind the eye or the glass is off the screen.
    static std::optional<Vec4> screenRect(const CameraView& eye, float aspect, const Mat4& glass, Vec2 size);

    void lateUpdate() override;
    void onDisable() override;

private:
    void placeBeside(const CameraView& eye, float aspect);
    void show(bool live);

    float side_ = 0.0f;          // -1 left of the view, 1 right, 0 until placed
    std::optional<float> pitch_; // degrees over the eye where the data put it
};

} // namespace hb
