#pragma once

// The driving figures of a playable truck, measured on a flat asphalt slab built in code: the truck
// asset is loaded and spawned as a level start does, then driven only through TruckController::Move
// once per 1/40 s frame. Shared by the figures test and the measuring program, so both read the same
// numbers. Plain C++, no test framework.

#include "../player/FreshRun.hpp"
#include "../vehicle/TestWorldRun.hpp"
#include "gameflow/GameManager.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/render/AssetFolder.hpp"
#include "platform/scene/Instantiate.hpp"
#include "platform/scene/SceneManager.hpp"
#include "vehicle/TruckController.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace hb::test {

inline constexpr float frameLength = 0.025f; // the game's 40 frames per second
inline constexpr float mphToKmh = 1.609344f;

// One truck on a strip of asphalt 300 m wide and 10 km long, standing at its south end facing north (+z);
// the strip climbs toward the north by `slopeDegrees`.
class ProvingGround {
public:
    explicit ProvingGround(const std::string& truckName, int itemIndex = -1, float slopeDegrees = 0.0f) {
        AssetFolder::set(TestWorldRun::assets());
        auto level = std::make_shared<Level>("proving ground", Level::GameType::Free, "ProvingGround");
        level->itemIndex = itemIndex;
        const GameObject* original = scenes.resources().load("Trucks/" + truckName);
        level->hasTrailer =
            original != nullptr && original->getComponentInChildren<TrailerController>() != nullptr;
        GameManager::instance().setCurrentLevel(level);

        // Slabs of 100 m: the collision tests lose precision on boxes kilometres long.
        const Quat tilt = math::euler(-slopeDegrees, 0, 0);
        for (int x = -1; x <= 1; ++x) {
            for (int z = -50; z < 50; ++z) {
                GameObject& slab = GameObject::create("Asphalt");
                slab.transform().setRotation(tilt);
                slab.setLayer(Physics::nameToLayer("Asphalt"));
                BoxCollider& top = slab.addComponent<BoxCollider>();
                top.center = {100.0f * static_cast<float>(x), -1.0f, 100.0f * (static_cast<float>(z) + 0.5f)};
                top.size = {100.0f, 2.0f, 100.0f};
            }
        }
        if (original != nullptr) {
            GameObject& copy = instantiate(*original, tilt * Vec3{0.0f, 0.3f, -4500.0f}, tilt);
            truck = copy.getComponent<TruckController>();
            body = copy.getComponent<Rigidbody>();
        }
        for (int i = 0; i < 120 && ready(); ++i) { // 3 s to settle on the springs, cargo aboard, brakes on
            drive(0, 0, 1);
        }
    }

    bool ready() const { return truck != nullptr && body != nullptr; }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            run.world.frame(frameLength);
        }
    }
    // One frame with these inputs handed to the truck first, as the driving scene does.
    void drive(float steer, float throttle, float brake) {
        truck->Move(steer, throttle, brake);
        run.world.frame(frameLength);
    }

    float speedKmh() const { return glm::length(body->velocity()) * 3.6f; }
    // Along the truck's own forward axis, m/s; negative when rolling back.
    float forwardSpeed() const { return glm::dot(body->velocity(), truck->transform().forward()); }
    Vec3 position() const { return truck->transform().position(); }
    bool upright() const { return truck->transform().up().y > 0.7f; }
    float heading() const {
        return std::atan2(truck->transform().forward().x, truck->transform().forward().z);
    }

    FreshRun run;
    SceneManager scenes{run.world, TestWorldRun::assets()};
    PhysicsWorld physics{run.world, collisionLayersOf(scenes.settings())};
    TruckController* truck = nullptr;
    Rigidbody* body = nullptr;
};

struct Acceleration {
    float secondsTo30 = std::numeric_limits<float>::infinity(); // 0 to 30 km/h
    float secondsTo50 = std::numeric_limits<float>::infinity(); // 0 to 50 km/h
    float topSpeedKmh = 0;                                      // after `seconds` of full throttle
};

