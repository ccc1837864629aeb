/*
 * Turns names from scenes and resources into paths of existing files under one root folder. A name
 * first has to pass a purely textual check; only then is a path built and looked up on disk, where
 * symbolic links that lead out of the folder are refused. Disk answers are remembered under a
 * lock, so lookups may come from several threads.
 */
#include "platform/scene/AssetLocator.hpp"

#include <algorithm>
#include <system_error>

namespace hb {
namespace {
// Backslash and colon are refused because Windows reads them as separator and drive or stream
// mark.
bool isPlainSegment(std::string_view segment) {
    if (segment.empty() || segment == "." || segment == "..") {
        return false;
    }
    for (char c : segment) {
        // The cast matters where char is signed: bytes of UTF-8 letters would be negative there
        // and count as control characters.
        if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) {
            return false;
        }
    }
    return true;
}

// Whether a part of the file's path below the folder is a symbolic link. Without one, a plain name
// stays inside; most files need one look per part instead of resolving their whole path.
bool linkBelow(const std::filesystem::path& file, const std::filesystem::path& folder) {
    // Starts at the folder but looks only at the parts below it, so the folder may itself be a
    // link.
    std::filesystem::path part = folder;
    for (const auto& segment : file.lexically_relative(folder)) {
        part /= segment;
        std::error_code error;
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(part, error)) || error) {
            return true; // or cannot tell: the whole path is resolved
        }
    }
    return false;
}

// Also refuses names that a symbolic link would carry outside the folder.
bool staysInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    if (!linkBelow(file, folder)) {
        return true;
    }
    std::error_code error;
    // Both paths are resolved, so that a link in the folder's own path does not make its files
    // look foreign.
    auto canonicalFile = std::filesystem::weakly_canonical(file, error);
    if (error) {
        return false;
    }
    auto canonicalFolder = std::filesystem::weakly_canonical(folder, error);
    if (error) {
        return false;
    }
    // Compares whole path parts, not characters: /data/scenes2/a is not inside /data/scenes. The
    // file is inside when the folder's parts run out first.
    auto [folderEnd, fileAt] = std::mismatch(canonicalFolder.begin(), canonicalFolder.end(),
                                             canonicalFile.begin(), canonicalFile.end());
    return folderEnd == canonicalFolder.end();
}
} // namespace

AssetLocator::AssetLocator(std::filesystem::path root)
    : root_(std::move(root)) {}

// Checks the name segment by segment: "a/b" passes if subfolders are allowed, while "a//b" and
// "a/" fail on an empty segment.
bool AssetLocator::isPlainName(std::string_view name, bool allowSubfolders) {
    if (name.empty() || name.front() == '/') {
        return false;
    }
    std::size_t start = 0;
    while (true) {
        std::size_t slash = name.find('/', start);
        if (slash != std::string_view::npos && !allowSubfolders) {
            return false;
        }
        if (!isPlainSegment(
                name.substr(start, slash == std::string_view::npos ? name.npos : slash - start))) {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        start = slash + 1;
    }
}

// Builds root/folder/name.json, so names come without their extension: "intro" in "scenes" becomes
// scenes/intro.json. `error` is written only on failure, and `what` is the word that opens the
// message.
std::optional<std::filesystem::path> AssetLocator::locate(std::string_view what, std::string_view folder,
                                                          std::string_view name, bool allowSubfolders,
                                                          std::string& error) const {
    const std::filesystem::path directory = root_ / folder;
    const std::string shown = directory.generic_string();
    if (!isPlainName(name, allowSubfolders)) {
        error = std::string(what) + " \"" + std::string(name) + "\": not a name of a file in " + shown + "/";
        return std::nullopt;
    }
    std::filesystem::path file = directory / (std::string(name) + ".json");
    if (!isFileInside(file, directory)) {
        error = std::string(what) + " \"" + std::string(name) + "\": no file " + file.generic_string();
        return std::nullopt;
    }
    return file;
}

std::optional<std::filesystem::path> AssetLocator::sceneFile(std::string_view name,
                                                             std::string& error) const {
    return locate("scene", "scenes", name, false, error);
}

std::optional<std::filesystem::path> AssetLocator::resourceFile(std::string_view path,
                                                                std::string& error) const {
    return locate("resource", "resources", path, true, error);
}

// Unlike the lookups above, the path carries its own extension, and a failure comes without a
// message.
std::optional<std::filesystem::path> AssetLocator::assetFile(std::string_view path) const {
    if (!isPlainName(path, true)) {
        return std::nullopt;
    }
    std::filesystem::path file = root_ / std::string(path);
    if (!isFileInside(file, root_)) {
        return std::nullopt;
    }
    return file;
}

bool AssetLocator::isFileInside(const std::filesystem::path& file,
                                const std::filesystem::path& folder) const {
    // The zero byte cannot occur in a path, so two different pairs of folder and file never join
    // into the same key.
    std::string key = folder.native();
    key += '\0';
    key += file.native();
    // Held during the disk lookup too, so threads asking for the same file look only once.
    std::lock_guard guard(answersLock_);
    if (const auto known = answers_.find(key); known != answers_.end()) {
        return known->second;
    }
    std::error_code status;
    // is_regular_file follows links, so a link to a file elsewhere passes it; staysInside settles
    // that case. The error code keeps a failed lookup from throwing. The answer, also a negative
    // one, stands for as long as the locator lives.
    const bool inside = std::filesystem::is_regular_file(file, status) && staysInside(file, folder);
    answers_.emplace(std::move(key), inside);
    return inside;
}

} // namespace hb
