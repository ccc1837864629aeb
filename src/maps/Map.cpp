/*
 * Places the mini-map's arrow, destination marker and route dots from world positions and scrolls
 * the picture under its window. They share worldToMap, which uses world x and z and ignores
 * height. Each frame the arrow is placed first, because keepArrowInView then judges that new place
 * against the window. The view's last position and whether the arrow was inside are kept between
 * frames to tell a truck driving out from a player scrolling. The route is refreshed on a slower
 * beat than the rest.
 */
#include "maps/Map.hpp"

#include "gameflow/GameManager.hpp"
#include "gameflow/GameScript.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "player/PlayerModel.hpp"
#include "streaming/RoadGraph.hpp"

#include <cmath>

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
        // Fetched before the first updateScrollView, which moves the view only through this
        // handle.
        scrollRect_ = scroll->getComponent<ui::ScrollRect>();
    }
    updateScrollView();
    setArrowPosition();
}

void Map::onEnable() {
    // The arrow goes first: updateScrollView centres on the arrow's place, so the other order
    // would centre on the old one.
    setArrowPosition();
    updateScrollView();
}

void Map::start() {
    setArrowPosition();
    updateScrollView();
}

void Map::update() {
    showOnlyWhileDriving();
    setArrowPosition();
    keepArrowInView();
    markDestination();
    markRoute();
}

void Map::showOnlyWhileDriving() {
    // The in-game pages (pause, world map, won, failed) see-through cover the scene, and the driving
    // HUD goes while they are up; the map, on a canvas of its own, must go with it.
    const bool driving = Time::timeScale() != 0.0f && !GameManager::instance().isGameFinished;
    // Written only on a change. It is the canvas that is switched, not this object, so update can
    // switch it on again when driving resumes.
    if (auto* canvas = getComponentInParent<ui::Canvas>();
        canvas != nullptr && canvas->enabled() != driving) {
        canvas->setEnabled(driving);
    }
}

void Map::setArrowPosition() {
    Vec3 position;
    Vec3 heading;
    const GameScript* script = GameScript::instance();
    // Without a live truck the saved pose is shown; (0, 50, 0) stands in when no position was
    // saved.
    if (script == nullptr || !script->vehicle) {
        lastPosition_ = PlayerModel::instance().getLastPosition(Vec3(0, 50, 0));
        position = lastPosition_;
        heading = PlayerModel::instance().getVehicleForward();
    } else {
        position = script->vehicle->transform().position();
        heading = script->vehicle->transform().forward();
    }
    // World z becomes map y. With pictureCentre at 0, a truck at x = 179 m lands at 179 / 1.79 =
    // 100 map units.
    const Vec2 onMap = worldToMap(position);
    posX_ = onMap.x;
    posY_ = onMap.y;
    setDirection(heading);
    if (Arrow) {
        Arrow->transform().setLocalPosition({posX_, posY_, 0.0f});
    }
}