// Full throttle from a standstill, straight ahead.
inline Acceleration accelerate(ProvingGround& ground, float seconds) {
    Acceleration result;
    const int count = static_cast<int>(seconds / frameLength);
    for (int i = 1; i <= count; ++i) {
        ground.drive(0, 1, 0);
        const float kmh = ground.speedKmh();
        for (auto [mark, time] :
             {std::pair{30.0f, &result.secondsTo30}, std::pair{50.0f, &result.secondsTo50}}) {
            if (kmh >= mark && std::isinf(*time)) {
                *time = static_cast<float>(i) * frameLength;
            }
        }
        result.topSpeedKmh = std::max(result.topSpeedKmh, kmh);
    }
    return result;
}

// Full throttle up the ground's slope from a standstill: the speed (km/h) held after `seconds`, or 0 when
// the truck rolled back instead.
inline float climbingSpeed(ProvingGround& ground, float seconds = 40.0f) {
    const int count = static_cast<int>(seconds / frameLength);
    for (int i = 0; i < count; ++i) {
        ground.drive(0, 1, 0);
    }
    return ground.forwardSpeed() > 0.0f ? ground.speedKmh() : 0.0f;
}

// Straight ahead at full throttle until 50 km/h; false when the truck never gets there.
inline bool reach50(ProvingGround& ground) {
    for (int i = 0; i < 60 * 40 && ground.speedKmh() < 50.0f; ++i) {
        ground.drive(0, 1, 0);
    }
    return ground.speedKmh() >= 50.0f;
}

// Metres from 50 km/h until the truck stands (or stops rolling forward), with these pedals held.
inline float stoppingDistance(ProvingGround& ground, float throttle, float brake, float maxSeconds = 120) {
    if (!reach50(ground)) {
        return std::numeric_limits<float>::infinity();
    }
    const Vec3 start = ground.position();
    const int count = static_cast<int>(maxSeconds / frameLength);
    for (int i = 0; i < count && ground.forwardSpeed() > 0.05f; ++i) {
        ground.drive(0, throttle, brake);
    }
    if (ground.forwardSpeed() > 0.05f) {
        return std::numeric_limits<float>::infinity();
    }
    const Vec3 travelled = ground.position() - start;
    return std::hypot(travelled.x, travelled.z);
}

struct Swerve {
    float maxRollDegrees = 0; // the most the body leaned over
    bool upright = true;      // on its wheels afterwards
};

// At `kmh` straight ahead, the steering flicked fully one way for half a second and fully back for
// another, as a tap on each steering button does; then 4 s straight on.
inline Swerve swerve(ProvingGround& ground, float kmh) {
    Swerve result;
    for (int i = 0; i < 60 * 40 && ground.speedKmh() < kmh; ++i) {
        ground.drive(0, 1, 0);
    }
    for (int i = 0; i < 200; ++i) {
        const float steer = i < 20 ? 1.0f : (i < 40 ? -1.0f : 0.0f);
        ground.drive(steer, ground.speedKmh() < kmh ? 1.0f : 0.0f, 0);
        const float lean = std::acos(std::clamp(ground.truck->transform().up().y, -1.0f, 1.0f));
        result.maxRollDegrees = std::max(result.maxRollDegrees, lean * math::rad2Deg);
    }
    result.upright = ground.upright();
    return result;
}

struct TurningCircle {
    float outerRadius = std::numeric_limits<float>::infinity(); // the farthest point of any body's outline, m
    float innerRadius = 0;                                      // the nearest point of any body's outline, m
    float truckOuterRadius = std::numeric_limits<float>::infinity(); // the truck alone, without its trailer
    float speedKmh = 0;                                              // average over the circle
    bool upright = true;
};

// Points on the outline of a body's solid boxes (seen from above: the edges of each box's base).
inline void outlinePoints(const Rigidbody& body, std::vector<Vec3>& out) {
    for (const BoxCollider* box : body.getComponentsInChildren<BoxCollider>()) {
        if (box->isTrigger || box->attachedRigidbody() != &body) {
            continue;
        }
        const Vec3 h = box->size * 0.5f;
        const Vec3 corners[] = {{-h.x, 0, -h.z}, {h.x, 0, -h.z}, {h.x, 0, h.z}, {-h.x, 0, h.z}};
        for (int c = 0; c < 4; ++c) {
            for (int s = 0; s < 8; ++s) {
                const float t = static_cast<float>(s) / 8.0f;
                const Vec3 local = box->center + corners[c] + (corners[(c + 1) % 4] - corners[c]) * t;
                out.push_back(box->transform().transformPoint(local));
            }
        }
    }
}

