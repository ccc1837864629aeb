// The game flow's standing reactions: the world's reports reach the game-type rules, a truck lost in
// water ends the level, and the game manager's own steps of a win, a loss and a delivery.

#include "gamecore/CoreSetup.hpp"
#include "gamecore/GameCore.hpp"
#include "gameflow/GameManager.hpp"
#include "gameflow/TimerUtil.hpp"

namespace hb {

// Subscribes the game flow to the world's reports and to its own announcements. A report travels
// from the event through its rules step to the handler, which may call the game manager, which
// then publishes the outcome.
HB_GAME_CORE_SETUP(gameFlowReactions) {
    LevelEvents& events = core.events;
    // Looks the handler up at every event instead of holding a reference, because each level start
    // may replace it and destroy the old one.
    const auto rules = []() -> AbstractType& { return GameManager::instance().rules(); };
    core.keep(
        events.subscribe<CheckpointPassed>(CheckpointPassed::Step::Rules, [rules](const CheckpointPassed&) {
            rules().enterPositionEvent(AbstractType::checkpointEvent);
        }));
    core.keep(events.subscribe<FinishReached>(FinishReached::Step::Rules, [rules](const FinishReached&) {
        rules().enterPositionEvent(AbstractType::finishEvent);
    }));
    core.keep(
        events.subscribe<TimeUp>(TimeUp::Step::Rules, [rules](const TimeUp&) { rules().timerFinished(); }));
    core.keep(events.subscribe<CargoShareChanged>(
        CargoShareChanged::Step::Rules,
        [rules](const CargoShareChanged& changed) { rules().updateContractPercent(changed.percent); }));
    core.keep(events.subscribe<TrailerBrokeOff>(
        TrailerBrokeOff::Step::Rules, [rules](const TrailerBrokeOff&) { rules().trailerBroken(); }));
    // Goes straight to the game manager, past the handler, so losing the truck ends the level in
    // every game type, free roam included.
    core.keep(events.subscribe<TruckLost>(TruckLost::Step::Rules, [](const TruckLost& lost) {
        GameManager::instance().doDeathAction(lost.reason);
    }));

    // The win's progress is stored in a step of its own, apart from the one that pauses time.
    core.keep(events.subscribe<LevelWon>(
        LevelWon::Step::Progress, [](const LevelWon& won) { GameManager::instance().recordWin(won); }));
    core.keep(
        events.subscribe<LevelWon>(LevelWon::Step::StopTime, [](const LevelWon&) { TimerUtil::pause(); }));
    core.keep(
        events.subscribe<LevelLost>(LevelLost::Step::StopTime, [](const LevelLost&) { TimerUtil::pause(); }));
    core.keep(events.subscribe<JobDelivered>(JobDelivered::Step::StopTime,
                                             [](const JobDelivered&) { TimerUtil::pause(); }));
}

} // namespace hb
