#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Routine.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"

#include <string>
#include <vector>

namespace hb {

// A list of numbered levels bought once with coins: a lock over each level not bought yet, the best
// time of each, the coin balance, and a night-mode switch. A bought level opens the vehicle choice.
// Its numbering and keys ("Coins", "Level" + n, "LevelID", "NightMode") are its own, apart from the
// level catalogue's.
class LevelSelect : public Behaviour {
    HB_BEHAVIOUR(LevelSelect, Behaviour)

public:
    void start() override;
    // A bought level opens the vehicle choice; one not bought is bought when the coins reach, else
    // the shop opens.
    void SelectLevel(int id);
    // Stores the switch as it stands at the end of the frame.
    void SetNightMode();

    // "Best Time " and the minutes and whole seconds, each with a "0" in front below 10.
    static std::string bestTimeText(float minutes, float seconds);

    HB_FIELD(std::vector<Handle<GameObject>>, Locks, {}); // by level number; their count is the level count
    HB_FIELD(Handle<ui::Text>, TotalCoins, {});
    HB_FIELD(std::vector<int>, levelValues, {}); // coin price of each level
    HB_FIELD(Handle<GameObject>, Shop, {});
    HB_FIELD(Handle<GameObject>, LevelSelectMenu, {});
    HB_FIELD(Handle<GameObject>, CarSelectMenu, {});
    HB_FIELD(Handle<ui::Toggle>, nightMode, {});
    HB_FIELD(std::vector<Handle<ui::Text>>, bestTime, {});

    static constexpr int bought = 3;

private:
    void showCoins(int coins);
    Routine storeNightModeAtTheEndOfTheFrame();
};

} // namespace hb
