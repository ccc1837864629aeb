/*
 * Flattens the object trees under the root canvases into one list in drawing order. rootCanvases()
 * picks and sorts the roots, and graphics() walks each tree from its root with no clip, narrowing
 * the clip at each enabled mask on the way down.
 */
#include "platform/ui/CanvasWalk.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Mask.hpp"
#include "platform/ui/RectTransform.hpp"

#include <algorithm>

namespace hb::ui {
namespace {

void walk(const GameObject& object, const std::optional<Rect>& clip, std::vector<PlacedGraphic>& out) {
    if (!object.activeInHierarchy()) {
        return;
    }
    // The mask's clip goes to the children only; graphics on the mask's own object keep the clip
    // from above.
    std::optional<Rect> childClip = clip;
    bool hideOwn = false;
    if (const Mask* mask = object.getComponent<Mask>(); mask != nullptr && mask->enabled()) {
        if (const auto* rect = object.getComponent<RectTransform>()) {
            const Rect bounds = rect->worldBounds();
            // Nested masks intersect, so a child can never show outside an outer mask. A mask
            // without a RectTransform passes the outer clip on.
            childClip = clip ? clip->intersection(bounds) : bounds;
        }
        hideOwn = !mask->showMaskGraphic;
    }
    for (Graphic* g : object.getComponents<Graphic>()) {
        if (g->enabled()) {
            // A hidden mask graphic is still listed, marked as not drawn, so users of the list
            // must check the flag.
            out.push_back({g, clip, !hideOwn});
        }
    }
    for (const Transform* child : object.transform().children()) {
        walk(child->gameObject(), childClip, out);
    }
}

} // namespace

std::vector<Canvas*> CanvasWalk::rootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::enabledCanvases()) {
        if (c->isRootCanvas()) {
            roots.push_back(c);
        }
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                                  : a->creationIndex() < b->creationIndex();
    });
    return roots;
}

std::vector<PlacedGraphic> CanvasWalk::graphics() {
    std::vector<PlacedGraphic> out;
    for (const Canvas* canvas : rootCanvases()) {
        walk(canvas->gameObject(), std::nullopt, out);
    }
    return out;
}

} // namespace hb::ui
