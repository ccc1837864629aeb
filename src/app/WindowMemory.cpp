/*
 * Carries the window's placement through the store: remember writes it and recall lays it over the
 * given settings, which stay wherever nothing usable is stored.
 */
#include "app/WindowMemory.hpp"

#include "platform/store/PreferenceStore.hpp"

#include <limits>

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

} // namespace

Window::Settings recall(PreferenceStore& store, Window::Settings settings) {
    // The fallback 0 lies below the smallest size, so it cannot be mistaken for a stored one. One
    // bad side discards both.
    const glm::ivec2 size{store.getIntWithin(widthKey, smallest, largest, 0),
                          store.getIntWithin(heightKey, smallest, largest, 0)};
    if (size.x != 0 && size.y != 0) {
        settings.size = size;
    }
    if (store.hasKey(xKey) && store.hasKey(yKey)) {
        // Zero is a real coordinate here, so the fallback is a number outside the accepted range.
        constexpr int none = std::numeric_limits<int>::min();
        const glm::ivec2 position{store.getIntWithin(xKey, -farthest, farthest, none),
                                  store.getIntWithin(yKey, -farthest, farthest, none)};
        if (position.x != none && position.y != none) {
            settings.position = position;
        }
    }
    // Without the key the caller's choice stands; any stored value but 3 means windowed.
    if (store.hasKey(fullscreenKey)) {
        settings.fullscreen = store.getInt(fullscreenKey) == on;
    }
    return settings;
}

void remember(PreferenceStore& store, const Window::Placement& placement) {
    store.setInt(widthKey, placement.size.x);
    store.setInt(heightKey, placement.size.y);
    // Without a position, the x and y stored earlier stay.
    if (placement.position) {
        store.setInt(xKey, placement.position->x);
        store.setInt(yKey, placement.position->y);
    }
    store.setInt(fullscreenKey, placement.fullscreen ? on : 0);
}

} // namespace hb::app::windowMemory
