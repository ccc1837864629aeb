/*
 * Defines the behaviour's type without binding a method by name.
 */
#include "ui/LoadingMenuScript.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(LoadingMenuScript) {}

} // namespace hb
