#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/ui/ScrollRect.hpp"

#include <vector>

namespace hb {

// The mini-map: a scrollable map picture with the truck's arrow on it, moved every frame to the truck's
// place and turned to its heading; centred on the arrow when shown, and again when the truck drives the
// arrow near the window's edge (in between, the player may scroll it freely). In a driving scene it follows
// the live truck, elsewhere the pose saved from the last free-roam drive. It also marks the running job's
// destination.
class Map : public Behaviour {
    HB_BEHAVIOUR(Map, Behaviour)

public:
    // World metres per map unit.
    static constexpr float metresPerUnitX = 1.79f;
    static constexpr float metresPerUnitY = 1.8186f;

    // The world point (x, z) at the picture's middle, and how far the picture scrolls (its size less
    // the window's, in map units): the picture's own, as its tool drew it for the world.
    HB_FIELD(Vec2, pictureCentre, Vec2(0.0f), Unit{"m"});
    HB_FIELD(Vec2, scrollRange, Vec2(887.0f, 604.0f));

    HB_FIELD(Handle<GameObject>, scroll, {});
    HB_FIELD(Handle<GameObject>, Arrow, {}); // a child of the picture; its artwork points to +z
    // Optional, a child of the picture: shown at the running job's destination.
    HB_FIELD(Handle<GameObject>, destinationMarker, {});
    // Optional, a child of the picture whose children are dots: they mark the way along the roads to
    // the destination, one every routeDotSpacing metres from the truck on, as many as there are.
    HB_FIELD(Handle<GameObject>, routeDots, {});
    static constexpr float routeDotSpacing = 30.0f; // m
    static constexpr float routeRefreshSeconds = 1.0f;
    // The share of the window's width and height, at each side, where an arrow brings the view round it.
    static constexpr float edgeShare = 0.15f;

    Vec2 worldToMap(Vec3 world) const {
        return {(world.x - pictureCentre.x) / metresPerUnitX, (world.z - pictureCentre.y) / metresPerUnitY};
    }
    // The marker's turn (degrees about its z) for a heading; +x gives -90.
    static float arrowAngle(Vec3 heading);

    void awake() override;
    void onEnable() override;
    // Centred again on the first frame: the level's truck may be spawned after the map was created.
    void start() override;
    void update() override;

    void setArrowPosition();
    void setDirection(Vec3 direction);
    void updateScrollView();

    // Points every `spacing` metres along a line, from its start on.
    static std::vector<Vec3> everyMetres(const std::vector<Vec3>& line, float spacing, std::size_t most);

private:
    void showOnlyWhileDriving();
    void keepArrowInView();
    void markDestination();
    void markRoute();

    float posX_ = 0.0f;
    float posY_ = 0.0f;
    Handle<ui::ScrollRect> scrollRect_;
    Vec3 lastPosition_{0.0f};
    bool arrowWasInside_ = false;
    Vec2 lastViewPosition_{-1.0f};
    float routeAge_ = routeRefreshSeconds;
};

} // namespace hb
