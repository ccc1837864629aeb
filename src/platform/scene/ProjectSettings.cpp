/*
 * Turns the project settings JSON into lookup tables for tags, layers, layer collisions and
 * quality presets, then answers queries from them. fromJson() starts with the constructor's
 * defaults and fills in one section after another. The order matters: collision pairs name layers,
 * so the layers are read first, and the default quality names a preset, so the presets are read
 * before it. A value of the wrong kind throws a DataError that carries its place in the document;
 * load() turns that into one log line and an empty result, so a caller never gets half-filled
 * settings.
 */
#include "platform/scene/ProjectSettings.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/DataError.hpp"
#include "platform/scene/FieldReader.hpp"
#include "platform/scene/JsonFile.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace hb {
namespace {
// The member `key` of `document` (found at `where`), null when absent; throws when of the wrong kind.
const nlohmann::json& member(const nlohmann::json& document, const std::string& where, const char* key,
                             bool (nlohmann::json::*isKind)() const, const char* expected) {
    // Static because a reference to it is returned. Its size() is 0, so the loops over absent
    // tags, layers and pairs do not run. A null written in the file is different: it fails the
    // kind test and throws.
    static const nlohmann::json missing;
    auto it = document.find(key);
    if (it == document.end()) {
        return missing;
    }
    if (!((*it).*isKind)()) {
        throw DataError(where + key, expected);
    }
    return *it;
}

std::string at(const char* key, std::size_t index) {
    return std::string(key) + "[" + std::to_string(index) + "]";
}
} // namespace

ProjectSettings::ProjectSettings()
    : tags_{"Untagged"}
    , document_(std::make_shared<const nlohmann::json>(nlohmann::json::object())) {
    layers_[0] = "Default";
}

bool ProjectSettings::hasTag(std::string_view tag) const {
    return std::find(tags_.begin(), tags_.end(), tag) != tags_.end();
}

int ProjectSettings::layerIndex(std::string_view name) const {
    // Unused layers are stored as "", so a search for an empty name would find the first unused
    // slot and report it as a real layer.
    if (name.empty()) {
        return -1;
    }
    auto it = std::find(layers_.begin(), layers_.end(), name);
    return it == layers_.end() ? -1 : static_cast<int>(it - layers_.begin());
}

const std::string& ProjectSettings::layerName(int layer) const {
    static const std::string none;
    return layer >= 0 && layer < layerCount ? layers_[static_cast<std::size_t>(layer)] : none;
}

std::uint32_t ProjectSettings::layerMask(const std::vector<std::string>& names) const {
    std::uint32_t mask = 0;
    for (const auto& name : names) {
        // The index is 0 to 31, so the shift fits the 32-bit mask, and the unsigned 1u keeps bit
        // 31 valid. Names on layers 0 and 3 give 1 | 8 = 9.
        if (int layer = layerIndex(name); layer >= 0) {
            mask |= 1u << layer;
        }
    }
    return mask;
}

