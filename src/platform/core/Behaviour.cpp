/*
 * Forwards the requests of a behaviour: enabling, timed calls and routines go to the current
 * World, while transform, name and tag queries go to its game object. Those queries dereference
 * gameObject_ without a test, so they need a behaviour that is attached to an object. Calls by
 * name are looked up here, in the method table of the behaviour's dynamic type.
 */
#include "platform/core/Behaviour.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"

namespace hb {

const TypeInfo& Behaviour::staticType() {
    // The static initialiser registers the type once, on the first call; later calls return the
    // same entry.
    static const TypeInfo& info = []() -> const TypeInfo& {
        TypeInfo& base = TypeRegistry::add("Behaviour", nullptr);
        base.frameHooks = 0;
        base.cppType = &typeid(Behaviour);
        return base;
    }();
    return info;
}

Behaviour::~Behaviour() = default;

void Behaviour::setEnabled(bool enabled) {
    World::current().setEnabled(*this, enabled);
}

bool Behaviour::isActiveAndEnabled() const {
    // The null test lets this be asked before the behaviour has an object.
    return enabled_ && gameObject_ != nullptr && gameObject_->activeInHierarchy();
}

Transform& Behaviour::transform() const {
    return gameObject_->transform();
}
const std::string& Behaviour::name() const {
    return gameObject_->name();
}
bool Behaviour::compareTag(std::string_view tag) const {
    return gameObject_->compareTag(tag);
}

void Behaviour::invoke(std::string_view method, float delay) {
    // The negative rate cannot come from invokeRepeating, which refuses 0 and below, so single and
    // repeating calls stay distinct.
    World::current().invoke(*this, method, delay, -1.0f);
}

void Behaviour::invokeRepeating(std::string_view method, float delay, float rate) {
    if (rate <= 0.0f) {
        Log::error(type().name + ".invokeRepeating(\"" + std::string(method) +
                   "\"): the rate must be above 0");
        return;
    }
    World::current().invoke(*this, method, delay, rate);
}

void Behaviour::cancelInvoke() {
    World::current().cancelInvoke(*this, {});
}
void Behaviour::cancelInvoke(std::string_view method) {
    World::current().cancelInvoke(*this, method);
}
bool Behaviour::isInvoking() const {
    return World::current().isInvoking(*this, {});
}
bool Behaviour::isInvoking(std::string_view method) const {
    return World::current().isInvoking(*this, method);
}

bool Behaviour::callByName(std::string_view method, const MessageArg& arg) {
    const MethodInfo* info = type().findMethod(method);
    if (info == nullptr) {
        Log::error(type().name + " has no method \"" + std::string(method) + "\" that can be called by name");
        return false;
    }
    World::guarded(*this, info->name.c_str(), [&] { info->call(*this, arg); });
    // Reports that the method was found and handed to World::guarded, not how the call went.
    return true;
}

RoutineId Behaviour::startRoutine(Routine routine) {
    return World::current().startRoutine(*this, std::move(routine));
}
void Behaviour::stopRoutine(RoutineId id) {
    // The id alone picks the routine; unlike in stopAllRoutines, this behaviour is not passed
    // along.
    World::current().stopRoutine(id);
}
void Behaviour::stopAllRoutines() {
    World::current().stopRoutines(*this);
}

} // namespace hb
