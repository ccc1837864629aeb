#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace hb {

// Scene files parsed once per run: the first load of a scene parses its file, later loads (a
// restart, the next level) take the same document. A scene about to be loaded can be parsed ahead on
// a worker thread, while the run does other work.
//
//   documents.prefetch(file);           // parsing starts
//   ...
//   auto document = documents.get(file, error);   // waits for it if need be
class SceneDocuments {
public:
    SceneDocuments() = default;
    ~SceneDocuments();
    SceneDocuments(const SceneDocuments&) = delete;
    SceneDocuments& operator=(const SceneDocuments&) = delete;

    // The file's document; null, with one line naming the file and the place in `error`, when it
    // cannot be read or is not valid JSON.
    std::shared_ptr<const nlohmann::json> get(const std::filesystem::path& file, std::string& error);
    void prefetch(const std::filesystem::path& file);

    // From now on a store going away leaves its documents for the process's end, which frees them at
    // once; taking a few large scenes apart node by node costs milliseconds. A sanitizer build, which
    // checks every block, frees them as ever.
    static void leaveToTheProcessEnd();

private:
    struct Parsed {
        std::shared_ptr<const nlohmann::json> document;
        std::string error;
    };
    std::shared_future<Parsed>& entry(const std::filesystem::path& file, std::launch how);

    std::map<std::filesystem::path, std::shared_future<Parsed>> parsed_;
};

} // namespace hb
