#include "maps/Map.hpp"

#include "gameflow/GameManager.hpp"
#include "gameflow/GameScript.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "player/PlayerModel.hpp"

namespace hb {

HB_DEFINE_BEHAVIOUR(Map) {
    type.method("setArrowPosition", &Map::setArrowPosition);
    type.method("updateScrollView", &Map::updateScrollView);
}

float Map::arrowAngle(Vec3 heading) {
    return math::signedAngle(heading, Vec3(0, 0, 1), Vec3(0, 1, 0));
}

void Map::awake() {
    if (scroll) {
        scrollRect_ = scroll->getComponent<ui::ScrollRect>();
    }
    updateScrollView();
    setArrowPosition();
}

void Map::onEnable() {
    setArrowPosition();
    updateScrollView();
}

void Map::start() {
    setArrowPosition();
    updateScrollView();
}

void Map::update() {
    setArrowPosition();
    markDestination();
}

void Map::setArrowPosition() {
    Vec3 position;
    Vec3 heading;
    const GameScript* script = GameScript::instance();
    if (script == nullptr || !script->vehicle) {
        lastPosition_ = PlayerModel::instance().getLastPosition(Vec3(0, 50, 0));
        position = lastPosition_;
        heading = PlayerModel::instance().getVehicleForward();
    } else {
        position = script->vehicle->transform().position();
        heading = script->vehicle->transform().forward();
    }
    const Vec2 onMap = worldToMap(position);
    posX_ = onMap.x;
    posY_ = onMap.y;
    setDirection(heading);
    if (Arrow) {
        Arrow->transform().setLocalPosition({posX_, posY_, 0.0f});
    }
}

void Map::setDirection(Vec3 direction) {
    if (Arrow) {
        Arrow->transform().setLocalEulerAngles({0.0f, 0.0f, arrowAngle(direction)});
    }
}

void Map::updateScrollView() {
    if (!Arrow) {
        return;
    }
    const Vec3 marker = Arrow->transform().localPosition();
    const Vec2 wanted{marker.x / scrollRangeX + 0.5f, marker.y / scrollRangeY + 0.5f};
    if (ui::ScrollRect* view = scrollRect_.get()) {
        view->setNormalizedPosition(wanted);
        const Vec2 applied = view->normalizedPosition();
        Log::info("<color=red> " + std::to_string(applied.x) + " " + std::to_string(applied.y) + " </color>");
    }
    Log::info("<color=purple> " + std::to_string(wanted.x) + " " + std::to_string(wanted.y) + " </color>");
    Log::info("<color=yellow> Arrow " + std::to_string(marker.x) + " " + std::to_string(marker.y) +
              " </color>");
}

void Map::markDestination() {
    if (!destinationMarker) {
        return;
    }
    const GameManager& manager = GameManager::instance();
    destinationMarker->setActive(manager.isJobStarted);
    if (manager.isJobStarted) {
        const Vec2 onMap = worldToMap(manager.jobDestinationPosition);
        destinationMarker->transform().setLocalPosition({onMap.x, onMap.y, 0.0f});
    }
}

} // namespace hb
