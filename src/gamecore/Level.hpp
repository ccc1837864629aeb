#pragma once

#include "platform/core/EnumNames.hpp"
#include "platform/core/FieldInfo.hpp"

#include <cstdint>
#include <string>

namespace hb {

// One level: what it is played with, its texts and scenes, its reward and the numbers its game-type
// rules judge it by. Catalogue records are shared, never copied, so `id` can find a record by identity.
class Level {
    HB_RECORD(Level)

public:
    enum class GameType : std::int32_t { Offroad = 0, Racing = 1, Contract = 2, Checkpoints = 3, Free = 4 };
    HB_MEMBER_ENUM_NAMES(GameType, Offroad, Racing, Contract, Checkpoints, Free)

    Level() = default;
    Level(std::string name, GameType gameType, std::string scene);
    Level(std::string name, GameType gameType, std::string scene, std::string place);

    // The game type as the rest of the game handles it: "offroad", "racing", "contract", "checkpoints",
    // "free" (an undefined value reads as its number).
    std::string gameType() const;
    // Position of this very record in the catalogue; -1 when it is not there.
    int id() const;
    std::string hintMessage1() const;

    // A win earns one to three stars.
    static constexpr int mostStars = 3;

    // Stored progress, under keys made from `id`.
    bool isPassed() const;
    void setPassed(bool passed);
    // The stars of the best win so far; 0 for none, and for a stored number that cannot be stars.
    int getExperience() const;
    void setExperience(int experience);

    HB_FIELD(std::string, name, {});
    HB_FIELD(std::string, vehicle, {});
    HB_FIELD(GameType, _gameType, GameType::Free);
    HB_FIELD(std::string, description, {});
    HB_FIELD(std::string, hintMessage2, {});
    HB_FIELD(std::string, place, {});
    HB_FIELD(std::string, country, {});
    HB_FIELD(bool, hasTrailer, false);
    HB_FIELD(std::int32_t, itemIndex, 0); // cargo set loaded at the start; -1 = none
    HB_FIELD(std::int32_t, neededStarsCount, 0);
    HB_FIELD(std::string, scene, {});
    HB_FIELD(std::string, concreteScene, {}); // world sections, comma-separated
    HB_FIELD(std::int32_t, price, 0);         // paid on the first win
    HB_FIELD(float, goodFinishTime, 0, Unit{"s"});
    HB_FIELD(float, gameTimeLimit, 0, Unit{"s"}); // 0 = no limit
    HB_FIELD(float, checkPointTimeToAdd, 0, Unit{"s"});
    HB_FIELD(std::int32_t, neededCheckpointsCount, 0);
    HB_FIELD(float, minItemPercent, 30, Range{0, 100}, Unit{"%"});

private:
    std::string passedKey() const;
    std::string experienceKey() const;
};

} // namespace hb
