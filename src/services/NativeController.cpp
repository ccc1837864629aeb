/*
 * Passes the game's events on to analytics and adverts. Event names go through trackEvent(), which
 * needs no controller, and advert requests go through the AdsUtil in the game core, which awake()
 * creates for the surviving controller. The setup block at the end ties both to level and job
 * events; the core keeps those subscriptions, so they do not depend on a controller object.
 */
#include "services/NativeController.hpp"

#include "gamecore/CoreSetup.hpp"
#include "gamecore/GameCore.hpp"
#include "gamecore/Registry.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "services/AdsUtil.hpp"
#include "services/RateUsUtil.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(NativeController) {}

namespace {
constexpr const char* freeGameType = "free";
} // namespace

Survivor<NativeController> NativeController::survivor_;

void NativeController::trackEvent(const std::string& name) {
    AnalyticsService::current().record(name);
    // The 96 characters are reserved once and assign() reuses them. The prefix takes 11, so names
    // of up to 85 characters fit without growing the buffer.
    static std::string line = [] { // reused: events come again and again
        std::string room;
        room.reserve(96);
        return room;
    }();
    line.assign("analytics: ").append(name);
    Log::info(line);
}

AdsUtil* NativeController::adsUtil() {
    return GameCore::current().find<AdsUtil>();
}

void NativeController::showInterstitial() {
    if (AdsUtil* ads = adsUtil()) {
        ads->showInterstitial();
    }
}

void NativeController::awake() {
    if (!survivor_.claim(*this)) {
        return;
    }
    // Called for its effect, not its result: it makes the AdsUtil that adsUtil() looks up later.
    GameCore::current().get<AdsUtil>();
}

// What the level's events tell analytics, and when they ask for an advert.
HB_GAME_CORE_SETUP(serviceReactions) {
    LevelEvents& events = core.events;
    core.keep(events.subscribe<LevelStarted>(LevelStarted::Step::Analytics, [](const LevelStarted& started) {
        // Starts in free mode are not tracked, though losses in it are, under a name of their own.
        if (started.level.gameType() != freeGameType) {
            NativeController::trackEvent("Level Start " + started.vehicle + " " +
                                         std::to_string(started.level.id()));
        }
    }));
    core.keep(events.subscribe<LevelWon>(LevelWon::Step::Advert,
                                         [](const LevelWon&) { NativeController::showInterstitial(); }));
    core.keep(events.subscribe<LevelLost>(LevelLost::Step::Analytics, [](const LevelLost&) {
        // The event itself is not read here: the level comes from the game core and may be null. A
        // loss without a level is tracked in the "Level Loose" form with -1 as its id.
        const std::shared_ptr<Level>& level = GameCore::current().level.currentLevel;
        const std::string vehicle = Registry::getSelectedVehicle();
        if (level && level->gameType() == freeGameType) {
            NativeController::trackEvent("Free Mode Loose " + vehicle + " " + level->scene);
        } else {
            NativeController::trackEvent("Level Loose " + vehicle + " " +
                                         std::to_string(level ? level->id() : -1));
        }
    }));
    core.keep(events.subscribe<LevelLost>(LevelLost::Step::Advert,
                                          [](const LevelLost&) { NativeController::showInterstitial(); }));
    core.keep(events.subscribe<JobTaken>(JobTaken::Step::Analytics, [](const JobTaken&) {
        NativeController::trackEvent("contract_started");
    }));
    core.keep(events.subscribe<JobDelivered>(JobDelivered::Step::Analytics, [](const JobDelivered&) {
        NativeController::trackEvent("contract_done");
    }));
    // Once the player has dealt with the rating prompt, a delivery may show an advert.
    core.keep(events.subscribe<JobDelivered>(JobDelivered::Step::Advert, [](const JobDelivered&) {
        // Won and lost levels ask for an advert without this test; only deliveries wait for the
        // flag.
        if (RateUsUtil::isRatingDone()) {
            NativeController::showInterstitial();
        }
    }));
    core.keep(events.subscribe<JobDelivered>(JobDelivered::Step::RatingPrompt,
                                             [](const JobDelivered&) { RateUsUtil::showDialog(); }));
}

} // namespace hb
