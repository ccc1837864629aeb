#pragma once

#include "gameflow/AbstractType.hpp"
#include "gameflow/GameManager.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/kit/TruckSound.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/physics/WheelCollider.hpp"
#include "player/FreshRun.hpp"
#include "vehicle/TrailerController.hpp"
#include "vehicle/TruckController.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace hb::test {

// Game-type rules that only remember what the cargo and the trailer told them.
class RecordingRules : public AbstractType {
public:
    void updateContractPercent(float percent) override { percents.push_back(percent); }
    void trailerBroken() override { ++trailerBreaks; }

    std::vector<float> percents;
    int trailerBreaks = 0;
};

// The project's layers that the truck code names.
inline CollisionLayers truckLayers() {
    CollisionLayers layers;
    layers.setName(4, "Water");
    layers.setName(8, "Player");
    layers.setName(10, "Item");
    layers.setName(11, "FalledItem");
    layers.setName(12, "Asphalt");
    return layers;
}

// A fresh run with physics and a four-wheeled truck built in code: two front wheels, two driven
// rear wheels, a cargo template of `cargoItems` boxes, and rules that record their reports.
class TruckFixture : public testing::Test {
protected:
    static constexpr int cargoItems = 8;

    TruckFixture() {
        auto rules = std::make_unique<RecordingRules>();
        this->rules = rules.get();
        GameManager::instance().gameTypeHandler = std::move(rules);
        Log::setEcho(false);
    }
    ~TruckFixture() override { Log::setEcho(true); }

    GameObject& child(GameObject& parent, const std::string& name, Vec3 position = Vec3{0.0f}) {
        GameObject& object = GameObject::createUnattached(name);
        object.transform().setParent(&parent.transform(), false);
        object.transform().setLocalPosition(position);
        return object;
    }

    // The truck, awake in the scene; its first frame is still to come.
    TruckController& makeTruck(float mass = 10000.0f) {
        GameObject& root = GameObject::createUnattached("Truck");
        root.setTag("Player");
        root.setLayer(8);
        Rigidbody& body = root.addComponent<Rigidbody>();
        body.mass = mass;
        BoxCollider& hull = root.addComponent<BoxCollider>();
        hull.center = {0, 1.2f, 0};
        hull.size = {2.4f, 1.6f, 7.0f};
        TruckController& truck = root.addComponent<TruckController>();
        root.addComponent<TruckSound>();
        truck.canControl = true;
        truck.gearbox.tuning.gearRatio = {2.0f, 1.5f, 0.8f};
        const Vec3 wheelPlaces[] = {
            {-1.1f, 0.6f, 2.4f}, {1.1f, 0.6f, 2.4f}, {-1.1f, 0.6f, -2.2f}, {1.1f, 0.6f, -2.2f}};
        for (const Vec3 place : wheelPlaces) {
            GameObject& wheel = child(root, "Wheel", place);
            truck.Wheel_Colliders.push_back(&wheel.addComponent<WheelCollider>());
            truck.Wheel_Transforms.push_back(&child(root, "WheelMesh", place).transform());
        }
        GameObject& cargo = child(root, "Cargo", {0, 2.2f, -1.5f});
        cargo.setActive(false);
        for (int i = 0; i < cargoItems; ++i) {
            GameObject& item = child(cargo, "Box", {0, 0.5f * static_cast<float>(i), 0});
            item.setTag("Item");
            item.setLayer(10);
            item.addComponent<Rigidbody>().mass = 50.0f;
            item.addComponent<BoxCollider>().size = Vec3{0.4f};
        }
        truck.cargoBed.tuning.itemsList = {&cargo.transform()};
        run.world.attach(root, *run.world.activeScene());
        return truck;
    }

    // A tagged box that is no cargo of any load.
    Collider& looseItem(const std::string& tag = "Item") {
        GameObject& item = GameObject::create("Loose");
        item.setTag(tag);
        return item.addComponent<BoxCollider>();
    }

    // The first item of the truck's live load.
    static Collider& loadedItem(const TruckController& truck, int index = 0) {
        return *truck.cargo().currentItems()->transform().child(index)->gameObject().getComponent<Collider>();
    }

    void frames(int count, float length = 0.02f) {
        for (int i = 0; i < count; ++i) {
            run.world.frame(length);
        }
    }

    FreshRun run;
    PhysicsWorld physics{run.world, truckLayers()};
    RecordingRules* rules = nullptr;
};

} // namespace hb::test
