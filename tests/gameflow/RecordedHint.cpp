#include "RecordedHint.hpp"

namespace hb::test {

HB_DEFINE_BEHAVIOUR(RecordedHint) {}

} // namespace hb::test
