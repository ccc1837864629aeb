/*
 * Tracks the enabled canvases in one static list and fits root canvases to the screen. The enable
 * and disable hooks maintain the list, and enabledCanvases() filters it again on reading.
 * applyScreen() divides the pixel size by scaleFactor() to get canvas units, scales the transform
 * back up by the same factor, then syncs the subtree.
 */
#include "platform/ui/Canvas.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/CanvasScaling.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Screen.hpp"

namespace hb::ui {

HB_DEFINE_BEHAVIOUR(Canvas) {
    type.field("sortingOrder", &Canvas::sortingOrder)
        .field("scaleWithScreenSize", &Canvas::scaleWithScreenSize)
        .field("referenceResolution", &Canvas::referenceResolution)
        .field("screenMatchMode", &Canvas::screenMatchMode)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .range(0, 1)
        .field("constantScale", &Canvas::constantScale);
}

namespace {
unsigned long long nextCreationIndex = 0;

// Handles, so a canvas that vanished without its disable hook only drops out.
std::vector<Handle<Canvas>>& enabledList() {
    static std::vector<Handle<Canvas>> list;
    return list;
}
} // namespace

Canvas::Canvas()
    : creationIndex_(nextCreationIndex++) {}

void Canvas::awake() {
    rectTransform();
    if (isRootCanvas()) {
        applyScreen(Screen::size());
    }
}

void Canvas::onEnable() {
    // Taking this canvas out before adding it keeps it listed once, at the end, and sweeps out
    // dead handles.
    std::erase_if(enabledList(), [this](const Handle<Canvas>& h) { return !h || h.get() == this; });
    enabledList().emplace_back(this);
}

void Canvas::onDisable() {
    std::erase_if(enabledList(), [this](const Handle<Canvas>& h) { return !h || h.get() == this; });
}

std::vector<Canvas*> Canvas::enabledCanvases() {
    std::vector<Canvas*> out;
    for (const Handle<Canvas>& h : enabledList()) {
        if (Canvas* c = h.get(); c != nullptr && c->isActiveAndEnabled()) {
            out.push_back(c);
        }
    }
    return out;
}

float Canvas::scaleFactor() const {
    if (!scaleWithScreenSize) {
        // Zero or a negative scale counts as 1, because applyScreen() divides by the result.
        return constantScale > 0 ? constantScale : 1.0f;
    }
    if (screenMatchMode == ScreenMatchMode::Expand) {
        return CanvasScaling::expandFactor(Screen::size(), referenceResolution);
    }
    return CanvasScaling::scaleFactor(Screen::size(), referenceResolution, matchWidthOrHeight);
}

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform().parent();
    // The search starts at the parent so that it cannot find this canvas itself.
    return parent == nullptr || parent->gameObject().getComponentInParent<Canvas>() == nullptr;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    // Climbs to the top instead of stopping at the first hit, so the last canvas found is the
    // outermost.
    for (Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        if (auto* c = t->gameObject().getComponent<Canvas>()) {
            root = c;
        }
    }
    return *root;
}

RectTransform& Canvas::rectTransform() {
    if (auto* rect = getComponent<RectTransform>()) {
        return *rect;
    }
    return gameObject().addComponent<RectTransform>();
}

void Canvas::applyScreen(Vec2 screenPixels) {
    RectTransform& rect = rectTransform();
    // A nested canvas keeps the rect its layout gives it and only passes the sync on.
    if (!isRootCanvas()) {
        rect.syncSubtree();
        return;
    }
    // Comes from Screen::size(), not from screenPixels. On 1920 x 1080 with the default fields it
    // is 1.5, which makes the rect 1280 x 720 units.
    const float scale = scaleFactor();
    rect.anchorMin_ = Vec2(0.5f);
    rect.anchorMax_ = Vec2(0.5f);
    rect.pivot_ = Vec2(0.5f);
    rect.sizeDelta_ = screenPixels / scale;
    rect.anchoredPosition_ = screenPixels * 0.5f;
    rect.writtenAnchored_ = rect.anchoredPosition_; // the canvas places itself; no move to take over
    rect.synced_ = false;
    // Compared first so that an unchanged screen does not write to the transform each time.
    if (transform().localScale() != Vec3(scale)) {
        transform().setLocalScale(Vec3(scale));
    }
    if (transform().localRotation() != Quat(1, 0, 0, 0)) {
        transform().setLocalRotation(Quat(1, 0, 0, 0));
    }
    rect.syncSubtree();
}

} // namespace hb::ui
