/*
 * Reveals stars one at a time until as many have been shown as the current game type's rules
 * award. Without rules, or once caught up, the frame counter stands still.
 */
#include "ui/StarsManager.hpp"

#include "gameflow/GameManager.hpp"
#include "platform/core/Log.hpp"
#include "services/SoundEffects.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(StarsManager) {
    type.method("showStars", &StarsManager::showStars);
}

void StarsManager::update() {
    const std::unique_ptr<AbstractType>& rules = GameManager::instance().gameTypeHandler;
    if (!rules || currentStar >= rules->calculateLevelStars()) {
        return;
    }
    // Incremented before the test, so the first star waits 25 frames and the second appears at 50.
    if (++frameCounter % framesPerStar == 0) {
        showStars();
    }
}

void StarsManager::showStars() {
    if (currentStar >= static_cast<int>(stars.size())) {
        Log::error("StarsManager on \"" + gameObject().name() + "\": no star object for star " +
                   std::to_string(currentStar + 1));
    } else if (stars[currentStar]) {
        stars[currentStar]->setActive(true);
    }
    if (SoundEffects* sounds = SoundEffects::instance()) {
        sounds->playSound(sounds->buttonClick3);
    }
    // Advances even when the star object is missing; otherwise update() would retry the same star
    // endlessly.
    ++currentStar;
}

} // namespace hb
