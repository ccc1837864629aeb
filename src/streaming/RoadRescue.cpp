/*
 * Puts the player's truck back on the nearest road when it has been out of the world, or in free
 * roam on its side, for long enough. update runs two timers and remembers the last position that
 * outOfTheWorld accepted. When either timer is full, nearestRoad looks for a pose from that
 * position, and putBack moves the truck there along with its trailer. If no road is loaded the
 * truck stays where it is and the timers start over.
 */
#include "streaming/RoadRescue.hpp"

#include "gameflow/GameManager.hpp"
#include "gameflow/GameScript.hpp"
#include "gameflow/GroundPlacement.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/World.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "streaming/RoadStrip.hpp"
#include "vehicle/TrailerController.hpp"
#include "vehicle/TruckController.hpp"

#include <limits>

namespace hb {

HB_DEFINE_BEHAVIOUR(RoadRescue) {}

namespace {

constexpr float groundSearch = 500.0f; // m below the truck that still counts as ground under it
constexpr float skyHeight = 1000.0f;   // m above the truck where the look for the terrain above starts
constexpr float buriedDepth = 2.0f;    // m of terrain above the truck that means it went through
// The truck's up against the world's: below the first it lies on its side, above the second it stands
// again; between the two, rocking on its side, it keeps counting.
constexpr float onItsSide = 0.3f;
constexpr float standing = 0.7f;
constexpr float liftAboveRoad = 1.5f; // m, so the wheels settle onto the road

} // namespace

bool RoadRescue::outOfTheWorld(Vec3 at) {
    // No ground below means that the truck fell past everything or drove off the edge.
    if (!GroundPlacement::groundHeight(at, 2.0f, groundSearch)) {
        return true;
    }
    const int terrain = Physics::nameToLayer("Terrain");
    RaycastHit hit;
    const Vec3 sky = at + math::up * skyHeight;
    // The ray ends at the truck's own height, so it meets only terrain above it. For a truck at
    // height 10, terrain at 13 counts as buried and terrain at 11.5 does not. The layer is tested
    // first because a negative number cannot be shifted by.
    return terrain >= 0 && Physics::raycast(sky, -math::up, hit, skyHeight, LayerMask{1} << terrain) &&
           hit.point.y > at.y + buriedDepth;
}

std::optional<RoadRescue::Pose> RoadRescue::nearestRoad(Vec3 near, Vec3 heading) {
    float best = std::numeric_limits<float>::infinity();
    std::optional<Pose> found;
    for (const RoadStrip* road : World::current().findObjectsOfType<RoadStrip>()) {
        const Transform& at = road->transform();
        for (std::size_t i = 1; i < road->points.size(); ++i) {
            const Vec3 a = at.transformPoint(road->points[i - 1]);
            const Vec3 b = at.transformPoint(road->points[i]);
            const Vec3 segment = b - a;
            const float length2 = glm::dot(segment, segment);
            // Repeated points have no direction and would divide by zero below.
            if (length2 <= 0.0f) {
                continue;
            }
            // The clamp holds the nearest point on the segment, so beyond an end it is that end.
            const float t = math::clamp01(glm::dot(near - a, segment) / length2);
            const Vec3 point = a + segment * t;
            const float distance = glm::distance(point, near);
            if (distance >= best) {
                continue;
            }
            best = distance;
            Vec3 along = glm::normalize(Vec3(segment.x, 0.0f, segment.z));
            // Of the road's two directions this keeps the one closer to the truck's heading. Only
            // the sign matters, so the heading need not be level or of unit length.
            if (glm::dot(along, heading) < 0.0f) {
                along = -along;
            }
            found = Pose{point + math::up * liftAboveRoad, math::lookRotation(along, math::up)};
        }
    }
    return found;
}

void RoadRescue::putBack(TruckController& truck, const Pose& pose) {
    Transform& body = truck.transform();
    // The trailer keeps its place behind the truck.
    TrailerController* trailer = truck.hasTrailer || GameManager::instance().getCurrentLevel().hasTrailer
                                     ? findObjectOfType<TrailerController>()
                                     : nullptr;
    // Offset and turn are taken relative to the truck before it moves; after the move they would
    // describe the wrong place.
    const Vec3 trailerOffset =
        trailer != nullptr ? body.inverseTransformPoint(trailer->transform().position()) : Vec3(0.0f);
    const Quat trailerTurn = trailer != nullptr
                                 ? glm::inverse(body.rotation()) * trailer->transform().rotation()
                                 : Quat(1, 0, 0, 0);
    body.setPositionAndRotation(pose.position, pose.rotation);
    for (Rigidbody* rigid : {truck.getComponent<Rigidbody>(),
                             trailer != nullptr ? trailer->getComponent<Rigidbody>() : nullptr}) {
        if (rigid != nullptr) {
            // Otherwise the speed gained in the fall would carry on at the new place.
            rigid->setVelocity(Vec3(0.0f));
            rigid->setAngularVelocity(Vec3(0.0f));
        }
    }
    if (trailer != nullptr) {
        // This must follow the truck's move, since body now maps the old offset to the new place.
        trailer->transform().setPositionAndRotation(body.transformPoint(trailerOffset),
                                                    pose.rotation * trailerTurn);
    }
    Log::info("The truck left the world and was put back on the road");
}

void RoadRescue::update() {
    const GameScript* script = GameScript::instance();
    TruckController* truck = script != nullptr ? script->currentVehicleController.get() : nullptr;
    GameManager& game = GameManager::instance();
    const float deltaTime = Time::deltaTime();
    // A frame without elapsed time, as in a pause, must not count or trigger a rescue.
    if (truck == nullptr || game.isGameFinished || deltaTime <= 0.0f) {
        return;
    }
    const Transform& body = truck->transform();
    if (outOfTheWorld(body.position())) {
        lostFor_ += deltaTime;
    } else {
        lostFor_ = 0;
        // The position is kept only while it is good, so a long fall does not shift the search for
        // a road away from where the truck left.
        lastInTheWorld_ = body.position();
        everInTheWorld_ = true;
    }
    const bool freeRoam = game.getCurrentLevel()._gameType == Level::GameType::Free;
    const float upright = glm::dot(body.up(), math::up);
    // The limits are about 73 and 46 degrees of tilt. At an upright of 0.5 neither branch runs, so
    // the timer holds its value instead of growing or clearing.
    if (freeRoam && upright < onItsSide) {
        onSideFor_ += deltaTime;
    } else if (!freeRoam || upright > standing) {
        onSideFor_ = 0;
    }
    if (lostFor_ < lostSeconds && onSideFor_ < onSideSeconds) {
        return;
    }
    // Both timers restart, so the truck gets the full time to settle before another rescue.
    lostFor_ = 0;
    onSideFor_ = 0;
    // A truck that has not yet been in the world has no remembered position, so the search starts
    // from where it is.
    const Vec3 from = everInTheWorld_ ? lastInTheWorld_ : body.position();
    if (const std::optional<Pose> pose = nearestRoad(from, body.forward())) {
        putBack(*truck, *pose);
    }
}

} // namespace hb
