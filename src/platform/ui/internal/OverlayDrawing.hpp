#pragma once

#include "platform/core/Math.hpp"

namespace hb::ui {

class UiMesh;

// What the UI system draws over the canvases: the GUI calls of the frame, and the advert overlay.
class OverlayDrawing {
public:
    static void appendGui(UiMesh& mesh, Vec2 screen);
    // False when the advert's picture cannot be loaded (nothing is added then).
    static bool appendAdvert(UiMesh& mesh, Vec2 screen);
};

} // namespace hb::ui
