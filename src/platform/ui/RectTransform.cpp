/*
 * Lays a rectangle out inside its parent's and keeps the stored anchored position and the
 * Transform's local position in step. Sizes are computed on demand by recursing up the parents,
 * while positions are written by applyTo, ancestors first. The setters go through change, which
 * syncs, edits the fields, syncs again and then updates the subtree. What the last sync wrote is
 * remembered, so that a direct move of the Transform can be told from an edit of the fields.
 */
#include "platform/ui/RectTransform.hpp"

#include "platform/core/GameObject.hpp"

#include <cmath>

namespace hb::ui {

HB_DEFINE_BEHAVIOUR(RectTransform) {
    RectTransform::describeFields(type);
}

void RectTransform::describeFields(TypeBuilder<RectTransform>& type) {
    type.field("anchorMin", &RectTransform::anchorMin_)
        .field("anchorMax", &RectTransform::anchorMax_)
        .field("pivot", &RectTransform::pivot_)
        .field("anchoredPosition", &RectTransform::anchoredPosition_)
        .field("sizeDelta", &RectTransform::sizeDelta_);
}

namespace {
Vec2 xy(Vec3 v) {
    return {v.x, v.y};
}
} // namespace

RectTransform* RectTransform::parentRectTransform() const {
    const Transform* parent = transform().parent();
    return parent != nullptr ? parent->gameObject().getComponent<RectTransform>() : nullptr;
}

Rect RectTransform::parentRect() const {
    const RectTransform* parent = parentRectTransform();
    return parent != nullptr ? parent->rect() : Rect{};
}

// Nothing is cached: parentRect recurses up to the first parent without a RectTransform. With
// anchors 0 to 1 in a parent 400 wide, sizeDelta -20 gives width 380, and pivot 0.5 puts x at
// -190.
Rect RectTransform::rect() const {
    const Vec2 size = (anchorMax_ - anchorMin_) * parentRect().size() + sizeDelta_;
    const Vec2 origin = -pivot_ * size;
    return {origin.x, origin.y, size.x, size.y};
}

Vec2 RectTransform::anchorReference(const Rect& parent) const {
    const Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parent.min() + anchor * parent.size();
}

void RectTransform::adoptExternalMove() const {
    const Transform* parent = transform().parent();
    const Vec2 local = xy(transform().localPosition());
    if (!synced_) {
        return; // the stored fields are the truth until the first sync
    }
    if (parent != syncedParent_) {
        // Re-parented with its world pose kept: the anchored position follows the new place.
        anchoredPosition_ = local - anchorReference(parentRect());
        // Recorded as already written, so the next call does not take the new value for an edit of
        // the field.
        writtenAnchored_ = anchoredPosition_;
        return;
    }
    // A moved Transform counts only while the field is unedited; if both changed, the field wins
    // and applyTo overwrites the move. The reference of the last sync is used because the old
    // position was written against it: reference 20 and anchored 30 wrote 50, so a move to 70
    // makes anchored 50.
    if (local != writtenPosition_ && anchoredPosition_ == writtenAnchored_) {
        anchoredPosition_ = local - writtenReference_;
    }
}

void RectTransform::applyTo(const Rect& parent) const {
    adoptExternalMove();
    const Vec2 reference = anchorReference(parent);
    const Vec2 wanted = reference + anchoredPosition_;
    Transform& own = transform();
    const Vec3 current = own.localPosition();
    if (xy(current) != wanted) {
        own.setLocalPosition({wanted.x, wanted.y, current.z});
    }
    synced_ = true;
    syncedParent_ = own.parent();
    // Read back after the write, so the next comparison is against what the Transform itself
    // reports.
    writtenPosition_ = xy(own.localPosition());
    writtenReference_ = reference;
    writtenAnchored_ = anchoredPosition_;
}

void RectTransform::syncTransform() const {
    // Ancestors go first, because world geometry read afterwards depends on their Transforms too.
    if (const RectTransform* parent = parentRectTransform()) {
        parent->syncTransform();
        applyTo(parent->rect());
    } else {
        applyTo(Rect{});
    }
}

void RectTransform::refreshSubtree() const {
    const Rect own = rect();
    for (const Transform* child : transform().children()) {
        // A child without a RectTransform ends the walk, so rectangles below it are not refreshed
        // from here.
        if (const auto* childRect = child->gameObject().getComponent<RectTransform>()) {
            childRect->applyTo(own);
            childRect->refreshSubtree();
        }
    }
}

template <class Change>
void RectTransform::change(Change&& apply) {
    // Takes over a pending direct move or new parent before the edit. Without it, a position set
    // just after re-parenting would be replaced by adoptExternalMove in the second sync.
    syncTransform();
    apply();
    syncTransform();
    refreshSubtree();
}

Vec2 RectTransform::anchoredPosition() const {
    syncTransform();
    return anchoredPosition_;
}

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta_ * pivot_;
}

Vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta_ * (Vec2(1.0f) - pivot_);
}

void RectTransform::setAnchorMin(Vec2 anchor) {
    change([&] { anchorMin_ = anchor; });
}

void RectTransform::setAnchorMax(Vec2 anchor) {
    change([&] { anchorMax_ = anchor; });
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    change([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::setPivot(Vec2 pivot) {
    change([&] { pivot_ = pivot; });
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    change([&] { anchoredPosition_ = position; });
}

void RectTransform::setSizeDelta(Vec2 size) {
    change([&] { sizeDelta_ = size; });
}

void RectTransform::setOffsetMin(Vec2 offset) {
    change([&] {
        // The opposite corner must stay put, so size and pivot move together. With sizeDelta 100,
        // pivot 0.5 and anchored 0, offsetMin is -50; setting -30 shifts by 20, giving sizeDelta
        // 80 and anchored 10, and offsetMax stays 50.
        const Vec2 shift = offset - (anchoredPosition_ - sizeDelta_ * pivot_);
        sizeDelta_ -= shift;
        anchoredPosition_ += shift * (Vec2(1.0f) - pivot_);
    });
}

void RectTransform::setOffsetMax(Vec2 offset) {
    change([&] {
        const Vec2 shift = offset - (anchoredPosition_ + sizeDelta_ * (Vec2(1.0f) - pivot_));
        sizeDelta_ += shift;
        anchoredPosition_ += shift * pivot_;
    });
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const float parentSize = parentRect().size()[i];
    // Takes off the part the anchors already span: for size 300 in a parent of 400 with anchors 0
    // and 0.5, sizeDelta becomes 100.
    change([&] { sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]); });
}

void RectTransform::stretchToParent() {
    change([&] {
        anchorMin_ = Vec2(0.0f);
        anchorMax_ = Vec2(1.0f);
        anchoredPosition_ = Vec2(0.0f);
        sizeDelta_ = Vec2(0.0f);
    });
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    syncTransform();
    const Rect r = rect();
    const Transform& t = transform();
    return {t.transformPoint({r.x, r.y, 0.0f}), t.transformPoint({r.x, r.yMax(), 0.0f}),
            t.transformPoint({r.xMax(), r.yMax(), 0.0f}), t.transformPoint({r.xMax(), r.y, 0.0f})};
}

Rect RectTransform::worldBounds() const {
    const auto corners = worldCorners();
    Vec2 low = xy(corners[0]);
    Vec2 high = low;
    for (const Vec3& c : corners) {
        low = glm::min(low, xy(c));
        high = glm::max(high, xy(c));
    }
    return Rect::fromMinMax(low, high);
}

std::optional<Vec2> RectTransform::worldToLocal(Vec2 worldPoint) const {
    syncTransform();
    const Mat4 toLocal = transform().worldToLocalMatrix();
    // The line through the point along the viewing axis, met with the rectangle's plane (local z = 0).
    const Vec4 start = toLocal * Vec4(worldPoint, 0.0f, 1.0f);
    const Vec4 along = toLocal * Vec4(0.0f, 0.0f, 1.0f, 0.0f);
    if (std::abs(along.z) < 1e-6f) {
        return std::nullopt;
    }
    // Solves start.z + t * along.z = 0; the check above keeps the divisor away from zero.
    const float t = -start.z / along.z;
    return Vec2(start.x + t * along.x, start.y + t * along.y);
}

bool RectTransform::containsWorldPoint(Vec2 worldPoint) const {
    const std::optional<Vec2> local = worldToLocal(worldPoint);
    return local && rect().contains(*local);
}

} // namespace hb::ui
