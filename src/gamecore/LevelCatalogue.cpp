#include "gamecore/LevelCatalogue.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(LevelCatalogue) {
    type.field("levels", &LevelCatalogue::levels);
}

} // namespace hb
