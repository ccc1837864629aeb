/*
 * Runs one core from start to end: the constructor makes it current and then runs the setups, and
 * the destructor ends the made objects before the previous core returns. Between them, get()
 * brackets each construction with beginMaking and finishMaking.
 */
#include "gamecore/GameCore.hpp"

#include "gamecore/CoreSetup.hpp"

#include <cstdio>
#include <cstdlib>

namespace hb {
GameCore::GameCore()
    : previous_(current_) {
    // Set before the setups run, so code they call can already use current().
    current_ = this;
    CoreSetup::runAll(*this);
}

GameCore::~GameCore() {
    // The run-long objects go first, the last made first, while the events they unsubscribe from live.
    while (!made_.empty()) {
        std::unique_ptr<Holder> last = std::move(made_.back());
        made_.pop_back();
        // The object dies at the end of this turn, so find() already gives null while its
        // destructor runs.
        bySlot_[last->slot] = nullptr;
    }
    kept_.clear();
    current_ = previous_;
}

void GameCore::missing() {
    std::fputs("haulbound: game code ran without a game core (the session or a test fixture makes one)\n",
               stderr);
    std::abort();
}

// The count is shared by all cores, so a type keeps its slot from one core to the next.
std::size_t GameCore::nextSlot() {
    static std::size_t count = 0;
    return count++;
}

void GameCore::beginMaking(std::size_t slot) {
    if (slot >= bySlot_.size()) {
        bySlot_.resize(slot + 1, nullptr);
        making_.resize(slot + 1, false);
    }
    if (making_[slot]) {
        std::fputs("haulbound: a run-long object of the game core asked for itself while it was being made\n",
                   stderr);
        std::abort();
    }
    making_[slot] = true;
}

void GameCore::finishMaking(std::size_t slot, std::unique_ptr<Holder> object) {
    making_[slot] = false;
    object->slot = slot;
    bySlot_[slot] = object.get();
    // Whatever the object's constructor asked for was added earlier, so it is destroyed later.
    made_.push_back(std::move(object));
}

} // namespace hb
