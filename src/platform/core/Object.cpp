/*
 * Gives each object the shared lifeline through which handles see it end.
 */
#include "platform/core/Object.hpp"

namespace hb {

Object::Object()
    : lifeline_(std::make_shared<detail::Lifeline>(detail::Lifeline{this})) {}

Object::~Object() {
    cutLifeline();
}

} // namespace hb
