/*
 * Slides a wide map picture behind a window and places the truck's marker and the destination on
 * it. update first works out mapRect, the picture's place as if centred in the window, and
 * worldToMapPoint gives points relative to that. setPosition then turns such a point into the real
 * slide of the picture and the marker's place in the window. mapRect therefore has to be up to
 * date before any of the other steps, and it does not follow the slide.
 */
#include "maps/WorldMap.hpp"

#include "gameflow/GameManager.hpp"
#include "gameflow/GameScript.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/RectTransform.hpp"
#include "player/PlayerModel.hpp"

#include <algorithm>

namespace hb {

HB_DEFINE_BEHAVIOUR(WorldMap) {}

namespace {
// Null passes through, so callers can hand over an unset handle's pointer and test just the
// result.
ui::RectTransform* rectOf(const Behaviour* component) {
    return component != nullptr ? component->getComponent<ui::RectTransform>() : nullptr;
}
} // namespace

Vec2 WorldMap::windowSize() const {
    const ui::RectTransform* window = rectOf(mask.get());
    return window != nullptr ? window->rect().size() : Vec2(0.0f);
}

// Any scale shared by panel and picture cancels out in the division. A picture 800 wide at scale 1
// in a panel at scale 0.5 counts as 800 * 2 = 1600.
Vec2 WorldMap::pictureSize() const {
    const ui::RectTransform* picture = rectOf(map.get());
    if (picture == nullptr) {
        return Vec2(0.0f);
    }
    // In this panel's own units: the picture's size times how much larger it is drawn than the panel.
    const Vec3 scale = picture->transform().lossyScale() / transform().lossyScale();
    return picture->rect().size() * Vec2(scale.x, scale.y);
}

void WorldMap::start() {
    mapRect = {0.0f, 0.0f, pictureSize().x, pictureSize().y};
}

// The heading's height is dropped so that a truck on a slope turns the marker by its compass
// direction alone.
float WorldMap::markerAngle(Vec3 heading) {
    const Vec3 flat{heading.x, 0.0f, heading.z};
    return -math::signedAngle(Vec3(0, 0, 1), flat, Vec3(0, 1, 0));
}

void WorldMap::update() {
    const Vec2 window = windowSize();
    const Vec2 size = pictureSize();
    // A window of 1000 and a picture of 1600 give x = -300: 300 hang over at each side.
    mapRect = {(window.x - size.x) / 2.0f, 0.0f, size.x, size.y};
    Vec3 position;
    Vec3 heading;
    const GameScript* script = GameScript::instance();
    if (inGame && script != nullptr && script->vehicle) {
        position = script->vehicle->transform().position();
        heading = script->vehicle->transform().forward();
    } else {
        position = PlayerModel::instance().getLastPosition(Vec3(250, 0, 250));
        // The saved rotation is turned into a forward vector so that both branches hand
        // setDirection the same kind of value.
        heading = math::euler(PlayerModel::instance().getLastRotation(Vec3(0.0f))) * Vec3(0, 0, 1);
    }
    setPosition(worldToMapPoint(position));
    setDirection(heading);
    markDestination();
}

// Goes from world metres to a share of the picture, then to window units. With worldRect (0, 0,
// 500, 500), x = 250 and z = 125 give (0.5, 0.25), and inverseY makes that (0.5, 0.75). In a
// mapRect at (-300, 0) sized 1600 by 600 this is (500, 450). worldRect's width and depth must not
// be 0. A point outside worldRect is not held back here.
Vec2 WorldMap::worldToMapPoint(Vec3 worldPoint) const {
    Vec2 p{worldPoint.x - worldRect.x, worldPoint.z - worldRect.y};
    p /= Vec2(worldRect.z, worldRect.w);
    // Swapped before the inversion, so inverseY turns over the picture's vertical axis whichever
    // world axis ends up there.
    if (flip) {
        std::swap(p.x, p.y);
    }
    if (inverseY) {
        p.y = 1.0f - p.y;
    }
    return p * mapRect.size() + mapRect.position();
}

void WorldMap::setPosition(Vec2 position) {
    const float window = windowSize().x;
    const float height = windowSize().y;
    const float picture = mapRect.width;
    const float a = position.x;
    // A picture narrower than the window (a wide screen) stands still in its middle.
    const bool slides = picture > window;
    const float pictureX =
        slides ? std::clamp(window - picture / 2.0f - a, window - picture, 0.0f) : (window - picture) / 2.0f;
    // While the picture can still slide, the marker stays in the middle and the picture moves
    // beneath it.
    float markerX = window / 2.0f;
    if (!slides) {
        markerX = std::clamp(a, 0.0f, window);
    } else if (a > picture / 2.0f) {
        // The picture has stopped at its right end, so the marker moves instead: a = 900 gives 900
        // - 300 = 600, which meets the middle, 500, at a = 800.
        markerX = std::clamp(a - (picture - window) / 2.0f, 0.0f, window);
    } else if (a <= window - picture / 2.0f) {
        // The same at the left end: a = 100 gives 100 + 300 = 400, meeting the middle at a = 200.
        markerX = std::clamp(a + (picture - window) / 2.0f, 0.0f, window);
    }
    const float markerY = std::clamp(position.y, 0.0f, height);
    if (ui::RectTransform* picturePlace = rectOf(map.get())) {
        // Only x slides; the height set in the scene is kept.
        picturePlace->setAnchoredPosition({pictureX, picturePlace->anchoredPosition().y});
    }
    if (ui::RectTransform* marker = rectOf(carPoint.get())) {
        marker->setAnchoredPosition({markerX, markerY});
    }
}

void WorldMap::setDirection(Vec3 direction) {
    if (carPoint) {
        carPoint->transform().setLocalEulerAngles({0.0f, 0.0f, markerAngle(direction)});
    }
}

void WorldMap::markDestination() {
    if (!destinationPoint) {
        return;
    }
    const GameManager& manager = GameManager::instance();
    destinationPoint->gameObject().setActive(manager.isJobStarted);
    if (ui::RectTransform* marker = rectOf(destinationPoint.get());
        marker != nullptr && manager.isJobStarted) {
        // On the picture, which slides: its own left edge is the window's point minus the picture's place.
        const Vec2 onWindow = worldToMapPoint(manager.jobDestinationPosition);
        // A window point of 900 with mapRect.x at -300 gives 1200. mapRect keeps the centred
        // place, so the slide does not enter into it.
        marker->setAnchoredPosition({onWindow.x - mapRect.x, onWindow.y});
    }
}

} // namespace hb
