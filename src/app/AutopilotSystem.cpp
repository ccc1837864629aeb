/*
 * Each frame this turns the truck's pose and the current goal into pedal, brake and steering
 * values. beginFrame takes the truck from GameScript, lets follow take over its route if the truck
 * is new, lets runErrands set the goal, and passes a view of the truck to driver_, whose command
 * it copies into InputManager's controls. follow has to come before runErrands, because it
 * replaces the route and clears routedTo_, which makes the next errand plan its way afresh.
 */
#include "app/AutopilotSystem.hpp"

#include "controls/InputManager.hpp"
#include "gameflow/GameManager.hpp"
#include "gameflow/GameScript.hpp"
#include "objectives/AutopilotRoute.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/core/World.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "streaming/RoadGraph.hpp"
#include "vehicle/TruckController.hpp"

namespace hb::app {

void AutopilotSystem::steerToward(float steer) {
    // The buttons move the steering smoothly toward full lock or back to the middle; pulsing them
    // holds it near the wanted angle.
    constexpr float tolerance = 0.08f;
    // With roll at 0.30 and steer at 0.50 only the right button is down, as 0.50 > 0.38; at roll
    // 0.45 both are up. The second test keeps the button down near full lock, where roll comes
    // within the tolerance and the first test would let go.
    InputManager::controls().leftButton = steer < InputManager::controls().roll - tolerance || steer < -0.95f;
    InputManager::controls().rightButton = steer > InputManager::controls().roll + tolerance || steer > 0.95f;
}

void AutopilotSystem::follow(TruckController& truck) {
    if (truck_.get() != &truck) {
        truck_ = &truck;
        routedTo_.reset();
        route_ = World::current().findObjectOfType<AutopilotRoute>();
        if (AutopilotRoute* route = route_.get()) {
            driver_.setRoute(route->points);
            driver_.setCruiseSpeed(route->cruiseSpeed);
        } else {
            driver_.setRoute({});
        }
    }
}

void AutopilotSystem::runErrands(Vec3 truckPosition) {
    const std::optional<Vec3> goal = jobs_.goal(truckPosition);
    if (!goal) {
        driver_.setGoal(GameManager::instance().goalPosition);
        return;
    }
    const std::size_t sections = World::current().scenes().size();
    // A way is kept while the goal stays within 1 unit and the number of loaded scenes is the
    // same, so the road graph is not searched every frame.
    if (!routedTo_ || glm::length(*goal - *routedTo_) > 1.0f || sections != sectionsRouted_) {
        sectionsRouted_ = sections;
        std::vector<Vec3> way = RoadGraph::ofLoadedRoads().route(truckPosition, *goal);
        // The goal closes the list, so the way ends at the goal itself even if the graph returns
        // no points.
        way.push_back(*goal);
        driver_.setRoute(std::move(way));
        routedTo_ = goal;
    }
    driver_.setGoal(*goal);
}

void AutopilotSystem::beginFrame() {
    GameScript* script = GameScript::instance();
    TruckController* truck = script != nullptr ? script->currentVehicleController.get() : nullptr;
    if (truck == nullptr || GameManager::instance().isGameFinished) {
        InputManager::SetButton("Gas Pedal", false);
        InputManager::SetButton("Reverse Pedal", false);
        return;
    }
    follow(*truck);
    const Transform& pose = truck->transform();
    AutopilotView view;
    view.position = pose.position();
    view.forward = pose.forward();
    view.up = pose.up();
    if (const auto* body = truck->getComponent<Rigidbody>()) {
        // Only the part of the velocity along the nose counts, so rolling backwards gives a
        // negative speed.
        view.speed = glm::dot(body->velocity(), view.forward);
    }
    runErrands(view.position);
    const AutopilotCommand command = driver_.drive(view, Time::deltaTime());
    InputManager::controls().gasPedal = command.gas;
    InputManager::controls().reversePedal = command.reverse;
    InputManager::controls().handBrake = command.brake ? 1.0f : 0.0f;
    InputManager::controls().refresh = command.refresh;
    steerToward(command.steer);
}

} // namespace hb::app
