#pragma once

#include "platform/core/Behaviour.hpp"

#include <string>

namespace hb {

// A frame-rate counter in the bottom-left corner, shown when the player's "ShowFPS" option holds 3
// as the counter is created. The rate is averaged over each half second of real time.
class ShowFPS : public Behaviour {
    HB_BEHAVIOUR(ShowFPS, Behaviour)

public:
    static constexpr const char* kStoreKey = "ShowFPS";
    static constexpr int kOn = 3;

    HB_FIELD(float, updateInterval, 0.5f, Range{0.05, 10}, Unit{"s"}); // real time per reading

    bool shown() const { return shown_; }
    // "FPS: 40.0"; empty before the first reading.
    const std::string& text() const { return text_; }

    void awake() override;
    void update() override;
    void onGui() override;

private:
    bool shown_ = false;
    std::string text_;
    int frames_ = 0;
    float elapsed_ = 0.0f;
};

} // namespace hb
