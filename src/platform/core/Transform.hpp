#pragma once

#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/TransformListener.hpp"

#include <string_view>
#include <vector>

namespace hb {

class GameObject;

enum class Space { Self, World };

// Position, rotation and scale of a scene object relative to its parent, and its ordered children.
class Transform {
public:
    // Objects nest at most this many levels deep (a root is level 1), so that whatever walks the
    // hierarchy by recursion stays far from the end of the stack. Real scenes use about ten.
    static constexpr int maxDepth = 256;

    explicit Transform(GameObject& owner)
        : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    // A transform lives as long as its object, so a Handle<Transform> shares the object's lifeline.
    bool alive() const;
    const std::shared_ptr<detail::Lifeline>& lifeline() const;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const;
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);
    void setLocalEulerAngles(Vec3 degrees);

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const;
    Vec3 lossyScale() const;
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEulerAngles(Vec3 degrees);
    void setPositionAndRotation(Vec3 position, Quat rotation);

    Vec3 forward() const { return rotation() * math::forward; }
    Vec3 right() const { return rotation() * math::right; }
    Vec3 up() const { return rotation() * math::up; }

    const Mat4& localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;

    // The pose as this frame's picture shows it: a body of the physics between its last two steps, and
    // whatever hangs below one carried along (see PoseInterpolation); any other object as it is.
    Mat4 renderMatrix() const;
    Vec3 renderPosition() const;
    Quat renderRotation() const;
    Vec3 transformPoint(Vec3 point) const;
    Vec3 inverseTransformPoint(Vec3 point) const;
    Vec3 transformDirection(Vec3 direction) const; // rotation only
    Vec3 inverseTransformDirection(Vec3 direction) const;
    Vec3 transformVector(Vec3 vector) const; // rotation and scale
    Vec3 inverseTransformVector(Vec3 vector) const;

    void translate(Vec3 offset, Space relativeTo = Space::Self);
    void rotate(Vec3 eulerDegrees, Space relativeTo = Space::Self);
    void rotate(Vec3 axis, float degrees, Space relativeTo = Space::Self);
    void lookAt(Vec3 target, Vec3 worldUp = math::up);

    Transform* parent() const { return parent_; }
    // Keeps the world pose unless told otherwise. A null parent makes the object a root of its scene.
    void setParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path of names separated by "/".
    Transform* find(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    Transform& root();
    bool isChildOf(const Transform& ancestor) const; // true for itself too
    int depth() const;                               // the level of this object: 1 for a root
    int height() const;                              // the levels of its subtree: 1 without children

    // Told of every change of the world pose, parent or scale, and of the object's layer. A listener
    // is added once, removed before it goes, and adds or removes none from its calls.
    void addListener(TransformListener& listener);
    void removeListener(TransformListener& listener);
    void notifyLayerChanged() const;

private:
    friend class GameObject;
    friend class World;
    friend class PoseInterpolation;

    // The world pose is out of date here and below. Whatever is dirty has only dirty descendants, so
    // a subtree already dirty, with no listener in it, has nothing left to hear.
    void markDirty();
    // Sets the parent, carrying the subtree's listeners over to the new ancestors' counts.
    void relink(Transform* parent);
    // This transform or the nearest ancestor whose pose the picture interpolates; null for none.
    const Transform* interpolatedAncestor() const;

    GameObject& owner_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    TransformListener* listeners_ = nullptr;
    int listenersBelow_ = 0; // on this transform and its descendants
    mutable Mat4 world_{1.0f};
    mutable bool worldDirty_ = true;
    int interpolationSlot_ = -1; // tracked by the world's PoseInterpolation
};

} // namespace hb
