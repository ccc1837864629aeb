/*
 * Attaches a lamp to scenes with bright, dark or no ambient light and checks that its light and
 * its glowing glass are switched together. Only the bright scene turns them off.
 */
#include "streaming/NightGlow.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/render/Light.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderSettings.hpp"
#include "player/FreshRun.hpp"

#include <gtest/gtest.h>
#include <optional>

namespace hb::test {
namespace {

TEST(NightGlow, ALampJoiningASceneLitAsByDayNeitherShinesNorGlows) {
    struct Case {
        const char* scene;
        std::optional<Color> ambient; // none: a scene without a look of its own
        bool lit;
    };
    const Case cases[] = {
        {"by day", Color{0.42f, 0.45f, 0.5f, 1.0f}, false},
        {"by night", Color{0.1f, 0.11f, 0.16f, 1.0f}, true},
        {"without a look", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // A new run for each case keeps one scene's look from reaching the next.
        FreshRun run;
        if (c.ambient) {
            GameObject::create("World Look").addComponent<RenderSettings>().ambientLight = *c.ambient;
        }
        // The head is completed before it is attached, so NightGlow finds both the light and the
        // glass's emission when it starts.
        GameObject& head = GameObject::createUnattached("Head");
        MeshRenderer& glass = head.addComponent<MeshRenderer>();
        glass.material.emission = glm::vec3(1.0f, 0.86f, 0.55f);
        Light& light = head.addComponent<Light>();
        head.addComponent<NightGlow>();
        run.world.attach(head, *run.world.activeScene());
        run.world.frame(0.02f);
        EXPECT_EQ(light.enabled(), c.lit);
        // The red part starts at 1.0, so a value above zero means the glow was left on.
        EXPECT_EQ(glass.material.emission.x > 0.0f, c.lit);
    }
}

} // namespace
} // namespace hb::test
