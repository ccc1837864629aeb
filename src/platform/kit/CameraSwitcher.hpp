#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"

#include <vector>

namespace hb {

// Cycles the main camera through the truck's views: the follow camera (index -1), then each anchor
// under the truck's child "Cameras" in child order. On an anchor the main camera sits at the anchor
// with its follow component off, only pulled in toward the truck where the fixed world (a wall, a
// rock, a bridge) stands between them; back on the follow camera it is a root object again, following.
class CameraSwitcher : public Behaviour {
    HB_BEHAVIOUR(CameraSwitcher, Behaviour)

public:
    static constexpr const char* kAnchorsName = "Cameras";

    HB_FIELD(Handle<GameObject>, mainCamera, {});
    HB_FIELD(float, clearance, 0.3f, Range{0.05, 5}, Unit{"m"}); // an anchored camera keeps from the world

    // The next anchor, or the follow camera after the last one.
    void nextCamera();
    int currentIndex() const { return index_; }
    const std::vector<Handle<GameObject>>& anchors() const { return anchors_; }

    void awake() override;
    void lateUpdate() override;

private:
    void select(int index);
    void showOnly(int index);

    std::vector<Handle<GameObject>> anchors_;
    int index_ = -1;
};

} // namespace hb
