/*
 * Registers the showMaskGraphic switch as a field of the Mask behaviour.
 */
#include "platform/ui/Mask.hpp"

namespace hb::ui {

HB_DEFINE_BEHAVIOUR(Mask) {
    type.field("showMaskGraphic", &Mask::showMaskGraphic);
}

} // namespace hb::ui
