#pragma once

#include "platform/core/FrameSystem.hpp"

namespace hb::app {

// Makes each frame's preference writes durable by the end of that frame.
class StoreCommitter : public FrameSystem {
public:
    void endFrame() override;
};

} // namespace hb::app
