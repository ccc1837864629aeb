/*
 * Defines a behaviour that only holds data and registers no methods.
 */
#include "objectives/AutopilotRoute.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(AutopilotRoute) {}

} // namespace hb
