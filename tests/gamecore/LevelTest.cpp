/*
 * Checks the Level record, its lookup in the Levels catalogue and the progress kept in the
 * preference store. A level's id is its position in the current catalogue, and that id forms the
 * keys for passed and experience. Reordering the catalogue would therefore attach stored progress
 * to other levels.
 */
#include "gameflow/GameFlowFixture.hpp"

namespace hb::test {
namespace {

class Levels_ : public GameFlowTest {};

TEST(Level, TheConstructorsSetTheirFieldsAndTheDefaults) {
    const Level level("Night run", Level::GameType::Racing, "night city");
    EXPECT_EQ(level.name, "Night run");
    EXPECT_EQ(level._gameType, Level::GameType::Racing);
    EXPECT_EQ(level.scene, "night city");
    // The last three fields were not given to the constructor, so they show the defaults: 30
    // percent, item 0 and no trailer.
    EXPECT_FLOAT_EQ(level.minItemPercent, 30);
    EXPECT_EQ(level.itemIndex, 0);
    EXPECT_FALSE(level.hasTrailer);
    EXPECT_EQ(level.place, "");
    EXPECT_EQ(Level().gameType(), "free");
    EXPECT_EQ(Level("a", Level::GameType::Offroad, "s", "Harbour").place, "Harbour");
}

TEST(Level, GameTypesAndTheirHintsByName) {
    struct Case {
        // The numbers are pinned along with the names, so reordering the enumerators fails here.
        Level::GameType type;
        int number;
        const char* name;
        const char* hint;
    };
    const Case cases[] = {
        {Level::GameType::Offroad, 0, "offroad", "Finish sooner to get points"},
        {Level::GameType::Racing, 1, "racing", "Be fast to get more points"},
        {Level::GameType::Contract, 2, "contract", "Be careful to not lose goods"},
        {Level::GameType::Checkpoints, 3, "checkpoints", "Finish on time to get points"},
        {Level::GameType::Free, 4, "free", "Here you can train your\ntruck driving skills"},
    };
    for (const Case& c : cases) {
        const Level level("l", c.type, "s");
        EXPECT_EQ(static_cast<int>(c.type), c.number) << c.name;
        EXPECT_EQ(level.gameType(), c.name);
        EXPECT_EQ(level.hintMessage1(), c.hint) << c.name;
    }
}

TEST_F(Levels_, GetByIndexAnswersInsideTheCatalogueOnly) {
    const int count = static_cast<int>(catalogue.levels.size());
    // The count itself is the first index past the end; count - 1 still answers.
    EXPECT_EQ(Levels::instance().getByIndex(count), nullptr);
    EXPECT_EQ(Levels::instance().getByIndex(-1), nullptr);
    EXPECT_EQ(Levels::instance().getByIndex(count - 1)->name, "Finale");
    EXPECT_EQ(Levels::instance().getByIndex(0)->name, "Hill climb");
}

TEST_F(Levels_, AnIdIsThePositionOfThatVeryRecord) {
    for (int id = 0; id < static_cast<int>(catalogue.levels.size()); ++id) {
        EXPECT_EQ(Levels::instance().getByIndex(id)->id(), id);
    }
    // The copy has the same content at another address, and its id of -1 shows that the record
    // itself is looked up and not its name or fields.
    const Level copy = *catalogue.levels[2];
    EXPECT_EQ(copy.id(), -1) << "a copy is not in the catalogue";
    EXPECT_EQ(game().getCurrentLevel().id(), -1) << "the free-roam record";
}

TEST_F(Levels_, ProgressIsStoredUnderTheLevelsId) {
    Level& level = *catalogue.levels[nightLevel];
    EXPECT_FALSE(level.isPassed());
    EXPECT_EQ(level.getExperience(), 0);
    level.setPassed(true);
    level.setExperience(2);
    // The key really contains the space, plus sign and space. Tidying it up would lose the
    // progress players have already stored.
    EXPECT_EQ(store().getInt("is_level_ + 4_passed"), 1);
    EXPECT_EQ(store().getInt("experience_4"), 2);
    EXPECT_TRUE(level.isPassed());
    level.setPassed(false);
    // The default of -1 tells a stored 0 from a missing key: setPassed(false) writes the 0 and
    // does not remove the entry.
    EXPECT_EQ(store().getInt("is_level_ + 4_passed", -1), 0);
    store().setInt("is_level_ + 4_passed", 3);
    EXPECT_FALSE(level.isPassed()) << "only 1 counts as passed";
    // The values just outside 0 to 3 read as no stars, and reading does not repair the store.
    for (const int stars : {-1, 4}) {
        store().setInt("experience_4", stars);
        EXPECT_EQ(level.getExperience(), 0) << stars << " cannot be stars";
        EXPECT_EQ(store().getInt("experience_4"), stars) << "and stays stored";
    }
}

TEST_F(Levels_, TheCatalogueCurrentLevelStartsAtOne) {
    Levels& levels = Levels::instance();
    levels.setupCurrentLevel();
    // With nothing stored the setup picks 1 and also writes it back.
    EXPECT_EQ(levels.getCurrentLevelID(), 1);
    EXPECT_EQ(store().getInt("Level"), 1);
    levels.increaseLevel();
    EXPECT_EQ(store().getInt("Level"), 2);
    levels.setLevel(7);
    EXPECT_EQ(levels.getCurrentLevelID(), 7);
    store().setInt("Level", 4);
    levels.setupCurrentLevel();
    EXPECT_EQ(levels.getCurrentLevelID(), 4);
    // Zero is a valid stored level, so "nothing stored" has to be told by the missing key and not
    // by the value.
    store().setInt("Level", 0);
    levels.setupCurrentLevel();
    EXPECT_EQ(levels.getCurrentLevelID(), 0) << "a stored 0 is kept";
}

TEST_F(Levels_, ANewCatalogueTakesThePlaceOfTheOldOneWhileItLives) {
    {
        // Constructing a catalogue makes it the current instance. The fixture's records then lose
        // their ids, because ids are looked up in the current one, where only the new record has a
        // place.
        const Levels other({makeLevel("Only", Level::GameType::Racing, "Man TGX")});
        EXPECT_EQ(&Levels::instance(), &other);
        EXPECT_EQ(catalogue.levels[0]->id(), -1);
        EXPECT_EQ(other.levels[0]->id(), 0);
    }
}

} // namespace
} // namespace hb::test
