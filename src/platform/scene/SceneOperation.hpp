#pragma once

#include <string>

namespace hb {

// An asynchronous scene load or unload, followed by whoever started it.
class SceneOperation {
public:
    explicit SceneOperation(std::string sceneName)
        : sceneName_(std::move(sceneName)) {}

    const std::string& sceneName() const { return sceneName_; }
    // 0 when requested, 0.9 once a load is built and waits to join the world, 1 when done.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // Done without effect: the file did not load, or the scene was gone.
    bool failed() const { return failed_; }

    // A built load waits with progress 0.9 while this is false.
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
};

} // namespace hb
