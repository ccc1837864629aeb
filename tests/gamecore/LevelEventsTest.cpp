/*
 * Checks the order in which LevelEvents calls its subscribers and what happens when subscriptions
 * end, move or begin, even in the middle of an event. An event type names its steps, a
 * subscription is tied to one of them, and the Subscription object controls how long the handler
 * stays connected.
 */
#include "gamecore/LevelEvents.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace hb::test {
namespace {

using Step = LevelWon::Step;

TEST(LevelEvents, SubscribersRunInTheOrderOfTheStepsWhoeverCameFirst) {
    LevelEvents events;
    std::vector<std::string> calls;
    const auto note = [&](std::string what) {
        return [&calls, what](const LevelWon&) { calls.push_back(what); };
    };
    Subscription sound = events.subscribe<LevelWon>(Step::Sound, note("sound"));
    Subscription panel = events.subscribe<LevelWon>(Step::Panel, note("panel"));
    // Within one step the order of subscribing decides, so this one follows the first panel; the
    // sound, subscribed before all others, still comes last.
    Subscription secondPanel = events.subscribe<LevelWon>(Step::Panel, note("second panel"));
    Subscription advert = events.subscribe<LevelWon>(Step::Advert, note("advert"));
    events.publish(LevelWon{3, 100, false});
    EXPECT_EQ(calls, (std::vector<std::string>{"advert", "panel", "second panel", "sound"}));
}

TEST(LevelEvents, AnEndedSubscriptionHearsNothingMore) {
    LevelEvents events;
    int heard = 0;
    Subscription subscription =
        events.subscribe<TimeUp>(TimeUp::Step::Rules, [&](const TimeUp&) { ++heard; });
    // Moving hands the connection over without ending it: the first TimeUp is still heard, and
    // resetting the new holder is what stops the second.
    Subscription moved = std::move(subscription);
    events.publish(TimeUp{});
    moved.reset();
    events.publish(TimeUp{});
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(events.subscriberCount<TimeUp>(), 0u);
}

// A handler may end any subscription, its own too, and start new ones while the event goes round:
// one that leaves is not called after, one that joins hears the next event.
TEST(LevelEvents, HandlersMayChangeTheSubscriptionsWhileTheEventGoesRound) {
    LevelEvents events;
    std::vector<std::string> calls;
    Subscription self;
    Subscription later;
    Subscription joined;
    self = events.subscribe<LevelLost>(LevelLost::Step::Advert, [&](const LevelLost&) {
        calls.push_back("advert");
        // The handler ends its own subscription and then goes on using its captures, so the
        // callable has to stay alive until the call returns.
        self.reset();
        later.reset();
        // Analytics has had no subscriber so far. Joining now must not add a call to the event
        // under way, so "joined" appears only after the second publish.
        joined = events.subscribe<LevelLost>(LevelLost::Step::Analytics,
                                             [&](const LevelLost&) { calls.push_back("joined"); });
    });
    later = events.subscribe<LevelLost>(LevelLost::Step::Sound,
                                        [&](const LevelLost&) { calls.push_back("sound"); });
    events.publish(LevelLost{"CRASH..."});
    EXPECT_EQ(calls, std::vector<std::string>{"advert"});
    events.publish(LevelLost{"CRASH..."});
    EXPECT_EQ(calls, (std::vector<std::string>{"advert", "joined"}));
}

TEST(LevelEvents, ASubscriptionOutlivingItsEventsEndsQuietly) {
    Subscription subscription;
    {
        auto events = std::make_unique<LevelEvents>();
        subscription = events->subscribe<TimeUp>(TimeUp::Step::Rules, [](const TimeUp&) {});
    }
    // The events object is already destroyed, so the reset must not reach back into it. Getting
    // past this line is the whole check.
    subscription.reset();
    SUCCEED();
}

} // namespace
} // namespace hb::test
