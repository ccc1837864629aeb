#pragma once

#include <filesystem>
#include <string>

namespace hb {

// How the outside services are set up for this build: read from a data file (services.json in the
// assets folder) rather than written into the code, so that another store or package needs no new build.
//
//   {"houseAdvert": {"enabled": true, "picture": "textures/house_advert.png"},
//    "rating": {"storePage": "market://details", "packageId": "..."}}
//
// Paths are relative to the file's folder.
class ServiceSettings {
public:
    static constexpr const char* fileName = "services.json";

    // Missing or damaged settings are logged with the file and the entry, and read as empty:
    // adverts off, no house advert picture, no store page.
    static ServiceSettings load(const std::filesystem::path& file);

    // The settings in use: what the game set from its assets folder; empty (adverts off) until then.
    static const ServiceSettings& current();
    static void setCurrent(ServiceSettings settings);

    bool advertsEnabled = false;
    std::filesystem::path houseAdvertPicture;
    std::string storePage;
    std::string packageId;

    // The store's details page of the game: storePage + "?id=" + packageId; empty when either is.
    std::string rateUrl() const;
};

} // namespace hb
