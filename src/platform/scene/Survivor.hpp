#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/TypeInfo.hpp"

#include <initializer_list>

namespace hb {

using SurvivorParts = std::initializer_list<const TypeInfo*>;

namespace detail {
void keepAcrossSceneLoads(Behaviour& survivor, SurvivorParts parts);
void removeSurvivorCopy(Behaviour& copy, SurvivorParts parts);
} // namespace detail

// One behaviour of a kind for the whole run (the music, the services bridge), placed by scene data in
// every scene that needs it. The first one keeps its object through every later scene load; a copy
// that comes with a later scene removes itself.
//
// Either way nothing else that came with a scene is touched. An object moves across loads, or goes
// with a copy, only when it is the survivor's own: a root without children that carries nothing but
// the survivor and the parts it names (the music's audio source). On a shared object the scene data
// is wrong and an error names the object: a copy then removes only itself, and a first one serves its
// own scene without being carried along, since moving the object would take the scene's other
// scripts into every later scene.
template <class T>
class Survivor {
public:
    T* get() const { return one_.get(); }
    void reset() { one_.reset(); }

    // From the candidate's awake: true when it is the survivor, false when it was a copy and is gone.
    bool claim(T& candidate, SurvivorParts parts = {}) {
        if (one_ && one_.get() != &candidate) {
            detail::removeSurvivorCopy(candidate, parts);
            return false;
        }
        one_ = &candidate;
        detail::keepAcrossSceneLoads(candidate, parts);
        return true;
    }

private:
    Handle<T> one_;
};

} // namespace hb
