#pragma once

#include "platform/ui/Rect.hpp"

#include <optional>
#include <vector>

namespace hb::ui {

class Canvas;
class Graphic;

// The graphics of the active root canvases in drawing order (canvases by sorting order, then
// creation; inside a canvas depth first in sibling order), each with the mask clip that applies.
struct PlacedGraphic {
    Graphic* graphic;
    std::optional<Rect> clip; // screen pixels
    bool drawn;               // false for a mask's own graphic that is hidden
};

class CanvasWalk {
public:
    static std::vector<Canvas*> rootCanvases();
    static std::vector<PlacedGraphic> graphics();
};

} // namespace hb::ui
