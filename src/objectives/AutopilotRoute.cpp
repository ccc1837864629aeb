#include "objectives/AutopilotRoute.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(AutopilotRoute) {
    type.field("points", &AutopilotRoute::points);
    type.field("cruiseSpeed", &AutopilotRoute::cruiseSpeed).range(1, 40).unit("m/s");
}

} // namespace hb
