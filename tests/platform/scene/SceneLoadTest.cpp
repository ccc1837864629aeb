/*
 * Loads the "Nested" fixture scene and the "Trucks/Test Truck" resource and checks what comes out:
 * the object tree, the field values and the references between objects. Three kinds of object are
 * told apart by address: those of the scene, the templates that resources hand out, and the copies
 * made from either. A reference inside a copied tree must lead to the copy's own parts, while one
 * that leads out of the tree stays as it was. Tests that use the scene load it first, since the
 * helpers look objects up in the world.
 */
#include "SceneFixture.hpp"
#include "platform/scene/Instantiate.hpp"

namespace hb::test {
namespace {

class SceneLoad : public SceneFixture {
protected:
    // Dereferences the lookup unchecked, so "Nested" must have loaded before this or rootSample is
    // called.
    GameObject& root() { return *world.find("Root"); }
    Sample& rootSample() { return *root().getComponent<Sample>(); }
};

TEST_F(SceneLoad, BuildsNestedObjectsWithTheirProperties) {
    ASSERT_NE(scenes.loadSceneNow("Nested"), nullptr);
    EXPECT_TRUE(errors().empty());
    GameObject& r = root();
    EXPECT_EQ(r.tag(), "Player");
    // The expected index is looked up by name, so the test holds if the settings list their layers
    // in another order.
    EXPECT_EQ(r.layer(), scenes.settings().layerIndex("Truck"));
    EXPECT_EQ(r.transform().localPosition(), Vec3(1, 2, 3));
    // Compared with a tolerance, because the angle may pick up rounding on its way through the
    // stored rotation.
    EXPECT_NEAR(r.transform().localEulerAngles().y, 90, 1e-3);
    EXPECT_EQ(r.transform().localScale(), Vec3(2));
    // The path goes child by child from the root, and it reaches the hand although that object is
    // inactive.
    Transform* hand = r.transform().find("Arm/Hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_FALSE(hand->gameObject().activeSelf());
    Marker* marker = hand->gameObject().getComponent<Marker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->number, 5);
    // A component's own switch is apart from its object's active flag, and the file turns off both
    // here.
    EXPECT_FALSE(marker->enabled());
}

TEST_F(SceneLoad, FillsFieldsOfEveryKind) {
    ASSERT_NE(scenes.loadSceneNow("Nested"), nullptr);
    const Sample& s = rootSample();
    EXPECT_TRUE(s.flag);
    EXPECT_EQ(s.count, 7);
    EXPECT_EQ(s.power, 2500);
    EXPECT_EQ(s.precise, 0.25);
    EXPECT_EQ(s.label, "root sample");
    EXPECT_EQ(s.size, Vec2(3, 4));
    EXPECT_EQ(s.offset, Vec3(1, 0, -1));
    EXPECT_EQ(s.weights, Vec4(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(s.tint, (Color{1, 0, 0, 1})) << "a colour without alpha is opaque";
    EXPECT_EQ(s.mood, Mood::Stormy);
    EXPECT_EQ(s.side, Sample::Side::Right);
    // The list in the file replaces the default one: three values, not the defaults 3.5 and 2.1
    // followed by three more.
    EXPECT_EQ(s.gears, (std::vector<float>{4.5f, 2.25f, 1}));
    EXPECT_EQ(s.names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(s.sound.path, "sounds/horn.wav");
    EXPECT_EQ(s.task.title, "Deliver");
    EXPECT_EQ(s.task.reward, 120);
    EXPECT_EQ(s.task.place, Vec3(5, 0, 5));
    EXPECT_EQ(s.task.mood, Mood::Busy);
    EXPECT_EQ(s.task.steps, (std::vector<int>{1, 2}));
    ASSERT_EQ(s.tasks.size(), 2u);
    EXPECT_EQ(s.tasks[0].title, "A");
    EXPECT_EQ(s.tasks[0].reward, 10) << "a record keeps the defaults of fields the file leaves out";
    EXPECT_EQ(s.tasks[1].reward, 3);
    EXPECT_EQ(s.count, 7);
}

TEST_F(SceneLoad, ResolvesReferencesWithinTheFileAndToResources) {
    ASSERT_NE(scenes.loadSceneNow("Nested"), nullptr);
    const Sample& s = rootSample();
    GameObject& arm = root().transform().find("Arm")->gameObject();
    GameObject& hand = root().transform().find("Arm/Hand")->gameObject();
    EXPECT_EQ(s.target.get(), &arm);
    EXPECT_EQ(s.pivot.get(), &hand.transform());
    EXPECT_EQ(s.marker.get(), hand.getComponent<Marker>());
    ASSERT_EQ(s.others.size(), 3u);
    EXPECT_EQ(s.others[0].get(), &root());
    // An empty entry keeps its place in the list, so the truck is still the third of three.
    EXPECT_FALSE(s.others[1]);
    EXPECT_EQ(s.others[2].get(), world.find("Spawned Truck"));
    EXPECT_EQ(s.prefab.get(), scenes.resources().load("Cargo/Crate"));
    EXPECT_FALSE(s.prefab->attached()) << "a resource reference names the template";
}

TEST_F(SceneLoad, ResourceInstanceTakesOverridesAndPointsIntoItself) {
    ASSERT_NE(scenes.loadSceneNow("Nested"), nullptr);
    GameObject* truck = world.find("Spawned Truck");
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(truck->transform().position(), Vec3(10, 0, 0));
    EXPECT_EQ(truck->tag(), "Player") << "kept from the resource";
    const Sample& s = *truck->getComponent<Sample>();
    // The scene's instance overrides the power to 4000, while the template checked below still has
    // 3000.
    EXPECT_EQ(s.power, 4000);
    GameObject& cab = truck->transform().find("Cab")->gameObject();
    EXPECT_EQ(cab.getComponent<Marker>()->number, 9);
    // The instance's reference leads to its own cab. The template's cab would have the same name,
    // so the addresses are compared.
    EXPECT_EQ(s.target.get(), &cab);
    EXPECT_EQ(s.marker.get(), cab.getComponent<Marker>());

    const GameObject* original = scenes.resources().load("Trucks/Test Truck");
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(original->getComponent<Sample>()->power, 3000) << "overrides leave the template alone";
    EXPECT_EQ(original->transform().find("Cab")->gameObject().getComponent<Marker>()->number, 1);
}

TEST_F(SceneLoad, InstantiatingTwiceGivesIndependentCopies) {
    ASSERT_NE(scenes.loadSceneNow("Nested"), nullptr);
    // Both copies are made before either is checked, so a reference of one that led into the other
    // or back to the original would show.
    GameObject& a = instantiate(root(), Vec3(0, 0, 5), Quat(1, 0, 0, 0));
    GameObject& b = instantiate(root(), Vec3(0, 0, 9), Quat(1, 0, 0, 0));
    for (GameObject* copy : {&a, &b}) {
        const Sample& s = *copy->getComponent<Sample>();
        GameObject& arm = copy->transform().find("Arm")->gameObject();
        GameObject& hand = copy->transform().find("Arm/Hand")->gameObject();
        EXPECT_EQ(s.target.get(), &arm);
        EXPECT_EQ(s.pivot.get(), &hand.transform());
        EXPECT_EQ(s.marker.get(), hand.getComponent<Marker>());
        EXPECT_EQ(s.others[0].get(), copy);
        EXPECT_EQ(s.others[2].get(), world.find("Spawned Truck")) << "a reference out of the tree is kept";
        EXPECT_EQ(s.task.title, "Deliver");
        EXPECT_EQ(s.tasks.size(), 2u);
        EXPECT_EQ(copy->tag(), "Player");
        EXPECT_FALSE(hand.activeSelf());
        EXPECT_FALSE(hand.getComponent<Marker>()->enabled());
    }
    EXPECT_EQ(a.transform().position(), Vec3(0, 0, 5));
    EXPECT_EQ(b.transform().position(), Vec3(0, 0, 9));
    // The first copy is changed only after the checks above. A title inside the task list is
    // changed too, which shows that the records in the list are copied and not shared.
    a.getComponent<Sample>()->power = 1;
    a.getComponent<Sample>()->tasks[0].title = "changed";
    EXPECT_EQ(b.getComponent<Sample>()->power, 2500);
    EXPECT_EQ(b.getComponent<Sample>()->tasks[0].title, "A");
    EXPECT_EQ(rootSample().power, 2500);
}

TEST_F(SceneLoad, InstantiatedTemplateWakesBeforeReturningAndTheTemplateNever) {
    const GameObject* original = scenes.resources().load("Trucks/Test Truck");
    ASSERT_NE(original, nullptr);
    // Loading a resource builds its template without running a hook, so the journal is still
    // empty.
    EXPECT_TRUE(HookJournal::journal().empty());
    Transform& parent = GameObject::create("Parent").transform();
    parent.setPosition(Vec3(100, 0, 0));
    // The position is given in world space. With the parent at x = 100, a copy placed at 110 gets
    // the local x of 10.
    GameObject& copy = instantiate(*original, Vec3(110, 0, 0), Quat(1, 0, 0, 0), &parent);
    EXPECT_EQ(HookJournal::journal(), (std::vector<std::string>{"truck.awake", "truck.onEnable"}));
    EXPECT_EQ(copy.transform().parent(), &parent);
    EXPECT_EQ(copy.transform().position(), Vec3(110, 0, 0));
    EXPECT_EQ(copy.transform().localPosition(), Vec3(10, 0, 0));
    // Awake and onEnable have run by the time instantiate returns, but start waits for the next
    // frame.
    world.frame(0.02f);
    EXPECT_EQ(HookJournal::journal().back(), "truck.start");
    EXPECT_EQ(scenes.resources().load("Trucks/Test Truck"), original) << "loaded once";
}

TEST_F(SceneLoad, InstantiatedComponentIsTheCopysComponent) {
    const GameObject* original = scenes.resources().load("Trucks/Test Truck");
    ASSERT_NE(original, nullptr);
    // Given a component, instantiate copies its whole object, children included, and returns the
    // matching component of the copy. That is why a "Cab" can be found below it.
    Sample& copy = instantiate(*original->getComponent<Sample>(), Vec3(0), Quat(1, 0, 0, 0));
    EXPECT_NE(&copy, original->getComponent<Sample>());
    EXPECT_TRUE(copy.gameObject().attached());
    EXPECT_EQ(copy.target.get(), &copy.transform().find("Cab")->gameObject());
}

TEST_F(SceneLoad, DestroyingTheTargetEmptiesTheReference) {
    ASSERT_NE(scenes.loadSceneNow("Nested"), nullptr);
    Sample& s = rootSample();
    // The hand lies below the arm and goes with it, so the pivot and the marker, which both lead
    // to the hand, are emptied along with the target.
    destroyImmediate(root().transform().find("Arm")->gameObject());
    EXPECT_FALSE(s.target);
    EXPECT_FALSE(s.pivot);
    EXPECT_FALSE(s.marker);
}

} // namespace
} // namespace hb::test
