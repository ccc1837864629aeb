/*
 * Counts frames and unscaled time until an interval has passed, then turns them into an average
 * rate that is drawn until the next reading. Counting goes on even while the box is hidden.
 */
#include "platform/kit/ShowFPS.hpp"

#include "platform/core/NumberFormat.hpp"
#include "platform/core/Time.hpp"
#include "platform/store/PreferenceStore.hpp"
#include "platform/ui/GUI.hpp"
#include "platform/ui/Screen.hpp"

namespace hb {
namespace {

constexpr float kBoxWidth = 120.0f;
constexpr float kBoxHeight = 20.0f;
constexpr float kMargin = 10.0f;

} // namespace

HB_DEFINE_BEHAVIOUR(ShowFPS) {}

void ShowFPS::awake() {
    // Read only here, so a later change of the option does not affect this counter.
    shown_ = PreferenceStore::current().getInt(kStoreKey) == kOn;
}

void ShowFPS::update() {
    ++frames_;
    elapsed_ += Time::unscaledDeltaTime();
    // The second test prevents a division by zero if the interval is 0. Twenty frames in 0.5 s
    // read "FPS: 40.0".
    if (elapsed_ >= updateInterval && elapsed_ > 0.0f) {
        text_ = "FPS: " + format::fixed(static_cast<double>(frames_) / static_cast<double>(elapsed_), 1);
        frames_ = 0;
        elapsed_ = 0.0f;
    }
}

void ShowFPS::onGui() {
    if (shown_ && !text_.empty()) {
        ui::GUI::Box({kMargin, ui::Screen::height() - kBoxHeight - kMargin, kBoxWidth, kBoxHeight}, text_);
    }
}

} // namespace hb
