/*
 * Keeps one shared future per scene file, so that a file is parsed once however often it is asked
 * for. Prefetching starts the parse on another thread; asking for a file nobody prefetched parses
 * it on the calling thread. The map has no lock, so calls on one store must not overlap; the
 * worker touches only its own result.
 */
#include "platform/scene/internal/SceneDocuments.hpp"

#include "platform/scene/JsonFile.hpp"

#include <atomic>
#include <vector>

namespace hb {
namespace {
std::atomic<bool> leftToTheProcessEnd = false;
}

SceneDocuments::~SceneDocuments() {
    for (auto& [file, parsed] : parsed_) {
        // Does not start a parse: an entry made by get was already run there.
        parsed.wait(); // a prefetch still parsing finishes before what it writes goes
    }
#ifndef HB_SANITIZE
    if (leftToTheProcessEnd) {
        // Still reachable from here when the process ends, so no leak checker counts them lost.
        using Documents = std::map<std::filesystem::path, std::shared_future<Parsed>>;
        static auto* const kept = new std::vector<Documents>();
        kept->push_back(std::move(parsed_));
    }
#endif
}

void SceneDocuments::leaveToTheProcessEnd() {
    leftToTheProcessEnd = true;
}

std::shared_future<SceneDocuments::Parsed>& SceneDocuments::entry(const std::filesystem::path& file,
                                                                  std::launch how) {
    auto found = parsed_.find(file);
    if (found == parsed_.end()) {
        found = parsed_
                    .emplace(file, std::async(how,
                                              [file] {
                                                  Parsed parsed;
                                                  if (auto document = readJsonFile(file, parsed.error)) {
                                                      parsed.document =
                                                          std::make_shared<const nlohmann::json>(
                                                              std::move(*document));
                                                  }
                                                  return parsed;
                                              })
                                       .share())
                    .first;
    }
    return found->second;
}

std::shared_ptr<const nlohmann::json> SceneDocuments::get(const std::filesystem::path& file,
                                                          std::string& error) {
    // The launch mode counts only for a new entry; after a prefetch this waits for the worker. A
    // failed parse is kept as well, so asking again repeats the error without reading the file.
    const Parsed& parsed = entry(file, std::launch::deferred).get();
    error = parsed.error;
    return parsed.document;
}

void SceneDocuments::prefetch(const std::filesystem::path& file) {
    entry(file, std::launch::async);
}

} // namespace hb
