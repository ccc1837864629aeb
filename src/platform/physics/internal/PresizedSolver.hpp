#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace hb {

// The simulation's solver with its working lists given their room at once. Its own lists grow to
// exactly the count of a step, so every new largest number of contacts would allocate again.
class PresizedSolver final : public btSequentialImpulseConstraintSolver {
public:
    PresizedSolver();
};

} // namespace hb
