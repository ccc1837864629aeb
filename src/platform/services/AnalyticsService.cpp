/*
 * Stamps each event with UTC and world time, writes it as one JSON line to the data file, then
 * moves it into the recent events kept in memory. The file is looked up anew for each event, so a
 * change of folder takes effect with the next one, and a folder that cannot be opened is
 * remembered to keep the error to one report. Appended lines become durable when sync() runs,
 * which endFrame() calls. A failed write costs the event its line but not its place in memory.
 */
#include "platform/services/AnalyticsService.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/RecentRecord.hpp"
#include "platform/core/WallClock.hpp"
#include "platform/core/World.hpp"
#include "platform/services/internal/AppendOnlyFile.hpp"
#include "platform/services/internal/JsonText.hpp"
#include "platform/store/PreferenceStore.hpp"

namespace hb {
namespace {

constexpr std::size_t keptEvents = 256;
// Room for the names the game sends and for a time, so that recording allocates nothing.
constexpr std::size_t nameRoom = 48;
// A written time has 24 characters, 19 up to the seconds and 5 for a fraction such as .007Z, so it
// fits.
constexpr std::size_t timeRoom = 32;

void writeUtcNow(std::string& out) {
    out.clear();
    appendWallClock(out, "%Y-%m-%dT%H:%M:%S", ".%03dZ", TimeZone::Utc);
}

// {"time":..,"gameTime":..,"name":..,"parameters":{..}}, without the parameters when there are none.
void writeJsonLine(std::string& line, const AnalyticsEvent& event) {
    line.clear();
    line += "{\"time\":";
    appendJsonString(line, event.wallTime);
    line += ",\"gameTime\":";
    appendJsonNumber(line, event.gameTime);
    line += ",\"name\":";
    appendJsonString(line, event.name);
    if (!event.parameters.empty()) {
        line += ",\"parameters\":{";
        for (auto p = event.parameters.begin(); p != event.parameters.end(); ++p) {
            if (p != event.parameters.begin()) {
                line += ',';
            }
            appendJsonString(line, p->first);
            line += ':';
            appendJsonString(line, p->second);
        }
        line += '}';
    }
    line += '}';
}

} // namespace

AnalyticsService& AnalyticsService::current() {
    static AnalyticsService service;
    return service;
}

AnalyticsService::AnalyticsService()
    : events_(keptEvents, [](AnalyticsEvent& e) {
        e.name.reserve(nameRoom);
        e.wallTime.reserve(timeRoom);
    }) {}

// Defined here, where AppendOnlyFile is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
AnalyticsService::~AnalyticsService() = default;

void AnalyticsService::setDataDir(std::filesystem::path dataDir) {
    dataDir_ = std::move(dataDir);
}

void AnalyticsService::record(std::string_view name, AnalyticsParameters parameters) {
    // All four fields are set below, so nothing left in a reused entry reaches the new event.
    AnalyticsEvent event = events_.take();
    event.name.assign(name);
    writeUtcNow(event.wallTime);
    event.gameTime = World::exists() ? World::current().time() : 0.0;
    event.parameters = std::move(parameters);
    // Must come before the move into events_, which may empty the event's texts.
    write(event);
    events_.add(std::move(event));
}

std::filesystem::path AnalyticsService::storeFolder() {
    return PreferenceStore::current().filePath().parent_path();
}

AppendOnlyFile* AnalyticsService::fileFor(const std::filesystem::path& folder) {
    if (file_ && folder == openFolder_) {
        return file_.get();
    }
    // Another folder is wanted: the old file closes here, and its destructor syncs it. openFolder_
    // is cleared too, as it names the folder of file_.
    file_.reset();
    openFolder_.clear();
    if (folder.empty() || folder == failedFolder_) {
        return nullptr;
    }
    auto file = std::make_unique<AppendOnlyFile>(folder / fileName);
    if (!file->isOpen()) {
        Log::error("analytics events will not be saved: " + (folder / fileName).string() + ": " +
                   file->error());
        failedFolder_ = folder;
        return nullptr;
    }
    // One success forgets the failure, so the failed folder is tried again if it is set later.
    failedFolder_.clear();
    openFolder_ = folder;
    file_ = std::move(file);
    return file_.get();
}

void AnalyticsService::write(const AnalyticsEvent& event) {
    AppendOnlyFile* file = dataDir_.empty() ? fileFor(storeFolder()) : fileFor(dataDir_);
    if (file == nullptr) {
        return;
    }
    writeJsonLine(line_, event);
    if (!file->appendLine(line_)) {
        Log::error("analytics event \"" + event.name + "\" not saved to " + filePath().string() + ": " +
                   file->error());
    }
}

std::filesystem::path AnalyticsService::filePath() const {
    return file_ ? openFolder_ / fileName : std::filesystem::path{};
}

void AnalyticsService::sync() {
    if (file_ && !file_->sync()) {
        Log::error("analytics file " + filePath().string() + ": " + file_->error());
    }
}

} // namespace hb
