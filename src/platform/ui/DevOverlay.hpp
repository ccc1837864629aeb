#pragma once

// The developer overlay: frame time, physics step time (DevStats), the loaded scenes, the object tree
// with each behaviour's declared fields, and the log. Hidden at start; F1 shows and hides it.
// Its layout file (imgui.ini) lives in the data folder; no file is written when that is empty.
//
// Wiring (desktop, with a window):
//   ui::DevOverlay overlay(dataDir);            // after the window and its GL context exist
//   uiSystem.setDevOverlay(&overlay);           // the UI system draws it last, each frame
//   // every event of the window, before the game's input sees it:
//   if (overlay.handleEvent(event)) continue;   // the overlay took it (F1, or it wants mouse/keys)
// While it is visible and the pointer is over it (wantsMouse) or a field is being edited
// (wantsKeyboard), those events stay with it.

#include "platform/core/SystemEvent.hpp"

#include <filesystem>
#include <memory>

namespace hb::ui {

class DevOverlay {
public:
    // Needs the current GL context of the game's window.
    explicit DevOverlay(const std::filesystem::path& dataDir);
    ~DevOverlay();
    DevOverlay(const DevOverlay&) = delete;
    DevOverlay& operator=(const DevOverlay&) = delete;

    // True when the game must not see the event.
    bool handleEvent(const SystemEvent& event);

    bool visible() const;
    void setVisible(bool visible);
    void toggle() { setVisible(!visible()); }
    bool wantsMouse() const;
    bool wantsKeyboard() const;

    // Builds and draws one frame of the overlay into a GL framebuffer (nothing while hidden).
    void draw(unsigned int framebuffer);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace hb::ui
