// A scene or resource file as the scene manager reads it: JSON, then the objects, their components
// and fields, references and instances of the shipped resources. What is built is destroyed again.
#include "FuzzSupport.hpp"
#include "gamecore/GameCore.hpp"
#include "platform/core/World.hpp"
#include "platform/scene/DataError.hpp"
#include "platform/scene/JsonFile.hpp"
#include "platform/scene/ObjectBuilder.hpp"
#include "platform/scene/SceneManager.hpp"

#include <vector>

namespace {
struct Loader {
    hb::GameCore core; // what the game's components reach, as in a session
    hb::World world;
    hb::SceneManager scenes{world, HB_ASSETS};
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Loader loader;
    std::string error;
    const std::optional<nlohmann::json> document = hb::parseJson(hb::fuzz::textOf(data, size), "fuzz", error);
    if (!document) {
        return 0;
    }
    hb::SceneManager& scenes = loader.scenes;
    for (const bool scene : {true, false}) {
        hb::ObjectBuilder builder(scenes.settings(), scenes.resources(), scenes.assets());
        try {
            const std::vector<hb::GameObject*> roots =
                scene ? builder.buildScene(*document)
                      : std::vector<hb::GameObject*>{&builder.buildResource(*document)};
            for (hb::GameObject* root : roots) {
                loader.world.destroyImmediate(*root);
            }
        } catch (const hb::DataError&) {
        }
    }
    loader.world.frame(0.02f); // empties the graveyard
    return 0;
}
