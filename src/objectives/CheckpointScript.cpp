/*
 * Runs a checkpoint gate from its registration to its removal. Entry by the player switches the
 * colliders off and schedules two delayed calls: makePassed reports the pass, adds time and starts
 * the animation, and lateDestroy removes the gate. entered_ covers the time from entry to the
 * pass, and passed_ lets update animate from then on. A gate born from a spot also asks that spot
 * for the next one.
 */
#include "objectives/CheckpointScript.hpp"

#include "gameflow/GameManager.hpp"
#include "objectives/CheckpointBornPositionScript.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/core/World.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace hb {

namespace {
// The colliders of the gate being switched off, in a list made before play: gates pass again and again.
std::vector<Collider*> passingColliders = [] {
    std::vector<Collider*> list;
    list.reserve(16);
    return list;
}();
} // namespace

HB_DEFINE_BEHAVIOUR(CheckpointScript) {
    // invoke looks both methods up by these names; a renamed one has to be changed in
    // onTriggerEnter too.
    type.method("makePassed", &CheckpointScript::makePassed);
    type.method("lateDestroy", &CheckpointScript::lateDestroy);
}

void CheckpointScript::start() {
    GameManager& manager = GameManager::instance();
    manager.registerCheckpoint();
    // The goal lies 2.5 below the gate's origin. Each gate that starts overwrites it, so among
    // gates the latest one counts.
    manager.goalPosition = transform().position() + Vec3(0.0f, -2.5f, 0.0f);
}

void CheckpointScript::onTriggerEnter(Collider& other) {
    // A second entry must not count twice, even before the colliders are off.
    if (passed_ || entered_ || !other.compareTag("Player")) {
        return;
    }
    entered_ = true;
    switchCollidersOff();
    // Both delays run from the entry, so lateDestroyTime has to be the longer one. With 0.5 s and
    // 2 s, the animation has 1.5 s to play.
    invoke("makePassed", makePassedTime);
    invoke("lateDestroy", lateDestroyTime);
}

void CheckpointScript::switchCollidersOff() {
    // Taken while in use, should switching one off pass another gate.
    std::vector<Collider*> colliders = std::move(passingColliders);
    // Drops the previous gate's pointers but keeps the reserved room.
    colliders.clear();
    gameObject().getComponentsInChildren<Collider>(colliders, true);
    for (Collider* collider : colliders) {
        collider->setEnabled(false);
    }
    // Handed back so that the next gate finds the room already made.
    passingColliders = std::move(colliders);
}

void CheckpointScript::makePassed() {
    // Null for a gate that no spot has spawned; it then counts as passed without calling up
    // another.
    if (CheckpointBornPositionScript* parent = parentPosition_.get()) {
        parent->sendBornCommandToRandomNearBornPosition();
    }
    GameManager& manager = GameManager::instance();
    manager.enterPositionEvent("checkpoint");
    // The gate's own bonus and the level's add up: 5 s and 10 s put 15 s on the clock.
    manager.timerTime += timeToAdd + manager.getCurrentLevel().checkPointTimeToAdd;
    passed_ = true;
}

void CheckpointScript::lateDestroy() {
    World::current().destroy(gameObject());
}

void CheckpointScript::setParentPosition(CheckpointBornPositionScript* parent) {
    parentPosition_ = parent;
}

void CheckpointScript::update() {
    if (!passed_) {
        return;
    }
    Transform& t = transform();
    // Each frame takes 7 % off what is left: 1, 0.93, 0.865 and so on, about 0.013 after 60
    // frames. It nears 0 without reaching it, so lateDestroy does the removing.
    t.setLocalScale(math::lerp(t.localScale(), Vec3(0.0f), 0.07f));
    if (flyAnimation) {
        // Going 0.7 of the way to a point one step off moves the gate by (-0.7, 0.7, 0) each
        // frame.
        t.setPosition(math::lerp(t.position(), t.position() + Vec3(-1.0f, 1.0f, 0.0f), 0.7f));
    }
    if (fadeAnimation) {
        if (auto* renderer = getComponent<MeshRenderer>()) {
            Color colour = renderer->material.color;
            // From 1 the alpha fades in about 20 frames. A step may land below 0, as from 0.03 to
            // -0.02, and the next frame sets it to 0.
            if (colour.a > 0.0f) {
                colour.a -= 0.05f;
            } else if (colour.a < 0.0f) {
                colour.a = 0.0f;
            }
            renderer->material.color = colour;
        }
    }
}

} // namespace hb
