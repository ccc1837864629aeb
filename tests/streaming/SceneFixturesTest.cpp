#include "player/FreshRun.hpp"
#include "streaming/LightManager.hpp"
#include "streaming/PlatformHider.hpp"

#include <gtest/gtest.h>

namespace hb::test {
namespace {

TEST(PlatformHider, ThisBuildsFlagAloneDecidesWhetherTheObjectStaysOn) {
    struct Case {
        bool android;
        bool others;
    };
    for (const Case c : {Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "android " << c.android << ", others " << c.others);
        FreshRun run;
        GameObject& object = GameObject::createUnattached("PhoneOnlySign");
        PlatformHider& hider = object.addComponent<PlatformHider>();
        hider.showInAndroid = c.android;
        hider.showInEditor = hider.showInIOS = hider.showInWP8 = hider.showInWebGL = c.others;
        run.world.attach(object, *run.world.activeScene());
        run.world.frame(0.02f);
        EXPECT_EQ(object.activeSelf(), c.android);
    }
}

TEST(LightManager, TakesTheMainCameraAndHandsItsShaftsATarget) {
    FreshRun run;
    GameObject& camera = GameObject::create("Main Camera");
    GameObject& shaftObject = GameObject::createUnattached("Shaft");
    LightShaft& shaft = shaftObject.addComponent<LightShaft>();
    GameObject& lights = GameObject::createUnattached("Lights");
    LightManager& manager = lights.addComponent<LightManager>();
    manager.lighShaft = {&shaft};
    run.world.attach(shaftObject, *run.world.activeScene());
    run.world.attach(lights, *run.world.activeScene());
    run.world.frame(0.02f);
    EXPECT_EQ(manager.target.get(), &camera.transform());
    EXPECT_EQ(shaft.target.get(), &camera.transform()) << "a shaft aims at the main camera on its own";

    GameObject& sun = GameObject::create("Sun");
    manager.SetTarget(&sun.transform());
    EXPECT_EQ(shaft.target.get(), &sun.transform());
}

} // namespace
} // namespace hb::test
