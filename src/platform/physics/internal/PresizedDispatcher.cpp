/*
 * Reserves the base class's manifold pointer list once, before any step fills it.
 */
#include "platform/physics/internal/PresizedDispatcher.hpp"

namespace hb {

PresizedDispatcher::PresizedDispatcher(btCollisionConfiguration& configuration, int manifolds)
    : btCollisionDispatcher(&configuration) {
    m_manifoldsPtr.reserve(manifolds);
}

} // namespace hb
