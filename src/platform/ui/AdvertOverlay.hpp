#pragma once

// The full-screen house advert: a picture letterboxed over a dark backdrop, with a close button in the
// top-right corner. While it shows it takes every pointer (nothing below gets pointer events); a tap
// on the close button hides it and runs the closed callback. Drawn by the UI system over everything
// but the developer overlay. The game does not pause for it.
//
//   ui::AdvertOverlay::show("assets/textures/house_advert.png", [] { Log::info("advert closed"); });
//
// A picture that cannot be loaded is logged as an error and the overlay closes at once (the callback
// runs). Showing while shown replaces the picture; the earlier callback is dropped.

#include "platform/core/Math.hpp"
#include "platform/ui/Rect.hpp"

#include <filesystem>
#include <functional>

namespace hb::ui {

class AdvertOverlay {
public:
    static void show(const std::filesystem::path& picture, std::function<void()> onClosed = {});
    static bool isShowing();
    // Hides it and runs the callback, as the close button does; nothing when not showing.
    static void close();
    static const std::filesystem::path& picture();
    // Where the close button is on a screen of this size, pixels from the bottom left (for a
    // scenario's tap too).
    static Rect closeButtonRect(Vec2 screen);
    // Where the picture shows: as large as fits in 90 % of the screen, keeping its aspect ratio.
    static Rect pictureRect(Vec2 screen, Vec2 pictureSize);
};

} // namespace hb::ui
