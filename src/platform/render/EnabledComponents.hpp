#pragma once

#include "platform/core/Behaviour.hpp"

#include <algorithm>
#include <vector>

namespace hb {

// The components of one type that are enabled on active objects right now, kept by the components'
// own enable and disable hooks (the runtime disables every running component before destroying
// it), so the renderer need not search the scene every frame.
template <class T>
class EnabledComponents {
public:
    static const std::vector<T*>& all() { return list(); }
    static void add(T& component) {
        if (std::find(list().begin(), list().end(), &component) == list().end()) {
            list().push_back(&component);
        }
    }
    static void remove(T& component) { std::erase(list(), &component); }

private:
    static std::vector<T*>& list() {
        static std::vector<T*> components;
        return components;
    }
};

// Base of a component that keeps itself in EnabledComponents<T>.
template <class T>
class ListedBehaviour : public Behaviour {
public:
    void onEnable() override { EnabledComponents<T>::add(static_cast<T&>(*this)); }
    void onDisable() override { EnabledComponents<T>::remove(static_cast<T&>(*this)); }
};

} // namespace hb
