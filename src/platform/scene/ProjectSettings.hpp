#pragma once

#include "platform/scene/QualityPreset.hpp"

#include <array>
#include <bitset>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hb {

// The project-wide settings of assets/ProjectSettings.json: tags, the 32 layers and which of them
// collide, quality presets, and further sections that other subsystems read as JSON (section()).
class ProjectSettings {
public:
    static constexpr int layerCount = 32;

    // Only the tag "Untagged" and the layer "Default"; every layer pair collides.
    ProjectSettings();

    // Nothing (and one error line naming the file and the place) when the file is missing or wrong.
    static std::optional<ProjectSettings> load(const std::filesystem::path& file);
    // Throws DataError for a wrong document.
    static ProjectSettings fromJson(const nlohmann::json& document);

    const std::vector<std::string>& tags() const { return tags_; }
    bool hasTag(std::string_view tag) const;

    // -1 for a name that is no layer; "" for an unnamed layer.
    int layerIndex(std::string_view name) const;
    const std::string& layerName(int layer) const;
    // Layer bits by name, for casts and cameras; unknown names add nothing.
    std::uint32_t layerMask(const std::vector<std::string>& names) const;

    bool layersCollide(int a, int b) const;

    const std::vector<QualityPreset>& qualityPresets() const { return qualityPresets_; }
    // Index into qualityPresets() used until the game picks another; -1 without presets.
    int defaultQuality() const { return defaultQuality_; }
    const QualityPreset* qualityPreset(std::string_view name) const;

    // Any top-level section of the file ("keyBindings"...), or null when the file has none.
    const nlohmann::json* section(std::string_view name) const;

private:
    std::vector<std::string> tags_;
    std::array<std::string, layerCount> layers_;
    std::array<std::bitset<layerCount>, layerCount> ignoredCollisions_;
    std::vector<QualityPreset> qualityPresets_;
    int defaultQuality_ = -1;
    // The whole file, shared by copies; its JSON stays in the implementation.
    std::shared_ptr<const nlohmann::json> document_;
};

} // namespace hb
