/*
 * Checks two maps that show where the truck is: the mini-map moves and turns an arrow, the world
 * map slides its picture under a window and moves a marker. Most tests put a pose into
 * PlayerModel, run a frame and read back the transforms. The last two call static helpers for
 * route marks and angles directly.
 */
#include "../player/FreshRun.hpp"
#include "maps/Map.hpp"
#include "maps/WorldMap.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "player/PlayerModel.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

// Both maps outside a driving scene, as the menu shows them: they read the saved free-roam pose.
struct Maps : ::testing::Test {
    // Both anchors sit on one point, so the size delta is the size itself and anchored positions
    // count from that point of the parent.
    ui::RectTransform& rect(const char* name, ui::RectTransform* parent, Vec2 size, Vec2 anchor, Vec2 pivot) {
        GameObject& object = GameObject::create(name);
        if (parent != nullptr) {
            object.transform().setParent(&parent->transform(), false);
        }
        auto& r = object.addComponent<ui::RectTransform>();
        r.setAnchors(anchor, anchor);
        r.setPivot(pivot);
        r.setSizeDelta(size);
        return r;
    }

    // A window of 400 x 200 over a picture of 1600 x 200 that shows the world from (-500, -100) over
    // 2000 x 400 metres: 0.8 map units per metre.
    WorldMap& worldMap() {
        ui::RectTransform& panel = rect("WorldMap", nullptr, {400, 200}, {0, 0}, {0, 0});
        ui::RectTransform& window = rect("Window", &panel, {400, 200}, {0, 0}, {0, 0});
        ui::RectTransform& picture = rect("Picture", &window, {1600, 200}, {0, 0}, {0, 0});
        ui::RectTransform& car = rect("Car", &window, {20, 20}, {0, 0}, {0.5f, 0.5f});
        WorldMap& map = panel.gameObject().addComponent<WorldMap>();
        // Outside a game the map takes the truck's position from PlayerModel, which is where the
        // tests put it.
        map.inGame = false;
        map.mask = &window.gameObject().addComponent<ui::Mask>();
        map.map = &picture.gameObject().addComponent<ui::Image>();
        map.carPoint = &car.gameObject().addComponent<ui::Image>();
        map.worldRect = {-500, -100, 2000, 400};
        // A frame lets the map start and fill mapRect, which is read right after this returns.
        run.world.frame(0.02f);
        return map;
    }

    FreshRun run;
};

TEST_F(Maps, TheMiniMapPlacesAndTurnsTheArrowFromTheSavedPose) {
    struct Case {
        Vec3 saved;
        Vec3 forward;
        Vec2 marker;
        float angle;
        Vec2 pictureCentre{0.0f};
    };
    // Metres are divided by 1.79 in x and 1.8186 in z: 179 gives 100 and 181.86 gives 100. The
    // picture's centre is in metres and comes off first, so 691 - 512 = 179 is again 100. Height
    // plays no part, and a turn to the right is a negative angle.
    const Case cases[] = {
        {Vec3(179, 12, 181.86f), Vec3(1, 0, 0), {100, 100}, -90},
        {Vec3(-179, -40, 0), Vec3(-1, 0, 0), {-100, 0}, 90},
        {Vec3(0, 0, -181.86f), Vec3(0, 0, 1), {0, -100}, 0},
        {Vec3(691, 0, -693.86f), Vec3(0, 0, 1), {100, -100}, 0, {512, -512}},
    };
    for (const Case& c : cases) {
        PlayerModel::instance().setLastPosition(c.saved);
        PlayerModel::instance().setVehicleForward(c.forward);
        GameObject& picture = GameObject::create("Picture");
        GameObject& arrow = GameObject::create("Arrow");
        arrow.transform().setParent(&picture.transform(), false);
        // The holder stays out of the scene until its fields are set, so the map starts with its
        // arrow and centre in place.
        GameObject& holder = GameObject::createUnattached("MiniMap");
        Map& map = holder.addComponent<Map>();
        map.Arrow = &arrow;
        map.pictureCentre = c.pictureCentre;
        run.world.attach(holder, *run.world.activeScene());
        run.world.frame(0.02f);
        EXPECT_NEAR(arrow.transform().localPosition().x, c.marker.x, 0.01f);
        EXPECT_NEAR(arrow.transform().localPosition().y, c.marker.y, 0.01f);
        EXPECT_NEAR(math::signedAngle(Vec3(0, 1, 0), arrow.transform().up(), Vec3(0, 0, 1)), c.angle, 0.1f)
            << c.forward.x;
    }
}

