#pragma once

#include "platform/core/Behaviour.hpp"

#include <string>

namespace hb {

class Collider;

// A trigger on the road where the world continues: the truck driving through unloads one section and
// loads another.
class AdditiveSceneLoader : public Behaviour {
    HB_BEHAVIOUR(AdditiveSceneLoader, Behaviour)

public:
    static constexpr float reloadGuardSeconds = 4.0f;

    HB_FIELD(std::string, SceneToLoad, {});   // empty for none
    HB_FIELD(std::string, SceneToUnload, {}); // empty for none

    // Has the section it loads read ahead, so that the load on the road costs less of its frame.
    void start() override;
    void onTriggerEnter(Collider& other) override;
    void clearLoaded();

    bool isLoaded() const { return isLoaded_; }

private:
    bool isLoaded_ = false;
};

} // namespace hb
