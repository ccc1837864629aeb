#include "platform/physics/internal/PresizedSolver.hpp"

namespace hb {

namespace {
// Several times what the busiest level asks for in a step (some 300 contact points, 40 rows of wheels
// and joints, 20 bodies); beyond that the lists grow as before.
constexpr int contactRows = 1024;
constexpr int otherRows = 256;
constexpr int bodies = 128;
constexpr int constraints = 64;
} // namespace

PresizedSolver::PresizedSolver() {
    m_tmpSolverBodyPool.reserve(bodies);
    m_tmpSolverContactConstraintPool.reserve(contactRows);
    m_tmpSolverContactFrictionConstraintPool.reserve(contactRows);
    m_tmpSolverNonContactConstraintPool.reserve(otherRows);
    m_orderTmpConstraintPool.reserve(contactRows);
    m_orderFrictionConstraintPool.reserve(contactRows);
    m_orderNonContactConstraintPool.reserve(otherRows);
    m_tmpConstraintSizesPool.reserve(constraints);
}

} // namespace hb
