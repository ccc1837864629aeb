#pragma once

#include "gamecore/ControlState.hpp"
#include "gamecore/JobState.hpp"
#include "gamecore/LevelEvents.hpp"
#include "gamecore/LevelState.hpp"
#include "gamecore/RegistryValues.hpp"

#include <cstddef>
#include <memory>
#include <vector>

namespace hb {

// Everything the game keeps for a run of the application: the level and its clock, the job, the
// control state, the registry's values, the level's events, and the one object of each run-long kind
// that the higher folders keep here (the game manager, the player model, the catalogues...). The
// session owns one, a test fixture another, so every run starts from nothing.
//
// A core becomes the current one when it is made (the previous one comes back when it ends) and
// runs every registered setup (HB_GAME_CORE_SETUP) on itself.
class GameCore {
public:
    GameCore();
    ~GameCore();
    GameCore(const GameCore&) = delete;
    GameCore& operator=(const GameCore&) = delete;

    // The core of the running session or test. Game code runs only while one lives.
    static GameCore& current() {
        if (current_ == nullptr) {
            missing();
        }
        return *current_;
    }
    static bool exists() { return current_ != nullptr; }

    // The run's one T: made on first use and ended with the core, the last made first.
    template <class T>
    T& get() {
        const std::size_t slot = slotOf<T>();
        if (T* made = find<T>()) {
            return *made;
        }
        beginMaking(slot);
        auto object = std::make_unique<Held<T>>();
        T& made = object->value;
        finishMaking(slot, std::move(object));
        return made;
    }
    // Null until made.
    template <class T>
    T* find() const {
        const std::size_t slot = slotOf<T>();
        if (slot >= bySlot_.size() || bySlot_[slot] == nullptr) {
            return nullptr;
        }
        return &static_cast<Held<T>*>(bySlot_[slot])->value;
    }
    // Keeps a subscription for the life of the core.
    void keep(Subscription subscription) { kept_.push_back(std::move(subscription)); }

    LevelEvents events;
    LevelState level;
    JobState job;
    ControlState controls;
    RegistryValues registry;

private:
    struct Holder {
        virtual ~Holder() = default;
        std::size_t slot = 0;
    };
    template <class T>
    struct Held : Holder {
        T value;
    };

    [[noreturn]] static void missing();
    static std::size_t nextSlot();
    template <class T>
    static std::size_t slotOf() {
        static const std::size_t slot = nextSlot();
        return slot;
    }
    void beginMaking(std::size_t slot);
    void finishMaking(std::size_t slot, std::unique_ptr<Holder> object);

    std::vector<Subscription> kept_;
    std::vector<Holder*> bySlot_;
    std::vector<bool> making_;
    std::vector<std::unique_ptr<Holder>> made_; // in the order they were made
    GameCore* previous_ = nullptr;
    static inline GameCore* current_ = nullptr;
};

} // namespace hb
