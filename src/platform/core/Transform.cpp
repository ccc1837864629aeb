/*
 * Stores each pose relative to the parent and works out the world pose on demand. Setters write
 * the local values and call markDirty, which flags the subtree and tells its listeners; the next
 * localToWorldMatrix rebuilds the matrix and caches it. World-space setters first convert into the
 * parent's space. World rotation and scale are multiplied up the parent chain rather than read
 * from the matrix. The render functions put the correction of the nearest interpolated ancestor on
 * top.
 */
#include "platform/core/Transform.hpp"

#include "platform/core/World.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace hb {

bool Transform::alive() const {
    return owner_.alive();
}

const std::shared_ptr<detail::Lifeline>& Transform::lifeline() const {
    return owner_.lifeline();
}

void Transform::markDirty() {
    // Listeners in the subtree keep the walk going, so they hear of a second change even if nobody
    // read the matrix after the first.
    if (worldDirty_ && listenersBelow_ == 0) {
        return;
    }
    // Set before the listeners run, so that one reading this transform's matrix from its call gets
    // the new pose.
    worldDirty_ = true;
    for (TransformListener* l = listeners_; l != nullptr; l = l->next_) {
        l->transformChanged();
    }
    for (Transform* child : children_) {
        child->markDirty();
    }
}

// If a subtree with 3 listeners moves from A to B, A and its ancestors lose 3, and B and its
// ancestors gain 3; an ancestor of both ends where it began. The children lists and the dirty
// flags are left to the caller.
void Transform::relink(Transform* parent) {
    for (Transform* t = parent_; t != nullptr; t = t->parent_) {
        t->listenersBelow_ -= listenersBelow_;
    }
    parent_ = parent;
    for (Transform* t = parent_; t != nullptr; t = t->parent_) {
        t->listenersBelow_ += listenersBelow_;
    }
}

void Transform::addListener(TransformListener& listener) {
    listener.next_ = listeners_;
    listeners_ = &listener;
    // Counted all the way up to the root, because markDirty may start at any ancestor and must not
    // stop short of this listener.
    for (Transform* t = this; t != nullptr; t = t->parent_) {
        ++t->listenersBelow_;
    }
}

void Transform::removeListener(TransformListener& listener) {
    // Walks the links rather than the listeners, so removing the first one needs no special case.
    // A listener that is not in the list leaves the counts as they are.
    for (TransformListener** at = &listeners_; *at != nullptr; at = &(*at)->next_) {
        if (*at == &listener) {
            *at = listener.next_;
            listener.next_ = nullptr;
            for (Transform* t = this; t != nullptr; t = t->parent_) {
                --t->listenersBelow_;
            }
            return;
        }
    }
}

void Transform::notifyLayerChanged() const {
    for (TransformListener* l = listeners_; l != nullptr; l = l->next_) {
        l->layerChanged();
    }
}

const Mat4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        // Read from right to left: scale first, then rotation, then translation.
        Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1.0f), localScale_);
        // Asking the parent for its matrix cleans every ancestor first, so a clean transform is
        // not left under a dirty one. The early return in markDirty relies on that.
        world_ = parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

// Inverted anew at each call, as only the forward matrix is cached. It needs a nonzero scale on
// every axis, here and in all ancestors.
Mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

const Transform* Transform::interpolatedAncestor() const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t->interpolationSlot_ >= 0) {
            return t;
        }
    }
    return nullptr;
}

namespace {
PoseInterpolation::Correction drawnCorrection(const Transform* body) {
    if (body == nullptr) {
        return {};
    }
    World& world = World::current();
    return world.poseInterpolation().correction(*body, world.frameCount());
}
} // namespace

Mat4 Transform::renderMatrix() const {
    const PoseInterpolation::Correction correction = drawnCorrection(interpolatedAncestor());
    if (correction.identity()) {
        return localToWorldMatrix();
    }
    // The correction stands on the left, in world space, so whatever hangs below the body is moved
    // rigidly with it.
    return glm::translate(Mat4(1.0f), correction.translation) * glm::mat4_cast(correction.rotation) *
           localToWorldMatrix();
}

Vec3 Transform::renderPosition() const {
    return drawnCorrection(interpolatedAncestor()).apply(position());
}

Quat Transform::renderRotation() const {
    return drawnCorrection(interpolatedAncestor()).rotation * rotation();
}

void Transform::setLocalPosition(Vec3 position) {
    localPosition_ = position;
    markDirty();
}

void Transform::setLocalRotation(Quat rotation) {
    // Normalised so that rounding errors do not build up over many small turns.
    localRotation_ = glm::normalize(rotation);
    markDirty();
}

void Transform::setLocalScale(Vec3 scale) {
    localScale_ = scale;
    markDirty();
}

Vec3 Transform::localEulerAngles() const {
    return math::eulerAngles(localRotation_);
}
void Transform::setLocalEulerAngles(Vec3 degrees) {
    setLocalRotation(math::euler(degrees));
}

Vec3 Transform::position() const {
    return Vec3(localToWorldMatrix()[3]);
}

// Not taken from the world matrix, where uneven scales between rotated levels can shear the axes.
Quat Transform::rotation() const {
    Quat q = localRotation_;
    for (const Transform* p = parent_; p != nullptr; p = p->parent_) {
        q = p->localRotation_ * q;
    }
    return q;
}