bool ProjectSettings::layersCollide(int a, int b) const {
    // An index out of range collides with nothing, and must not reach the array and bitset below.
    if (a < 0 || b < 0 || a >= layerCount || b >= layerCount) {
        return false;
    }
    return !ignoredCollisions_[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
}

const QualityPreset* ProjectSettings::qualityPreset(std::string_view name) const {
    for (const auto& preset : qualityPresets_) {
        if (preset.name == name) {
            return &preset;
        }
    }
    return nullptr;
}

const nlohmann::json* ProjectSettings::section(std::string_view name) const {
    auto it = document_->find(name);
    // The pointer leads into the shared document, so it stays valid as long as one copy of these
    // settings holds that document.
    return it == document_->end() ? nullptr : &*it;
}

ProjectSettings ProjectSettings::fromJson(const nlohmann::json& document) {
    if (!document.is_object()) {
        throw DataError("", "expected an object");
    }
    ProjectSettings settings;
    settings.document_ = std::make_shared<const nlohmann::json>(document);

    const auto& tags =
        member(document, "", "tags", &nlohmann::json::is_array, "expected an array of tag names");
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (!tags[i].is_string() || tags[i].get_ref<const std::string&>().empty()) {
            throw DataError(at("tags", i), "expected a tag name");
        }
        // "Untagged" is already there from the constructor, so the file may list it or leave it
        // out. Repeated tags are dropped without an error.
        if (!settings.hasTag(tags[i].get_ref<const std::string&>())) {
            settings.tags_.push_back(tags[i].get<std::string>());
        }
    }

    const auto& layers =
        member(document, "", "layers", &nlohmann::json::is_array, "expected an array of layer names");
    if (layers.size() > layerCount) {
        throw DataError("layers", "expected at most 32 layers");
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (!layers[i].is_string()) {
            throw DataError(at("layers", i), "expected a layer name (\"\" for an unused layer)");
        }
        const auto& name = layers[i].get_ref<const std::string&>();
        // Slot 0 still holds "Default" when the first entry is read, so finding a name in its own
        // slot is no duplicate. In ["Default", "", "Water", "Water"] the last entry finds index 2
        // instead of 3 and throws. Empty names may repeat.
        if (!name.empty() && settings.layerIndex(name) >= 0 &&
            settings.layerIndex(name) != static_cast<int>(i)) {
            throw DataError(at("layers", i), "layer \"" + name + "\" is named twice");
        }
        settings.layers_[i] = name;
    }

    const auto& ignored = member(document, "", "ignoredCollisions", &nlohmann::json::is_array,
                                 "expected an array of layer pairs");
    for (std::size_t i = 0; i < ignored.size(); ++i) {
        const auto& pair = ignored[i];
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
            throw DataError(at("ignoredCollisions", i), "expected a pair of layer names");
        }
        const int a = settings.layerIndex(pair[0].get_ref<const std::string&>());
        const int b = settings.layerIndex(pair[1].get_ref<const std::string&>());
        if (a < 0 || b < 0) {
            throw DataError(at("ignoredCollisions", i),
                            "unknown layer \"" + pair[a < 0 ? 0 : 1].get<std::string>() + "\"");
        }
        // Both directions are set so that layersCollide() gives the same answer whichever layer
        // comes first. A pair that names one layer twice stops that layer from colliding with
        // itself.
        settings.ignoredCollisions_[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = true;
        settings.ignoredCollisions_[static_cast<std::size_t>(b)][static_cast<std::size_t>(a)] = true;
    }

    const auto& quality = member(document, "", "quality", &nlohmann::json::is_object, "expected an object");
    if (!quality.is_null()) {
        const auto& presets =
            member(quality, "quality.", "presets", &nlohmann::json::is_array, "expected an array of presets");
        readValue(codecOf<std::vector<QualityPreset>>(), &settings.qualityPresets_, presets,
                  "quality.presets", nullptr);
        settings.defaultQuality_ = settings.qualityPresets_.empty() ? -1 : 0;
        if (auto chosen = quality.find("default"); chosen != quality.end()) {
            const QualityPreset* preset =
                chosen->is_string() ? settings.qualityPreset(chosen->get<std::string>()) : nullptr;
            if (preset == nullptr) {
                throw DataError("quality.default", "expected the name of a preset");
            }
            // The preset points into qualityPresets_, so its distance from the start is its index:
            // 1 for "Medium" in Low, Medium, High. Unlike the pointer, the index still holds in a
            // copy of the settings.
            settings.defaultQuality_ = static_cast<int>(preset - settings.qualityPresets_.data());
        }
    }
    return settings;
}

std::optional<ProjectSettings> ProjectSettings::load(const std::filesystem::path& file) {
    std::string error;
    auto document = readJsonFile(file, error);
    if (!document) {
        Log::error(error);
        return std::nullopt;
    }
    try {
        return fromJson(*document);
    } catch (const DataError& e) {
        Log::error(e.describe(file));
        return std::nullopt;
    }
}

} // namespace hb
