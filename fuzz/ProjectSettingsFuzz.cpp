// The project settings as the game reads them at start: tags, layers, collisions, quality presets and
// the default key bindings.
#include "FuzzSupport.hpp"
#include "platform/input/InputBindings.hpp"
#include "platform/scene/DataError.hpp"
#include "platform/scene/JsonFile.hpp"
#include "platform/scene/ProjectSettings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::optional<nlohmann::json> document = hb::parseJson(hb::fuzz::textOf(data, size), "fuzz", error);
    if (!document) {
        return 0;
    }
    try {
        const hb::ProjectSettings settings = hb::ProjectSettings::fromJson(*document);
        if (const nlohmann::json* bindings = settings.section("keyBindings")) {
            hb::InputBindings keys;
            keys.loadDefaults(*bindings, "keyBindings");
        }
    } catch (const hb::DataError&) {
    }
    return 0;
}
