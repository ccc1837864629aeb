/*
 * Defines the behaviour with an empty body, since it just carries data.
 */
#include "gamecore/LevelCatalogue.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(LevelCatalogue) {}

} // namespace hb
