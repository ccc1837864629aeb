/*
 * Keeps the single advert of the process in one static State that show() fills, the getters read
 * and close() switches off. The two rect methods use only their arguments, so layout can be
 * computed without an advert showing.
 */
#include "platform/ui/AdvertOverlay.hpp"

#include <algorithm>

namespace hb::ui {
namespace {
struct State {
    bool showing = false;
    std::filesystem::path picture;
    std::function<void()> onClosed;
};
State& state() {
    static State s;
    return s;
}
} // namespace

void AdvertOverlay::show(const std::filesystem::path& picture, std::function<void()> onClosed) {
    State& s = state();
    s.showing = true;
    s.picture = picture;
    s.onClosed = std::move(onClosed);
}

bool AdvertOverlay::isShowing() {
    return state().showing;
}

void AdvertOverlay::close() {
    State& s = state();
    if (!s.showing) {
        return;
    }
    s.showing = false;
    // Taken out first: the callback may show the next advert.
    std::function<void()> closed = std::move(s.onClosed);
    s.onClosed = nullptr;
    if (closed) {
        closed();
    }
}

const std::filesystem::path& AdvertOverlay::picture() {
    return state().picture;
}

Rect AdvertOverlay::closeButtonRect(Vec2 screen) {
    // A tenth of the shorter side, at least 48 pixels: on 1280 x 720 the side is 72 and the margin
    // 21.6, so the button starts at (1186.4, 626.4).
    const float side = std::max(48.0f, std::min(screen.x, screen.y) * 0.1f);
    const float margin = side * 0.3f;
    return {screen.x - margin - side, screen.y - margin - side, side, side};
}

Rect AdvertOverlay::pictureRect(Vec2 screen, Vec2 pictureSize) {
    if (pictureSize.x <= 0 || pictureSize.y <= 0) {
        return {};
    }
    // The smaller ratio makes both sides fit: a 1000 x 1000 picture on 1280 x 720 gets 0.648 and
    // lies at (316, 36).
    const float scale = std::min(screen.x * 0.9f / pictureSize.x, screen.y * 0.9f / pictureSize.y);
    const Vec2 size = pictureSize * scale;
    const Vec2 low = (screen - size) * 0.5f;
    return {low.x, low.y, size.x, size.y};
}

} // namespace hb::ui
