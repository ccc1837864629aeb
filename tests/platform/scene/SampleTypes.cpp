/*
 * Ties field names to the members of the sample behaviours and of the nested Task record, so that
 * the scene tests can fill them from fixture files and read them back. HookJournal objects write
 * their hooks to one static journal. It outlives a single test, so the scene fixture empties it
 * before each one.
 */
#include "SampleTypes.hpp"

#include "platform/scene/SceneManager.hpp"

namespace hb::test {

void Task::describe(RecordBuilder<Task>& r) {
    r.field("title", &Task::title);
    // The calls chain, so range and unit qualify the reward named just before them.
    r.field("reward", &Task::reward).range(0, 1000).unit("coins");
    r.field("place", &Task::place).field("mood", &Task::mood);
    r.field("steps", &Task::steps);
}

HB_DEFINE_BEHAVIOUR(Marker) {
    type.field("number", &Marker::number);
}

HB_DEFINE_BEHAVIOUR(Sample) {
    type.field("flag", &Sample::flag);
    type.field("count", &Sample::count).range(0, 10);
    type.field("power", &Sample::power).range(0, 5000).unit("N·m");
    type.field("precise", &Sample::precise);
    type.field("label", &Sample::label);
    type.field("size", &Sample::size);
    type.field("offset", &Sample::offset);
    type.field("weights", &Sample::weights);
    type.field("tint", &Sample::tint);
    type.field("mood", &Sample::mood);
    type.field("side", &Sample::side);
    type.field("gears", &Sample::gears);
    type.field("names", &Sample::names);
    type.field("target", &Sample::target);
    type.field("pivot", &Sample::pivot);
    type.field("marker", &Sample::marker);
    type.field("others", &Sample::others);
    type.field("prefab", &Sample::prefab);
    type.field("sound", &Sample::sound);
    type.field("task", &Sample::task);
    type.field("tasks", &Sample::tasks);
}

HB_DEFINE_BEHAVIOUR(DerivedSample) {
    type.field("extra", &DerivedSample::extra);
}

std::vector<std::string>& HookJournal::journal() {
    // Built on the first call and shared by every HookJournal, whichever world it lives in.
    static std::vector<std::string> lines;
    return lines;
}

HB_DEFINE_BEHAVIOUR(HookJournal) {
    type.field("label", &HookJournal::label);
    type.field("peer", &HookJournal::peer);
}

void LoadListener::awake() {
    // The base hook goes first, so "label.awake" is in the journal before anything this listener
    // hears.
    HookJournal::awake();
    // The lambda holds a bare this. Naming the component as owner ends the subscription with it,
    // so no later load calls into a destroyed object.
    SceneManager::current().addSceneLoadedListener(
        [this](Scene& scene, LoadSceneMode) { journal().push_back(label + " heard " + scene.name()); }, this);
}

HB_DEFINE_BEHAVIOUR(LoadListener) {}

HB_DEFINE_BEHAVIOUR(Keeper) {}

Survivor<Keeper> Keeper::one;

} // namespace hb::test
