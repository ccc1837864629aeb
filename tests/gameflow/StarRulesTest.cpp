/*
 * Checks the star count and the pay factor that the game type handler works out for a level. A
 * test sets a level's limits in the fixture's catalogue where needed, calls startLevel, then
 * forces the measured value (clock, start time or cargo share) and asks the handler. The order
 * matters: startLevel sets the clock and the start time itself, so a value written before it would
 * be lost.
 */
#include "GameFlowFixture.hpp"

namespace hb::test {
namespace {

class StarRules : public GameFlowTest {};

// Three stars need at least the good time left, two at least 65 % of it: for 20 that limit is 13,
// so 13 gives two and 12.99 gives one. With a good time of 0 even an empty clock gives three.
TEST_F(StarRules, TheClockRuleComparesTheTimeLeftWithTheGoodTime) {
    struct Case {
        float goodTime;
        float left;
        int stars;
    };
    const Case cases[] = {
        {100, 120, 3}, {100, 100, 3}, {100, 99.99f, 2}, {100, 65, 2},    {100, 64.9f, 1},
        {100, 0, 1},   {0, 0, 3},     {20, 13, 2},      {20, 12.99f, 1}, {30, 19.5f, 2},
    };
    for (int level : {offroadLevel, checkpointsLevel}) {
        for (const Case& c : cases) {
            catalogue.levels[level]->goodFinishTime = c.goodTime;
            startLevel(level);
            game().timerTime = c.left;
            EXPECT_EQ(GameManager::instance().gameTypeHandler->calculateLevelStars(), c.stars)
                << game().getCurrentLevel().gameType() << " good " << c.goodTime << " left " << c.left;
        }
    }
}

TEST_F(StarRules, TheElapsedTimeRuleMeasuresFromTheLevelStart) {
    struct Case {
        float elapsed;
        int stars;
    };
    // The limits are 60 s and a quarter more, 75 s; a time exactly on a limit still gets the
    // better rating.
    const Case cases[] = {{0, 3}, {59.5f, 3}, {60, 3}, {60.1f, 2}, {75, 2}, {75.1f, 1}, {600, 1}};
    for (const Case& c : cases) {
        startLevel(racingLevel);
        game().gameStartTime = static_cast<float>(Time::time()) - c.elapsed;
        EXPECT_EQ(GameManager::instance().gameTypeHandler->calculateLevelStars(), c.stars)
            << "elapsed " << c.elapsed;
    }
}

TEST_F(StarRules, TheLevelStartTakesTheStartTimeAndTheClock) {
    run.world.frame(0.25f);
    run.world.frame(0.25f);
    startLevel(racingLevel);
    EXPECT_FLOAT_EQ(game().gameStartTime, 0.5f);
    EXPECT_FLOAT_EQ(game().timerTime, 0.0f);
    startLevel(offroadLevel);
    EXPECT_FLOAT_EQ(game().timerTime, 120.0f);
}

TEST_F(StarRules, ScaledTimeStoppedDoesNotCountAsElapsed) {
    startLevel(racingLevel);
    for (int i = 0; i < 4; ++i) {
        run.world.frame(0.25f);
    }
    Time::setTimeScale(0);
    for (int i = 0; i < 400; ++i) {
        run.world.frame(0.25f);
    }
    // One second of play is over 0.8 but within 0.8 * 1.25 = 1.0, hence two stars; counting the
    // 400 stopped frames would give 101 s and one star.
    catalogue.levels[racingLevel]->goodFinishTime = 0.8f;
    EXPECT_EQ(GameManager::instance().gameTypeHandler->calculateLevelStars(), 2) << "1 s of play, not 101";
}

TEST_F(StarRules, TheCargoRuleComparesTheShareLeftWithTheLeastShare) {
    struct Case {
        float minimum;
        float left;
        int stars;
    };
    // The rating goes by left / minimum: 3 or more gives three stars, 2 or more gives two. 90 / 30
    // is 3, 59 / 30 falls under 2, and with a minimum of 50 even a full load reaches just 2.
    const Case cases[] = {
        {30, 100, 3}, {30, 95, 3}, {30, 90, 3},  {30, 89.9f, 2}, {30, 60, 2},
        {30, 59, 1},  {30, 30, 1}, {0, 0.5f, 3}, {50, 99, 1},    {50, 100, 2},
    };
    for (const Case& c : cases) {
        catalogue.levels[contractLevel]->minItemPercent = c.minimum;
        startLevel(contractLevel);
        GameManager::instance().gameTypeHandler->updateContractPercent(c.left);
        EXPECT_EQ(GameManager::instance().gameTypeHandler->calculateLevelStars(), c.stars)
            << "least " << c.minimum << " left " << c.left;
    }
}

TEST_F(StarRules, FreeRoamAlwaysShowsThreeStarsAndPaysByTheShareLeft) {
    startLevel(freeLevel);
    EXPECT_EQ(GameManager::instance().gameTypeHandler->calculateLevelStars(), 3);
    EXPECT_FLOAT_EQ(GameManager::instance().gameTypeHandler->calculateContractRewardMultiplier(), 1.0f);
    GameManager::instance().gameTypeHandler->updateContractPercent(40);
    EXPECT_FLOAT_EQ(GameManager::instance().gameTypeHandler->calculateContractRewardMultiplier(), 0.4f);
    startLevel(contractLevel);
    GameManager::instance().gameTypeHandler->updateContractPercent(40);
    EXPECT_FLOAT_EQ(GameManager::instance().gameTypeHandler->calculateContractRewardMultiplier(), 1.0f);
}

} // namespace
} // namespace hb::test
