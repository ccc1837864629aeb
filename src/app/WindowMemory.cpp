#include "app/WindowMemory.hpp"

#include "platform/store/PreferenceStore.hpp"

namespace hb::app::windowMemory {
namespace {

constexpr const char* widthKey = "window_width";
constexpr const char* heightKey = "window_height";
constexpr const char* xKey = "window_x";
constexpr const char* yKey = "window_y";
constexpr const char* fullscreenKey = "window_fullscreen";
constexpr int on = 3;
constexpr int smallest = 160;
constexpr int largest = 16384;
// Further than any desktop of screens reaches.
constexpr int farthest = 1 << 20;

bool possibleSide(int side) {
    return side >= smallest && side <= largest;
}

} // namespace

Window::Settings recall(const PreferenceStore& store, Window::Settings settings) {
    const glm::ivec2 size{store.getInt(widthKey), store.getInt(heightKey)};
    if (possibleSide(size.x) && possibleSide(size.y)) {
        settings.size = size;
    }
    if (store.hasKey(xKey) && store.hasKey(yKey)) {
        const glm::ivec2 position{store.getInt(xKey), store.getInt(yKey)};
        if (std::abs(position.x) < farthest && std::abs(position.y) < farthest) {
            settings.position = position;
        }
    }
    if (store.hasKey(fullscreenKey)) {
        settings.fullscreen = store.getInt(fullscreenKey) == on;
    }
    return settings;
}

void remember(PreferenceStore& store, const Window::Placement& placement) {
    store.setInt(widthKey, placement.size.x);
    store.setInt(heightKey, placement.size.y);
    if (placement.position) {
        store.setInt(xKey, placement.position->x);
        store.setInt(yKey, placement.position->y);
    }
    store.setInt(fullscreenKey, placement.fullscreen ? on : 0);
}

} // namespace hb::app::windowMemory
