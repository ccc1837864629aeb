#include "objectives/JobPositionScript.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(JobPositionScript) {}

} // namespace hb
