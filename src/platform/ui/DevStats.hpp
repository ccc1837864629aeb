#pragma once

// Numbers the developer overlay shows that other parts of the runtime measure and report here.
//   ui::DevStats::setPhysicsStepTime(stepMilliseconds);   // e.g. by the physics system after a step

namespace hb::ui {

class DevStats {
public:
    static float physicsStepMilliseconds();
    static void setPhysicsStepTime(float milliseconds);
};

} // namespace hb::ui
