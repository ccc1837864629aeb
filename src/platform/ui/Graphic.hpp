#pragma once

// Base of everything a canvas draws (Image, Text). Needs a RectTransform on its object (added when
// missing) and a Canvas above it. `color` tints it; raycastTarget makes it receive pointer events
// (see PointerHandlers.hpp). Widgets tint their target graphic through the separate pressed tint, so
// a script's colour stays as set.

#include "platform/core/Behaviour.hpp"
#include "platform/core/Color.hpp"

namespace hb::ui {

class Canvas;
class RectTransform;
class UiMesh;

class Graphic : public Behaviour {
    HB_BEHAVIOUR(Graphic, Behaviour)

public:
    Color color = Color::white();
    bool raycastTarget = true;

    void awake() override;

    RectTransform& rectTransform() const;
    // The nearest canvas above it (or on its own object); null when there is none.
    Canvas* canvas() const;

    // Multiplies the colour when drawn; widgets set it to show their state (pressed, disabled).
    void setStateTint(Color tint) { stateTint_ = tint; }
    Color stateTint() const { return stateTint_; }
    Color drawColor() const;

    // Adds what it shows, in world space (screen pixels on a screen-space canvas), to the mesh.
    virtual void populate(UiMesh& mesh) const = 0;
    // Whether a world point hits it: inside its rectangle by default.
    virtual bool hits(Vec2 worldPoint) const;

private:
    Color stateTint_ = Color::white();
};

} // namespace hb::ui
