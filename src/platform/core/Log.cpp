#include "platform/core/Log.hpp"

#include "platform/core/RecentRecord.hpp"

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace hb {
namespace {

constexpr std::size_t keptLines = 1000;

struct LogState {
    std::vector<LogEntry> history;
    std::size_t errors = 0;
    bool echo = true;
    std::ofstream file;
};

LogState& state() {
    static LogState s;
    return s;
}

struct ColourTag {
    std::string_view name;
    std::string_view ansi;
};

constexpr ColourTag colourTags[] = {
    {"red", "\x1b[31m"},    {"orange", "\x1b[38;5;208m"}, {"blue", "\x1b[34m"},
    {"yellow", "\x1b[33m"}, {"purple", "\x1b[35m"},       {"green", "\x1b[32m"},
};
constexpr std::string_view ansiReset = "\x1b[0m";

// Walks the text, handing plain runs and recognised tags to the callbacks.
template <class Plain, class Open, class Close>
void scanTags(std::string_view text, Plain plain, Open open, Close close) {
    constexpr std::string_view openPrefix = "<color=";
    constexpr std::string_view closeTag = "</color>";
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.substr(i, closeTag.size()) == closeTag) {
            close();
            i += closeTag.size();
            continue;
        }
        if (text.substr(i, openPrefix.size()) == openPrefix) {
            std::size_t end = text.find('>', i);
            if (end != std::string_view::npos) {
                std::string_view name = text.substr(i + openPrefix.size(), end - i - openPrefix.size());
                open(name);
                i = end + 1;
                continue;
            }
        }
        plain(text[i]);
        ++i;
    }
}

} // namespace

std::string Log::stripTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    scanTags(
        text, [&](char c) { out += c; }, [](std::string_view) {}, [] {});
    return out;
}

std::string Log::toAnsi(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    scanTags(
        text, [&](char c) { out += c; },
        [&](std::string_view name) {
            for (const auto& tag : colourTags) {
                if (tag.name == name) {
                    out += tag.ansi;
                    return;
                }
            }
        },
        [&] { out += ansiReset; });
    return out;
}

void Log::write(LogLevel level, std::string_view text) {
    auto& s = state();
    std::string plain = stripTags(text);
    if (level == LogLevel::Error) {
        ++s.errors;
    }
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    if (s.echo) {
        static const bool terminal = isatty(fileno(stderr)) != 0;
        std::string shown = terminal ? toAnsi(text) : plain;
        std::fprintf(stderr, "%s%s\n", prefix, shown.c_str());
    }
    if (s.file.is_open()) {
        s.file << prefix << plain << '\n';
        s.file.flush();
    }
    appendRecent(s.history, LogEntry{level, std::move(plain)}, keptLines);
}

void Log::info(std::string_view text) {
    write(LogLevel::Info, text);
}
void Log::warning(std::string_view text) {
    write(LogLevel::Warning, text);
}
void Log::error(std::string_view text) {
    write(LogLevel::Error, text);
}

void Log::openFile(const std::string& path) {
    auto& s = state();
    if (s.file.is_open()) {
        s.file.close();
    }
    if (!path.empty()) {
        s.file.open(path, std::ios::app);
        if (!s.file) {
            error("cannot open the log file " + path);
        }
    }
}

void Log::setEcho(bool echo) {
    state().echo = echo;
}
std::size_t Log::errorCount() {
    return state().errors;
}
const std::vector<LogEntry>& Log::history() {
    return state().history;
}
void Log::clearHistory() {
    state().history.clear();
}

} // namespace hb
