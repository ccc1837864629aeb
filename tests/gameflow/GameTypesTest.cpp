/*
 * Replays short event strings against the game manager and checks which of them win, lose or leave
 * open a level of each game type. play() feeds the events to the GameManager singleton or straight
 * to its gameTypeHandler, and the end flags, failure reason and checkpoint counter are then
 * compared with a table row. A handler must exist before a B or a number is played, because those
 * two call through the pointer unchecked. The later tests cover what the table leaves out: handler
 * creation, events without a handler, a second ending, and job failures in free roam.
 */
#include "GameFlowFixture.hpp"
#include "RecordedHint.hpp"
#include "gameflow/CheckPointsType.hpp"
#include "gameflow/ContractType.hpp"
#include "gameflow/FreeType.hpp"
#include "gameflow/OffroadType.hpp"
#include "gameflow/RacingType.hpp"

#include <sstream>

namespace hb::test {
namespace {

// Events of a level, one letter each: R a checkpoint registers, C one is passed, F the finish,
// T the clock runs out, B the trailer breaks, x some other position text, and a number the share
// of cargo left.
void play(const std::string& events) {
    GameManager& game = GameManager::instance();
    std::istringstream in(events);
    std::string event;
    // Events are split at white space, so an empty string plays nothing and its row checks the
    // state right after the start.
    while (in >> event) {
        if (event == "R") {
            game.registerCheckpoint();
        } else if (event == "C") {
            game.enterPositionEvent("checkpoint");
        } else if (event == "F") {
            game.enterPositionEvent("finish");
        } else if (event == "x") {
            // The capital letter is the point: position texts must match exactly, so "R C x" goes
            // on where "R C F" would win.
            game.enterPositionEvent("Finish");
        } else if (event == "T") {
            game.timerFinished();
        } else if (event == "B") {
            GameManager::instance().gameTypeHandler->trailerBroken();
        } else {
            // std::stof throws on text that is not a number, so a mistyped letter such as Q fails
            // the test instead of being skipped.
            GameManager::instance().gameTypeHandler->updateContractPercent(std::stof(event));
        }
    }
}

struct Outcome {
    bool finished;
    bool win;
    std::string reason;
};

// GoogleTest prints both sides of a failed comparison through this operator; lost("TIME PASSED")
// reads loss "TIME PASSED".
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << (o.finished ? (o.win ? "win" : "loss \"" + o.reason + "\"") : "goes on");
}

// The reason counts for open and won levels too, so a failure text left behind by an earlier level
// breaks the match.
bool operator==(const Outcome& a, const Outcome& b) {
    return a.finished == b.finished && a.win == b.win && a.reason == b.reason;
}

const Outcome goesOn{false, false, ""};
const Outcome won{true, true, ""};
Outcome lost(std::string reason) {
    return {true, false, std::move(reason)};
}

// The counter is the expected checkPointInfo: passed/registered for offroad and contract,
// passed/needed for checkpoints, so "R R R C" gives 1/2 there and not 1/3.
struct Case {
    int level;
    const char* events;
    Outcome outcome;
    const char* counter;
};

class GameTypes : public GameFlowTest {};

// An early finish must not spoil a later one: in "R F C F" the first F comes at 0/1 and is
// ignored, the second at 1/1 and wins. For cargo the latest number decides, so "50 29.5 F" stays
// below the needed 30 and goes on.
TEST_F(GameTypes, WinAndLossPerGameTypeAndEvent) {
    const Case cases[] = {
        // offroad: the finish wins once every registered checkpoint is passed
        {offroadLevel, "F", won, ""},
        {offroadLevel, "R R", goesOn, "0/2"},
        {offroadLevel, "R R C F", goesOn, "1/2"},
        {offroadLevel, "R R C C F", won, "2/2"},
        {offroadLevel, "R F C F", won, "1/1"},
        {offroadLevel, "R R C C", goesOn, "2/2"},
        {offroadLevel, "R C x", goesOn, "1/1"},
        {offroadLevel, "T", lost("TIME PASSED"), ""},
        {offroadLevel, "B 0", goesOn, ""},
        // racing: the finish wins, checkpoints do not count
        {racingLevel, "R R F", won, ""},
        {racingLevel, "C C", goesOn, ""},
        {racingLevel, "T", lost("TIME PASSED"), ""},
        {racingLevel, "B", lost("Trailer is broken"), ""},
        {racingLevel, "0", goesOn, ""},
        // checkpoints (2 needed): passing them wins, the finish does nothing
        {checkpointsLevel, "", goesOn, "0/2"},
        {checkpointsLevel, "R R R C", goesOn, "1/2"},
        {checkpointsLevel, "F C F", goesOn, "1/2"},
        {checkpointsLevel, "C C", won, "2/2"},
        {checkpointsLevel, "T", lost("TIME PASSED"), "0/2"},
        {checkpointsLevel, "B 0", goesOn, "0/2"},
        // contract (30 % needed): the finish wins after the checkpoints with enough cargo
        {contractLevel, "F", won, ""},
        {contractLevel, "R C F", won, "1/1"},
        {contractLevel, "R F", goesOn, "0/1"},
        {contractLevel, "29 F", goesOn, ""},
        {contractLevel, "30 F", won, ""},
        {contractLevel, "50 29.5 F", goesOn, ""},
        {contractLevel, "0", lost("You've lost all items!"), ""},
        {contractLevel, "B", lost("Trailer is broken"), ""},
        {contractLevel, "T", lost("TIME PASSED"), ""},
        // free: never won or lost by the rules
        {freeLevel, "R C F T x", goesOn, ""},
        {freeLevel, "0 B", goesOn, ""},
    };
    for (const Case& c : cases) {
        // The rows share one GameManager, so the start has to clear the flags, reason and counter;
        // otherwise the win of the first row would carry over into "R R".
        startLevel(c.level);
        play(c.events);
        const Outcome outcome{game().isGameFinished, game().isWin, game().failureReason};
        EXPECT_EQ(outcome, c.outcome) << game().getCurrentLevel().gameType() << " \"" << c.events << "\"";
        EXPECT_EQ(game().checkPointInfo, c.counter)
            << game().getCurrentLevel().gameType() << " \"" << c.events << "\"";
    }
}

TEST_F(GameTypes, TheLevelStartCreatesTheHandlerOfItsGameType) {
    startLevel(offroadLevel);
    EXPECT_NE(dynamic_cast<OffroadType*>(GameManager::instance().gameTypeHandler.get()), nullptr);
    startLevel(racingLevel);
    EXPECT_NE(dynamic_cast<RacingType*>(GameManager::instance().gameTypeHandler.get()), nullptr);
    startLevel(checkpointsLevel);
    EXPECT_NE(dynamic_cast<CheckPointsType*>(GameManager::instance().gameTypeHandler.get()), nullptr);
    startLevel(contractLevel);
    EXPECT_NE(dynamic_cast<ContractType*>(GameManager::instance().gameTypeHandler.get()), nullptr);
    startLevel(freeLevel);
    EXPECT_NE(dynamic_cast<FreeType*>(GameManager::instance().gameTypeHandler.get()), nullptr);
    EXPECT_TRUE(GameManager::instance().gameTypeHandler->isGoodTime);
}

TEST_F(GameTypes, EventsBeforeAnyLevelStartAreIgnored) {
    // Only events that pass through GameManager are tried here, since with a null handler B or a
    // number would dereference it.
    ASSERT_EQ(GameManager::instance().gameTypeHandler, nullptr);
    game().registerCheckpoint();
    game().enterPositionEvent("finish");
    game().timerFinished();
    EXPECT_FALSE(game().isGameFinished);
    EXPECT_EQ(game().checkPointInfo, "");
}

TEST_F(GameTypes, AnUnknownGameTypeKeepsThePreviousHandler) {
    startLevel(racingLevel);
    AbstractType* racing = GameManager::instance().gameTypeHandler.get();
    // The value 9 matches no game type, so its name falls back to the number as text and no new
    // handler is made.
    auto odd = std::make_shared<Level>(makeLevel("Odd", static_cast<Level::GameType>(9), "Man TGX"));
    EXPECT_EQ(odd->gameType(), "9");
    game().setCurrentLevel(odd);
    game().awakeGame();
    EXPECT_EQ(GameManager::instance().gameTypeHandler.get(), racing);
}

// The count is compared when a checkpoint is passed, not at the start: 0/0 stays open, and the
// first C wins with 1/0, so more than the needed count is enough.
TEST_F(GameTypes, ANeededCountOfZeroWinsAtTheFirstCheckpointNotBefore) {
    catalogue.levels[checkpointsLevel]->neededCheckpointsCount = 0;
    startLevel(checkpointsLevel);
    EXPECT_EQ(game().checkPointInfo, "0/0");
    play("R F");
    EXPECT_FALSE(game().isGameFinished);
    play("C");
    EXPECT_TRUE(game().isWin);
    EXPECT_EQ(game().checkPointInfo, "1/0");
}

TEST_F(GameTypes, TheCheckpointsTypeLogsThePassedCount) {
    startLevel(checkpointsLevel);
    play("C");
    EXPECT_TRUE(logged("1"));
}

TEST_F(GameTypes, ALossAfterAWinOrASecondLossChangesNothing) {
    startLevel(racingLevel);
    play("F T B");
    EXPECT_TRUE(game().isWin);
    EXPECT_EQ(game().failureReason, "");

    startLevel(contractLevel);
    play("T 0 B");
    EXPECT_EQ(game().failureReason, "TIME PASSED");
}

// The order matters: a loss cannot replace a win, but a finish after the time ran out still turns
// the loss into a win and stores the level as passed. The key is one literal text, plus sign
// included.
TEST_F(GameTypes, AWinAfterALossStillCounts) {
    startLevel(racingLevel);
    play("T F");
    EXPECT_TRUE(game().isGameFinished);
    EXPECT_TRUE(game().isWin);
    EXPECT_EQ(store().getInt("is_level_ + 1_passed"), 1);
}

TEST_F(GameTypes, FreeRoamJobFailuresAreHintsAndTheLevelGoesOn) {
    const std::pair<const char*, const char*> cases[] = {
        {"40 0", "Contact Failed, all items have been lost"},
        {"B", "Contact Failed, trailer broken"},
    };
    for (const auto& [events, hint] : cases) {
        game().setCurrentLevel(freeLevel);
        GameObject& hintLine = GameObject::create("DescriptionHint");
        GameObject& controller = GameObject::create("GameController");
        GameScript& script = controller.addComponent<GameScript>();
        script.descriptionText = &hintLine.addComponent<RecordedHint>();
        SoundEffects& effects = addSoundEffects();
        const std::size_t before = soundsPlaying();

        // No job has been started here, yet the failure hint appears all the same. In "40 0" the
        // 40 changes nothing and the 0 brings the hint.
        play(events);
        EXPECT_EQ(recordedHint(script.descriptionText).message(), hint) << events;
        EXPECT_EQ(soundsPlaying(), before + 1) << "the death sound plays for " << events;
        EXPECT_FALSE(game().isGameFinished) << events;
        // The next round creates objects of the same names, so these must be gone at once.
        destroyImmediate(controller);
        destroyImmediate(hintLine);
        destroyImmediate(effects.gameObject());
    }
}

} // namespace
} // namespace hb::test
