#include "gameflow/HintLine.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(HintLine) {}

} // namespace hb
