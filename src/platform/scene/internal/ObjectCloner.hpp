#pragma once

#include "platform/scene/internal/FieldCopier.hpp"

namespace hb {

class GameObject;

// Deep copies of object trees, built unattached: same names, tags, layers, active flags, local
// poses, components (enabled flag and declared fields) and children. References into the copied
// tree point into the copy; references outside it are kept.
class ObjectCloner {
public:
    GameObject& clone(const GameObject& original);
    // The copies of the last clone, by original (objects and components).
    const CopyMap& copies() const { return copies_; }

private:
    GameObject& copyTree(const GameObject& original, GameObject* parent);

    CopyMap copies_;
};

} // namespace hb
