/*
 * Holds the one folder shared by the whole process in a function-local static, created on first
 * use.
 */
#include "platform/render/AssetFolder.hpp"

namespace hb {
namespace {

std::filesystem::path& folder() {
    static std::filesystem::path current = "assets";
    return current;
}

} // namespace

const std::filesystem::path& AssetFolder::path() {
    return folder();
}

void AssetFolder::set(std::filesystem::path path) {
    folder() = std::move(path);
}

} // namespace hb