TEST_F(Maps, WithNoSavedPoseTheMiniMapSitsAtThePicturesCentre) {
    GameObject& arrow = GameObject::create("Arrow");
    GameObject& holder = GameObject::createUnattached("MiniMap");
    holder.addComponent<Map>().Arrow = &arrow;
    run.world.attach(holder, *run.world.activeScene());
    run.world.frame(0.02f);
    EXPECT_EQ(arrow.transform().localPosition(), Vec3(0.0f))
        << "the default (0, 50, 0) counts only in x and z";
}

TEST_F(Maps, TheMiniMapComesRoundTheArrowWhenTheTruckDrivesItToTheEdge) {
    // A 100 x 100 window over a 1000 x 1000 picture, one map unit per pixel: the picture scrolls 900.
    ui::RectTransform& window = rect("Scroll", nullptr, {100, 100}, {0, 0}, {0, 0});
    ui::RectTransform& picture = rect("Picture", &window, {1000, 1000}, {0.5f, 0.5f}, {0.5f, 0.5f});
    ui::RectTransform& arrow = rect("Arrow", &picture, {10, 10}, {0.5f, 0.5f}, {0.5f, 0.5f});
    auto& view = window.gameObject().addComponent<ui::ScrollRect>();
    view.content = &picture;
    view.inertia = false;
    PlayerModel::instance().setLastPosition(Vec3(0.0f));
    GameObject& holder = GameObject::createUnattached("MiniMap");
    Map& map = holder.addComponent<Map>();
    map.scroll = &window.gameObject();
    map.Arrow = &arrow.gameObject();
    // The travel is 1000 - 100 = 900 units and 0.5 is its middle, so a view centred on an arrow at
    // x stands at x / 900 + 0.5.
    map.scrollRange = {900, 900};
    run.world.attach(holder, *run.world.activeScene());
    run.world.frame(0.02f);
    run.world.frame(0.02f);
    // Takes map units and turns them into metres, so the steps below can be read in the picture's
    // own units.
    const auto moveTruck = [&](float mapX) {
        PlayerModel::instance().setLastPosition(Vec3(mapX * Map::metresPerUnitX, 0, 0));
        run.world.frame(0.02f);
    };
    EXPECT_NEAR(view.normalizedPosition().x, 0.5f, 1e-3f);

    moveTruck(20);
    EXPECT_NEAR(view.normalizedPosition().x, 0.5f, 1e-3f) << "well inside the window: the view stays";

    // The window reaches 50 units to either side of its middle, so 45 is still visible but close
    // to the edge.
    moveTruck(45);
    EXPECT_NEAR(view.normalizedPosition().x, 45.0f / 900.0f + 0.5f, 1e-3f) << "near the edge: centred again";

    // At 0.9 the window is centred on 0.4 * 900 = 360, which leaves the arrow far outside;
    // following it now would undo the player's own scrolling.
    view.setNormalizedPosition({0.9f, 0.5f});
    run.world.frame(0.02f);
    moveTruck(50);
    EXPECT_NEAR(view.normalizedPosition().x, 0.9f, 1e-3f) << "scrolled away by the player: left there";

    moveTruck(600);
    view.setNormalizedPosition({0.5f, 0.5f});
    run.world.frame(0.02f);
    // The arrow is first brought back inside the window, at 5 and 0, so that the view follows it
    // again. The jump to 500 then asks for 500 / 900 + 0.5 = 1.06, which is cut to 1.
    moveTruck(5);
    moveTruck(0);
    moveTruck(500);
    EXPECT_NEAR(view.normalizedPosition().x, 1.0f, 1e-3f) << "past the picture's end: as far as it goes";
    moveTruck(510);
    EXPECT_NEAR(view.normalizedPosition().x, 1.0f, 1e-3f);
}

