#pragma once

#include "gamecore/EventChannel.hpp"

#include <string>
#include <tuple>

namespace hb {

class Level;

// The typed events of a level. The world and the truck report what happened (checkpoint passed, cargo
// lost, ...); the game manager decides and announces (level won, job delivered, ...); the higher
// folders subscribe when they are created. Each event lists its subscribers' steps in the order the
// game reacts: a subscriber names its step, so the order holds whoever subscribed first.

struct LevelStarted {
    enum class Step { Analytics, Music };
    const Level& level;
    const std::string& vehicle; // the selected vehicle the level plays with
};

struct CheckpointPassed {
    enum class Step { Rules };
};

struct FinishReached {
    enum class Step { Rules };
};

// The level clock ran out.
struct TimeUp {
    enum class Step { Rules };
};

// A cargo item left the truck's or the trailer's load: the share of that load still aboard.
struct CargoShareChanged {
    enum class Step { Rules };
    float percent;
};

struct TrailerBrokeOff {
    enum class Step { Rules };
};

// The truck is lost outside the rules (it drove into water).
struct TruckLost {
    enum class Step { Panel, Rules }; // the page hears how it was lost before the rules end the level
    std::string reason;
};

struct LevelWon {
    enum class Step { Advert, Panel, Progress, StopTime, MuteTruck, Sound };
    int stars;
    int price;   // paid on a first win
    bool replay; // the level had been won before: no money, the rows of the win page hidden
};

struct LevelLost {
    enum class Step { Analytics, Advert, Panel, StopTime, MuteTruck, Sound };
    std::string reason;
};

struct JobTaken {
    enum class Step { Cargo, Analytics, Hint };
    int itemId; // the cargo set to load
};

struct JobDelivered {
    enum class Step { StopTime, MuteTruck, Cargo, Panel, Sound, Hint, Analytics, Advert, RatingPrompt };
    int money; // paid for the share of cargo kept
};

struct JobFailed {
    enum class Step { Cargo, Sound, Hint };
    std::string reason;
};

// The in-game menu restarts the level; subscribers run before the next scene is chosen.
struct Restarting {
    enum class Step { Callbacks };
};

// The free-roam truck's pose was saved for the next start.
struct FreeRoamSaved {
    enum class Step { Streaming };
};

// World sections start loading behind the loading page, or one of them has loaded.
struct SectionsLoading {
    enum class Step { Panel };
    bool loading;
};

// A night level's truck switched its headlights on as it started.
struct HeadlightsOnAtStart {
    enum class Step { ButtonLook };
};

// One channel per event type.
class LevelEvents {
public:
    template <class E>
    [[nodiscard]] Subscription subscribe(typename E::Step step, typename EventChannel<E>::Handler handler) {
        return std::get<EventChannel<E>>(channels_).subscribe(step, std::move(handler));
    }

    template <class E>
    void publish(const E& event) {
        std::get<EventChannel<E>>(channels_).publish(event);
    }

    template <class E>
    std::size_t subscriberCount() const {
        return std::get<EventChannel<E>>(channels_).subscriberCount();
    }

private:
    std::tuple<EventChannel<LevelStarted>, EventChannel<CheckpointPassed>, EventChannel<FinishReached>,
               EventChannel<TimeUp>, EventChannel<CargoShareChanged>, EventChannel<TrailerBrokeOff>,
               EventChannel<TruckLost>, EventChannel<LevelWon>, EventChannel<LevelLost>,
               EventChannel<JobTaken>, EventChannel<JobDelivered>, EventChannel<JobFailed>,
               EventChannel<Restarting>, EventChannel<FreeRoamSaved>, EventChannel<SectionsLoading>,
               EventChannel<HeadlightsOnAtStart>>
        channels_;
};

} // namespace hb
