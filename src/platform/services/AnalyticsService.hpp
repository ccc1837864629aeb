#pragma once

#include "platform/core/FrameSystem.hpp"
#include "platform/core/RecentRecord.hpp"
#include "platform/services/AnalyticsEvent.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hb {

class AppendOnlyFile;

// Records the game's analytics events: each one is appended as a JSON line to analytics.jsonl in
// the data folder as it happens, and kept in memory for the run's report. Add it to the world as a
// frame system so that each frame's lines reach the disk at the end of the frame.
class AnalyticsService final : public FrameSystem {
public:
    static constexpr std::string_view fileName = "analytics.jsonl";

    static AnalyticsService& current();

    AnalyticsService();
    ~AnalyticsService() override;

    // The folder of the file. Empty (the default) means the preference store's folder; with a store
    // in memory and no folder set, events are kept in memory only.
    void setDataDir(std::filesystem::path dataDir);

    void record(std::string_view name, AnalyticsParameters parameters = {});
    // The events recorded in this run (at least the last 256), oldest first; the file has them all.
    const std::vector<AnalyticsEvent>& events() const { return events_.entries(); }
    // Forgets the events of the run; the file keeps them.
    void clearEvents() { events_.clear(); }

    // The file written to; empty while none is open.
    std::filesystem::path filePath() const;
    // Makes every line written so far durable.
    void sync();
    void endFrame() override { sync(); }

private:
    static std::filesystem::path storeFolder(); // where the file goes without a folder set
    AppendOnlyFile* fileFor(const std::filesystem::path& folder);
    void write(const AnalyticsEvent& event);

    std::filesystem::path dataDir_;
    std::filesystem::path openFolder_;
    std::filesystem::path failedFolder_; // reported once, not retried for every event
    std::unique_ptr<AppendOnlyFile> file_;
    RecentRecord<AnalyticsEvent> events_;
    std::string line_; // the JSON line being written, kept for the next
};

} // namespace hb