TEST_F(Maps, TheWorldMapSlidesThePictureAndKeepsTheMarkerInTheWindow) {
    WorldMap& map = worldMap();
    ASSERT_EQ(map.mapRect.size(), Vec2(1600, 200));
    EXPECT_EQ(map.worldToMapPoint({-500, 0, -100}), Vec2(-600, 200)) << "the low corner at the upper left";
    struct Case {
        float worldX;
        float pictureX;
        float markerX;
    };
    // At 500 the truck is 1000 m from the west end, 800 units into the picture, so the picture
    // moves by 200 - 800 = -600. At 1400 it is 1520 units in; the picture stops at 400 - 1600 =
    // -1200 and the marker takes up the rest, 320.
    const Case cases[] = {
        {-500, 0, 0},       // the west end: the picture stops flush, the marker goes to the edge
        {-400, 0, 80},      // still at the end
        {500, -600, 200},   // the middle: the marker at the window's centre, the picture slides under it
        {1400, -1200, 320}, // the east end
        {3000, -1200, 400}, // beyond the covered world: clamped to the window's edge
    };
    for (const Case& c : cases) {
        PlayerModel::instance().setLastPosition({c.worldX, 0, 100});
        run.world.frame(0.02f);
        EXPECT_NEAR(map.map->getComponent<ui::RectTransform>()->anchoredPosition().x, c.pictureX, 0.01f)
            << c.worldX;
        EXPECT_NEAR(map.carPoint->getComponent<ui::RectTransform>()->anchoredPosition().x, c.markerX, 0.01f)
            << c.worldX;
        EXPECT_NEAR(map.carPoint->getComponent<ui::RectTransform>()->anchoredPosition().y, 100, 0.01f)
            << c.worldX;
    }
}

TEST_F(Maps, OnAScreenWiderThanThePictureTheWorldMapStandsInTheMiddle) {
    WorldMap& map = worldMap();
    // The picture is now 400 narrower than the window, which leaves 200 at either side; the truck,
    // 800 units into the picture, shows at 1000.
    map.mask->getComponent<ui::RectTransform>()->setSizeDelta({2000, 200});
    PlayerModel::instance().setLastPosition({500, 0, 100});
    run.world.frame(0.02f);
    EXPECT_NEAR(map.map->getComponent<ui::RectTransform>()->anchoredPosition().x, 200, 0.01f);
    EXPECT_NEAR(map.carPoint->getComponent<ui::RectTransform>()->anchoredPosition().x, 1000, 0.01f);
}

TEST_F(Maps, TheRouteIsMarkedAtEvenStepsAcrossTheBendsAsFarAsThereAreDots) {
    struct Case {
        std::vector<Vec3> line;
        std::size_t most;
        std::vector<float> xs;
    };
    // In the second line the mark at 30 lies 10 into the second piece, since 20 were used up
    // before the joint. The ends at 100 and 70 get no mark of their own, and a single point gives
    // none.
    const Case cases[] = {
        {{{0, 0, 0}, {100, 0, 0}}, 10, {0, 30, 60, 90}},
        {{{0, 0, 0}, {20, 0, 0}, {70, 0, 0}}, 10, {0, 30, 60}}, // a step carried over a joint
        {{{0, 0, 0}, {100, 0, 0}}, 2, {0, 30}},
        {{{5, 0, 0}}, 10, {}},
    };
    for (const Case& c : cases) {
        const std::vector<Vec3> marks = Map::everyMetres(c.line, 30.0f, c.most);
        ASSERT_EQ(marks.size(), c.xs.size()) << c.line.size() << " points, at most " << c.most;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            EXPECT_NEAR(marks[i].x, c.xs[i], 0.01f);
        }
    }
}

// The height of the heading is dropped first: {1, 3, 1} counts as {1, 0, 1}, 45 degrees to the
// right. When nothing is left after that, the angle is 0.
TEST_F(Maps, TheWorldMapTurnsItsMarkerToTheFlatHeading) {
    EXPECT_NEAR(WorldMap::markerAngle({1, 0, 0}), -90, 0.01f);
    EXPECT_NEAR(WorldMap::markerAngle({-1, 0, 0}), 90, 0.01f);
    EXPECT_NEAR(WorldMap::markerAngle({0, 1, 0}), 0, 0.01f) << "straight up";
    EXPECT_NEAR(WorldMap::markerAngle({1, 3, 1}), -45, 0.01f) << "the slope does not count";
    EXPECT_NEAR(Map::arrowAngle({1, 1, 0}), -90, 0.01f) << "the mini-map's does not flatten";
}

} // namespace
} // namespace hb::test
