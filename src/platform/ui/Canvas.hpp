#pragma once

// The root of a piece of screen-space UI: its RectTransform covers the whole screen, and canvas world
// units are screen pixels with the origin at the bottom left. Children are laid out in canvas units:
// a layout made for referenceResolution (1280 x 720) is scaled to any screen, following its width,
// its height or a blend (matchWidthOrHeight), so on a 1920 x 1080 screen one unit is 1.5 pixels.
//
//   GameObject& root = GameObject::create("MainUI");
//   auto& canvas = root.addComponent<ui::Canvas>();   // adds the RectTransform too
//   canvas.sortingOrder = 1;                          // drawn over canvases with a lower order
//
// With screenMatchMode Expand the whole reference layout always fits the screen instead (see
// CanvasScaling::expandFactor).
//
// Graphics draw in hierarchy order (later siblings on top); canvases by sortingOrder, then in the
// order they were created. A Canvas below another canvas is only a grouping and draws with its root.

#include "platform/core/Behaviour.hpp"
#include "platform/core/EnumNames.hpp"
#include "platform/core/Math.hpp"

#include <vector>

namespace hb::ui {

class RectTransform;

class Canvas : public Behaviour {
    HB_BEHAVIOUR(Canvas, Behaviour)

public:
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };
    HB_MEMBER_ENUM_NAMES(ScreenMatchMode, MatchWidthOrHeight, Expand)

    int sortingOrder = 0;
    bool scaleWithScreenSize = true; // false: constantScale pixels per canvas unit
    Vec2 referenceResolution{1280.0f, 720.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f; // 0 follows the width, 1 the height
    float constantScale = 1.0f;

    Canvas();
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // Every enabled canvas on an active object, in the order they were enabled.
    static std::vector<Canvas*> enabledCanvases();

    // Screen pixels per canvas unit for the current screen.
    float scaleFactor() const;
    // No Canvas above it: it covers the screen.
    bool isRootCanvas() const;
    // The root canvas this one belongs to (itself when it is one).
    Canvas& rootCanvas();
    RectTransform& rectTransform();

    // Covers a screen of this many pixels (the UI system calls it each frame with the screen size).
    void applyScreen(Vec2 screenPixels);

    // Creation order, for drawing canvases of equal sortingOrder.
    unsigned long long creationIndex() const { return creationIndex_; }

private:
    unsigned long long creationIndex_;
};

} // namespace hb::ui
