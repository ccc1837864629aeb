/*
 * Runs and displays a clock whose time is kept in the GameManager, not here, so every instance
 * shows the same time. start picks the counting direction and sets up the text, fixedUpdate moves
 * the clock and update prints it.
 */
#include "ui/TimerScript.hpp"

#include "gameflow/GameManager.hpp"
#include "gameflow/TimerUtil.hpp"
#include "platform/core/Time.hpp"
#include "platform/ui/RectTransform.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(TimerScript) {}

namespace {

constexpr float freeTextOpacity = 0.9f;
constexpr float freeTextScale = 0.65f;

} // namespace

void TimerScript::start() {
    GameManager& game = GameManager::instance();
    // Read ahead of the early returns because fixedUpdate needs the direction even without a text.
    isDownTimer = game.timerTime > 0;
    text = getComponent<ui::Text>();
    if (game.isTimeTrackerNeeded() || !text) {
        return;
    }
    if (game.getCurrentLevel().gameType() != "free") {
        text->text.clear();
        return;
    }
    text->text = "FREE";
    text->color.a = freeTextOpacity;
    ui::RectTransform& rect = text->rectTransform();
    const Vec2 size = rect.rect().size() * freeTextScale;
    rect.setSizeWithCurrentAnchors(ui::RectTransform::Axis::Horizontal, size.x);
    rect.setSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, size.y);
}

void TimerScript::update() {
    GameManager& game = GameManager::instance();
    if (text && game.isTimeTrackerNeeded()) {
        text->text = TimerUtil::timeToString(game.timerTime);
    }
}

// Physics steps stand still while the time scale is 0, and so does the clock.
void TimerScript::fixedUpdate() {
    if (!isCounterMainTimer) {
        return;
    }
    GameManager& game = GameManager::instance();
    game.timerTime += isDownTimer ? -Time::deltaTime() : Time::deltaTime();
    // With 0.01 s left, a step of 0.02 s gives -0.01, which is set back to 0 before the finish is
    // reported, so timerFinished sees no negative time.
    if (game.timerTime < 0) {
        game.timerTime = 0;
        game.timerFinished();
    }
}

} // namespace hb
