/*
 * Runs the level list on top of the preference store: start draws locks, best times, coins and the
 * night switch from it, and SelectLevel either picks an owned level or buys a locked one. Buying
 * does not select, so the level has to be tapped again to go on to the car menu.
 */
#include "ui/LevelSelect.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/NumberFormat.hpp"
#include "platform/store/PreferenceStore.hpp"

#include <cmath>

namespace hb {

HB_DEFINE_BEHAVIOUR(LevelSelect) {
    type.method("SelectLevel", &LevelSelect::SelectLevel);
    type.method("SetNightMode", &LevelSelect::SetNightMode);
}

namespace {

std::string levelKey(int id) {
    return "Level" + std::to_string(id);
}

std::string twoDigits(float value) {
    return (value < 10.0f ? "0" : "") + format::general(value);
}

// A number outside the list gives null just as an empty entry does, so callers need one check.
template <class T>
T* entry(const std::vector<Handle<T>>& list, int id) {
    return id >= 0 && id < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(id)].get() : nullptr;
}

} // namespace

std::string LevelSelect::bestTimeText(float minutes, float seconds) {
    // Seconds lose their fraction: 3 minutes and 5.8 seconds read "Best Time 03:05".
    return "Best Time " + twoDigits(minutes) + ":" + twoDigits(std::floor(seconds));
}

void LevelSelect::showCoins(int coins) {
    if (TotalCoins) {
        TotalCoins->text = std::to_string(coins);
    }
}

void LevelSelect::start() {
    const PreferenceStore& store = PreferenceStore::current();
    showCoins(store.getInt("Coins"));
    // The lock list sets the count, so best-time lines beyond the last lock are not filled in.
    for (int i = 0; i < static_cast<int>(Locks.size()); ++i) {
        if (store.getInt(levelKey(i)) == bought && Locks[static_cast<std::size_t>(i)]) {
            Locks[static_cast<std::size_t>(i)]->setActive(false);
        }
        if (ui::Text* line = entry(bestTime, i)) {
            line->text = bestTimeText(store.getFloat("Minutes" + std::to_string(i)),
                                      store.getFloat("Seconds" + std::to_string(i)));
        }
    }
    if (nightMode) {
        // The value for a bought level also stands for "on" here. Setting it without notifying
        // keeps the display of a stored choice from counting as a new one.
        nightMode->setIsOnWithoutNotify(store.getInt("NightMode") == bought);
    }
}

void LevelSelect::SelectLevel(int id) {
    PreferenceStore& store = PreferenceStore::current();
    // Ownership is tested before the price list, so an owned level needs no price.
    if (store.getInt(levelKey(id)) == bought) {
        if (CarSelectMenu) {
            CarSelectMenu->setActive(true);
        }
        store.setInt("LevelID", id);
        if (LevelSelectMenu) {
            LevelSelectMenu->setActive(false);
        }
        return;
    }
    if (id < 0 || id >= static_cast<int>(levelValues.size())) {
        Log::error("LevelSelect: level " + std::to_string(id) + " has no price");
        return;
    }
    const int coins = store.getInt("Coins");
    const int price = levelValues[static_cast<std::size_t>(id)];
    // Coins equal to the price are enough: 500 coins buy a level for 500 and leave 0.
    if (coins < price) {
        if (Shop) {
            Shop->setActive(true);
        }
        return;
    }
    if (GameObject* lock = entry(Locks, id)) {
        lock->setActive(false);
    }
    store.setInt("Coins", coins - price);
    showCoins(coins - price);
    store.setInt(levelKey(id), bought);
}

void LevelSelect::SetNightMode() {
    startRoutine(storeNightModeAtTheEndOfTheFrame());
}

Routine LevelSelect::storeNightModeAtTheEndOfTheFrame() {
    // The switch is read at the end of the frame, so a state it takes on later in this frame is
    // the one stored.
    co_await endOfFrame();
    if (nightMode) {
        PreferenceStore::current().setInt("NightMode", nightMode->isOn() ? bought : 0);
    }
}

} // namespace hb
