#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Mask.hpp"
#include "platform/ui/Rect.hpp"

namespace hb {

// The world map panel: a wide map picture seen through a masking window, slid sideways every frame
// so that the truck stays in view without showing anything past the picture's ends, with the car
// marker on it turned to the truck's heading. In a driving scene it follows the live truck, in menus
// the pose saved from the last free-roam drive. It also marks the running job's destination.
class WorldMap : public Behaviour {
    HB_BEHAVIOUR(WorldMap, Behaviour)

public:
    HB_FIELD(bool, inGame, true);
    HB_FIELD(Handle<ui::Image>, carPoint, {});
    HB_FIELD(Handle<ui::Mask>, mask, {});
    HB_FIELD(Handle<ui::Image>, map, {});
    // The part of the world the picture shows: x, z of its low corner, then its width and depth.
    HB_FIELD(Vec4, worldRect, {});
    HB_FIELD(bool, flip, false);
    HB_FIELD(bool, inverseY, true);
    // Optional, a child of the picture: shown at the running job's destination.
    HB_FIELD(Handle<ui::Image>, destinationPoint, {});

    void start() override;
    void update() override;

    // The point of the picture, in window units, that shows a world point.
    Vec2 worldToMapPoint(Vec3 worldPoint) const;
    void setPosition(Vec2 position);
    void setDirection(Vec3 direction);
    // The marker's turn (degrees about its z) for a heading; +x gives -90.
    static float markerAngle(Vec3 heading);

    ui::Rect mapRect;

private:
    Vec2 windowSize() const;
    Vec2 pictureSize() const;
    void markDestination();
};

} // namespace hb
