#pragma once

#include "platform/render/Window.hpp"

namespace hb {
class PreferenceStore;
}

namespace hb::app {

// The window's size, position and fullscreen state between runs, in the preference store under
// "window_width", "window_height", "window_x", "window_y" and "window_fullscreen" (3 for on).
namespace windowMemory {

// `settings` with what the last run left; values that no window could have are ignored (and the store
// reports them).
Window::Settings recall(PreferenceStore& store, Window::Settings settings);
void remember(PreferenceStore& store, const Window::Placement& placement);

} // namespace windowMemory
} // namespace hb::app
