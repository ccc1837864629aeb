#pragma once

namespace hb {

class GameCore;

// A folder's standing reactions to the level's events, put on every game core when it is made:
//
//   HB_GAME_CORE_SETUP(soundReactions) {
//       core.keep(core.events.subscribe<LevelWon>(LevelWon::Step::Sound, [](const LevelWon&) { ... }));
//   }
//
// The reactions reach their folder's objects through class-level lookups, so they serve whichever
// scene is loaded. Components that belong to one scene subscribe themselves when they are created.
class CoreSetup {
public:
    using Function = void (*)(GameCore& core);
    explicit CoreSetup(Function setup);

    static void runAll(GameCore& core);
};

} // namespace hb

#define HB_GAME_CORE_SETUP(name)                                                                             \
    static void name(::hb::GameCore& core);                                                                  \
    [[maybe_unused]] static const ::hb::CoreSetup hbCoreSetup_##name{&name};                                 \
    static void name([[maybe_unused]] ::hb::GameCore& core)
