/*
 * Registers a marker without behaviour, which MissionManager finds by its type.
 */
#include "objectives/MissionContainerScript.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(MissionContainerScript) {}

} // namespace hb
