#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/SceneManager.hpp"

#include <string>
#include <string_view>

namespace hb {

// A base for a menu's controller T: the instance of the loaded scene, and the back key. Escape and the
// system's back key (a phone's, a remote's) both count as back.
template <class T>
class MenuController : public Behaviour {
public:
    static T* instance() { return instance_.get(); }

    void awake() override { instance_ = static_cast<T*>(this); }
    void onDestroy() override {
        if (instance_.get() == this) {
            instance_.reset();
        }
    }

    // Calls backButtonPressed() when a back key went down in this frame.
    void backButtonHandler() {
        if (Input::getKeyDown(Key::Escape) || Input::getKeyDown(Key::Back)) {
            backButtonPressed();
        }
    }
    virtual void backButtonPressed() { Log::info("back button pressed"); }
    void invokeMethod(std::string_view method, float invokeTime) { invoke(method, invokeTime); }
    void loadScene(const std::string& screen) {
        if (SceneManager::exists()) {
            SceneManager::current().loadSceneAsync(screen);
        }
    }

private:
    inline static Handle<T> instance_;
};

} // namespace hb
