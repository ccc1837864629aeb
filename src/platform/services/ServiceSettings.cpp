/*
 * Reads the outside services' settings from a JSON file and holds the set in use. load() parses
 * without exceptions and fetches each entry through helpers that log a problem and return an empty
 * or false value, so one bad entry does not spoil the others. The result takes effect once it is
 * passed to setCurrent(), and current() then hands it out by reference.
 */
#include "platform/services/ServiceSettings.hpp"

#include "platform/core/Log.hpp"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

namespace hb {
namespace {

// Created at first use, so it does not depend on the order in which static objects are
// initialised.
std::unique_ptr<ServiceSettings>& currentSlot() {
    static std::unique_ptr<ServiceSettings> settings;
    return settings;
}

// The text at the pointer, or "" with an error logged when it is there but is not text.
std::string textAt(const nlohmann::json& root, const char* pointer, const std::filesystem::path& file) {
    const nlohmann::json::json_pointer at(pointer);
    // Checked first because at() throws for a missing entry.
    if (!root.contains(at)) {
        Log::error("service settings " + file.string() + ": " + pointer + " is missing");
        return {};
    }
    const nlohmann::json& value = root.at(at);
    if (!value.is_string()) {
        Log::error("service settings " + file.string() + ": " + pointer + " is not text");
        return {};
    }
    return value.get<std::string>();
}

// The switch at the pointer, or false with an error logged when it is missing or not true/false.
bool switchAt(const nlohmann::json& root, const char* pointer, const std::filesystem::path& file) {
    const nlohmann::json::json_pointer at(pointer);
    if (!root.contains(at) || !root.at(at).is_boolean()) {
        Log::error("service settings " + file.string() + ": " + pointer + " is not true or false");
        return false;
    }
    return root.at(at).get<bool>();
}

// The path below the settings file's folder, or empty (logged) when it would leave that folder.
std::filesystem::path insideFolder(const std::string& relative, const std::filesystem::path& file) {
    // Nothing to log here: textAt() has already reported a missing entry.
    if (relative.empty()) {
        return {};
    }
    // Normalising first exposes a detour: "a/../../b" becomes "../b" and is refused, while
    // "a/../b.png" becomes "b.png" and passes.
    const std::filesystem::path path = std::filesystem::path(relative).lexically_normal();
    if (path.is_absolute() || path.has_root_name() || *path.begin() == "..") {
        Log::error("service settings " + file.string() + ": the path \"" + relative +
                   "\" leaves the folder of the settings");
        return {};
    }
    return file.parent_path() / path;
}

} // namespace

ServiceSettings ServiceSettings::load(const std::filesystem::path& file) {
    ServiceSettings settings;
    std::ifstream in(file);
    if (!in) {
        Log::error("service settings " + file.string() +
                   " cannot be read; adverts are off and the rating "
                   "page is unset");
        return settings;
    }
    // With exceptions off, broken JSON gives a discarded value instead of throwing; valid JSON
    // such as [1] is turned away by the object test.
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::error("service settings " + file.string() +
                   " is not a JSON object; adverts are off and the "
                   "rating page is unset");
        return settings;
    }
    settings.advertsEnabled = switchAt(root, "/houseAdvert/enabled", file);
    settings.houseAdvertPicture = insideFolder(textAt(root, "/houseAdvert/picture", file), file);
    settings.storePage = textAt(root, "/rating/storePage", file);
    settings.packageId = textAt(root, "/rating/packageId", file);
    return settings;
}

const ServiceSettings& ServiceSettings::current() {
    if (!currentSlot()) {
        currentSlot() = std::make_unique<ServiceSettings>();
    }
    return *currentSlot();
}

// Destroys the previous settings, so a reference from current() must not be kept across this call.
void ServiceSettings::setCurrent(ServiceSettings settings) {
    currentSlot() = std::make_unique<ServiceSettings>(std::move(settings));
}

std::string ServiceSettings::rateUrl() const {
    if (storePage.empty() || packageId.empty()) {
        return {};
    }
    return storePage + "?id=" + packageId;
}

} // namespace hb
