#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace hb {

// Turns the names scripts use into files under the assets folder, refusing any name that could
// reach outside its folder. Scenes live flat in scenes/ (names may hold spaces); resources in
// resources/ and its sub-folders ("Trucks/Man TGX"); asset files anywhere under the root.
class AssetLocator {
public:
    explicit AssetLocator(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    // The file of a scene or resource; nothing for a bad name or a missing file, with the reason in
    // `error` for the caller to report.
    std::optional<std::filesystem::path> sceneFile(std::string_view name, std::string& error) const;
    std::optional<std::filesystem::path> resourceFile(std::string_view path, std::string& error) const;
    // An asset file by its path under the root ("sounds/horn.ogg"); nothing for a bad or missing path.
    // Reports nothing: the data loader turns a failure into an error at the field that named it.
    std::optional<std::filesystem::path> assetFile(std::string_view path) const;

    // A name made of plain segments: no "..", "." or empty segment, no backslash, not absolute;
    // segments separated by "/" only where sub-folders are allowed.
    static bool isPlainName(std::string_view name, bool allowSubfolders);

private:
    std::optional<std::filesystem::path> locate(std::string_view what, std::string_view folder,
                                                std::string_view name, bool allowSubfolders,
                                                std::string& error) const;
    // A regular file that stays inside the folder, also through symbolic links. Each answer is kept:
    // a scene names the same few files hundreds of times, and each look costs a walk of the path.
    bool isFileInside(const std::filesystem::path& file, const std::filesystem::path& folder) const;

    std::filesystem::path root_;
    mutable std::mutex answersLock_;
    mutable std::unordered_map<std::string, bool> answers_; // by folder and file
};

} // namespace hb