Vec3 Transform::eulerAngles() const {
    return math::eulerAngles(rotation());
}

// Multiplies axis by axis and ignores the rotations in between. Under a parent scaled (2, 1, 1), a
// child turned 90 degrees about z still reports (2, 1, 1), although it is its y axis that is
// stretched.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = parent_; p != nullptr; p = p->parent_) {
        s *= p->localScale_;
    }
    return s;
}

void Transform::setPosition(Vec3 position) {
    setLocalPosition(parent_ != nullptr ? Vec3(parent_->worldToLocalMatrix() * Vec4(position, 1.0f))
                                        : position);
}

void Transform::setRotation(Quat rotation) {
    // World rotation is parent times local, so the parent's inverse on the left leaves the local
    // part.
    setLocalRotation(parent_ != nullptr ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::setEulerAngles(Vec3 degrees) {
    setRotation(math::euler(degrees));
}

void Transform::setPositionAndRotation(Vec3 position, Quat rotation) {
    // Both from the parent's pose, so one walk of the subtree marks them.
    localRotation_ =
        glm::normalize(parent_ != nullptr ? glm::inverse(parent_->rotation()) * rotation : rotation);
    localPosition_ =
        parent_ != nullptr ? Vec3(parent_->worldToLocalMatrix() * Vec4(position, 1.0f)) : position;
    markDirty();
}

Vec3 Transform::transformPoint(Vec3 point) const {
    return Vec3(localToWorldMatrix() * Vec4(point, 1.0f));
}
Vec3 Transform::inverseTransformPoint(Vec3 point) const {
    return Vec3(worldToLocalMatrix() * Vec4(point, 1.0f));
}
Vec3 Transform::transformDirection(Vec3 direction) const {
    return rotation() * direction;
}
Vec3 Transform::inverseTransformDirection(Vec3 direction) const {
    return glm::inverse(rotation()) * direction;
}
Vec3 Transform::transformVector(Vec3 vector) const {
    // The fourth component of 0 leaves out the translation, which the 1 in transformPoint lets in.
    return Vec3(localToWorldMatrix() * Vec4(vector, 0.0f));
}
Vec3 Transform::inverseTransformVector(Vec3 vector) const {
    return Vec3(worldToLocalMatrix() * Vec4(vector, 0.0f));
}

void Transform::translate(Vec3 offset, Space relativeTo) {
    // An offset in own space is turned but not scaled: under a parent of scale 2, an offset of 1
    // still moves the object by 1 world unit.
    setPosition(position() + (relativeTo == Space::Self ? transformDirection(offset) : offset));
}

void Transform::rotate(Vec3 eulerDegrees, Space relativeTo) {
    Quat turn = math::euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // A turn multiplied on the right goes about the object's own axes; on the left, as below,
        // about the world's.
        setLocalRotation(localRotation_ * turn);
    } else {
        setRotation(turn * rotation());
    }
}

void Transform::rotate(Vec3 axis, float degrees, Space relativeTo) {
    Quat turn = math::angleAxis(degrees, axis);
    if (relativeTo == Space::Self) {
        setLocalRotation(localRotation_ * turn);
    } else {
        setRotation(turn * rotation());
    }
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
    Vec3 direction = target - position();
    // A target within about 1e-6 units gives no usable direction, so the rotation stays as it is.
    if (glm::dot(direction, direction) > 1e-12f) {
        setRotation(math::lookRotation(direction, worldUp));
    }
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    World::current().setParent(owner_, parent != nullptr ? &parent->owner_ : nullptr, worldPositionStays);
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject().name() == first) {
            if (slash == std::string_view::npos) {
                return c;
            }
            // Names may repeat among siblings: for "a/b", a first child "a" without a "b" does not
            // end the search, and the next "a" is tried.
            if (Transform* found = c->find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

int Transform::siblingIndex() const {
    if (parent_ == nullptr) {
        const Scene* scene = owner_.scene();
        if (scene == nullptr) {
            return 0;
        }
        const auto& roots = scene->rootObjects();
        return static_cast<int>(std::find(roots.begin(), roots.end(), &owner_) - roots.begin());
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::setSiblingIndex(int index) {
    if (parent_ == nullptr) {
        return; // root order follows creation
    }
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The index counts with this transform already taken out, so it is the final position: in A,
    // B, C, moving A to 1 gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::setAsLastSibling() {
    if (parent_ != nullptr) {
        // One past the last position on purpose; with 3 siblings, the 3 is clamped to 2.
        setSiblingIndex(static_cast<int>(parent_->children_.size()));
    }
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) {
        t = t->parent_;
    }
    return *t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

int Transform::depth() const {
    int levels = 1;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
        ++levels;
    }
    return levels;
}

// Goes level by level instead of recursing, so a deep subtree costs no stack. With one child, the
// first pass counts 1 and gathers the child, the second counts 2 and gathers nothing.
int Transform::height() const {
    int levels = 0;
    std::vector<const Transform*> level{this};
    std::vector<const Transform*> below;
    while (!level.empty()) {
        ++levels;
        below.clear();
        for (const Transform* t : level) {
            below.insert(below.end(), t->children_.begin(), t->children_.end());
        }
        level.swap(below);
    }
    return levels;
}

} // namespace hb