void Map::keepArrowInView() {
    const ui::ScrollRect* view = scrollRect_.get();
    const ui::RectTransform* window = view != nullptr ? view->viewRect() : nullptr;
    if (window == nullptr || !Arrow) {
        return;
    }
    const ui::Rect shown = window->worldBounds();
    // Bounds and arrow are both compared in world space. A window from x = 100 to 500 has a margin
    // of 400 * 0.15 = 60, so the arrow counts as inside from 160 to 440.
    const Vec2 margin = shown.size() * edgeShare;
    const ui::Rect inner = ui::Rect::fromMinMax(shown.min() + margin, shown.max() - margin);
    const bool inside = inner.contains(Vec2(Arrow->transform().position()));
    // Only a truck driving out brings the view round it: one the player scrolled away stays away, and
    // at the picture's end, where the view cannot follow, nothing is done frame after frame.
    const bool scrolledByThePlayer = view->normalizedPosition() != lastViewPosition_;
    // arrowWasInside_ starts false, so the first frame does not move the view; the arrow must have
    // been seen inside once before leaving counts.
    if (!inside && arrowWasInside_ && !scrolledByThePlayer) {
        updateScrollView();
    }
    // Tested again rather than reusing inside, since updateScrollView may have moved the picture
    // and the arrow with it.
    arrowWasInside_ = inner.contains(Vec2(Arrow->transform().position()));
    // A view position that differs from this one at the next call is taken as the player's
    // scrolling, so it has to be stored after the view's own move.
    lastViewPosition_ = view->normalizedPosition();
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
    // An arrow at the picture's middle gives 0.5, the middle of the scroll range. With a range of
    // 887, x = 221.75 gives 0.25 + 0.5 = 0.75, and x = 443.5 gives 1, the far end. Both parts of
    // scrollRange must be non-zero.
    const Vec2 wanted{marker.x / scrollRange.x + 0.5f, marker.y / scrollRange.y + 0.5f};
    if (ui::ScrollRect* view = scrollRect_.get()) {
        view->setNormalizedPosition(wanted);
        // Read back because the view may not reach the wanted position near the picture's end; the
        // two log lines show both.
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

// Walks the line segment by segment, carrying the distance still to go over each corner so that
// the spacing is measured along the whole line. spacing must be above 0; fewer than two vertices
// give no points, and `most` caps the count.
std::vector<Vec3> Map::everyMetres(const std::vector<Vec3>& line, float spacing, std::size_t most) {
    std::vector<Vec3> points;
    float untilNext = 0.0f;
    for (std::size_t i = 1; i < line.size() && points.size() < most; ++i) {
        const Vec3 from = line[i - 1];
        const float length = glm::length(line[i] - from);
        // A repeated vertex has length 0, so the body, which divides by the length, is not
        // entered. A point falling exactly on a corner is left to the next segment and so is not
        // made twice.
        for (float along = untilNext; along < length && points.size() < most; along += spacing) {
            points.push_back(from + (line[i] - from) * (along / length));
        }
        // With a spacing of 30 and a first segment of 50, points fall at 0 and 30; fmod(0 - 50,
        // 30) is -20, and adding 30 gives 10. The next point is thus 10 into the second segment,
        // 60 along the line.
        untilNext = std::fmod(untilNext - length, spacing);
        if (untilNext < 0.0f) {
            untilNext += spacing;
        }
    }
    return points;
}

void Map::markRoute() {
    GameObject* dots = routeDots.get();
    const GameScript* script = GameScript::instance();
    if (dots == nullptr) {
        return;
    }
    const GameManager& manager = GameManager::instance();
    const bool shown = manager.isJobStarted && script != nullptr && script->vehicle;
    // Done before the early return below, so the dots vanish as soon as the job ends and not at
    // the next refresh.
    dots->setActive(shown);
    routeAge_ += Time::unscaledDeltaTime();
    // routeAge_ starts at the full refresh time and also grows while the dots are hidden, so a
    // route first shown is laid out at once. Searching the roads only once a second keeps the
    // search out of most frames.
    if (!shown || routeAge_ < routeRefreshSeconds) {
        return;
    }
    routeAge_ = 0.0f;
    const Transform& holder = dots->transform();
    const std::vector<Vec3> way = RoadGraph::ofLoadedRoads().route(script->vehicle->transform().position(),
                                                                   manager.jobDestinationPosition);
    const std::vector<Transform*>& slots = holder.children();
    // The dots in the scene set the reach: 20 of them mark 0 to 570 m ahead of the truck. Those
    // left over on a shorter way are switched off below, all of them when no way is found.
    const std::vector<Vec3> marks = everyMetres(way, routeDotSpacing, slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        GameObject& dot = slots[i]->gameObject();
        dot.setActive(i < marks.size());
        if (i < marks.size()) {
            const Vec2 onMap = worldToMap(marks[i]);
            dot.transform().setLocalPosition({onMap.x, onMap.y, 0.0f});
        }
    }
}

} // namespace hb