// The centre of the circle through the points (least squares, in the ground plane).
inline Vec3 circleCentre(const std::vector<Vec3>& path) {
    double sx = 0, sz = 0, sxx = 0, szz = 0, sxz = 0, sr = 0, sxr = 0, szr = 0;
    const double n = static_cast<double>(path.size());
    for (const Vec3& p : path) {
        const double x = p.x, z = p.z, rr = x * x + z * z;
        sx += x, sz += z, sxx += x * x, szz += z * z, sxz += x * z, sr += rr, sxr += x * rr, szr += z * rr;
    }
    // Solve for the circle x² + z² + a·x + b·z + c = 0 by its normal equations.
    const double m[3][4] = {{sxx, sxz, sx, -sxr}, {sxz, szz, sz, -szr}, {sx, sz, n, -sr}};
    double a[3][4];
    std::copy(&m[0][0], &m[0][0] + 12, &a[0][0]);
    for (int col = 0; col < 3; ++col) {
        for (int row = col + 1; row < 3; ++row) {
            const double f = a[row][col] / a[col][col];
            for (int k = col; k < 4; ++k) {
                a[row][k] -= f * a[col][k];
            }
        }
    }
    double solution[3];
    for (int row = 2; row >= 0; --row) {
        double v = a[row][3];
        for (int k = row + 1; k < 3; ++k) {
            v -= a[row][k] * solution[k];
        }
        solution[row] = v / a[row][row];
    }
    return {static_cast<float>(-solution[0] / 2), 0.0f, static_cast<float>(-solution[1] / 2)};
}

// Full right steer at about `kmh`, held until the circle is steady, then one full turn measured.
inline TurningCircle turningCircle(ProvingGround& ground, float kmh = 15.0f) {
    TurningCircle result;
    auto step = [&] {
        const float throttle = std::clamp((kmh - ground.speedKmh()) * 0.5f, 0.0f, 1.0f);
        ground.drive(1, throttle, 0);
    };
    for (int i = 0; i < 30 * 40; ++i) { // 30 s into the circle
        step();
    }
    std::vector<Rigidbody*> bodies{ground.body};
    if (auto* trailer = ground.truck->getComponentInChildren<TrailerController>()) {
        bodies.push_back(trailer->getComponent<Rigidbody>());
    }
    struct Sample {
        std::vector<Vec3> truck, all;
    };
    std::vector<Sample> samples;
    std::vector<Vec3> path;
    float turned = 0, last = ground.heading(), speeds = 0;
    while (std::abs(turned) < 2.0f * math::pi && samples.size() < 200 * 40) {
        step();
        const float now = ground.heading();
        turned += std::remainder(now - last, 2.0f * math::pi);
        last = now;
        Sample sample;
        outlinePoints(*bodies[0], sample.truck);
        sample.all = sample.truck;
        for (std::size_t b = 1; b < bodies.size(); ++b) {
            outlinePoints(*bodies[b], sample.all);
        }
        samples.push_back(std::move(sample));
        path.push_back(ground.position());
        speeds += ground.speedKmh();
        result.upright = result.upright && ground.upright();
    }
    if (std::abs(turned) < 2.0f * math::pi) {
        return result; // never came round
    }
    const Vec3 centre = circleCentre(path);
    auto radius = [&](Vec3 p) { return std::hypot(p.x - centre.x, p.z - centre.z); };
    result.outerRadius = result.truckOuterRadius = 0;
    result.innerRadius = std::numeric_limits<float>::infinity();
    for (const Sample& s : samples) {
        for (const Vec3& p : s.all) {
            result.outerRadius = std::max(result.outerRadius, radius(p));
            result.innerRadius = std::min(result.innerRadius, radius(p));
        }
        for (const Vec3& p : s.truck) {
            result.truckOuterRadius = std::max(result.truckOuterRadius, radius(p));
        }
    }
    result.speedKmh = speeds / static_cast<float>(samples.size());
    return result;
}

} // namespace hb::test
