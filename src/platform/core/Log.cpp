#include "platform/core/Log.hpp"

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace hb {
namespace {

// The history keeps the latest thousand lines (up to twice as many before the oldest go) and writes
// each line into the text of one that went, so that logging allocates nothing (a script may log
// every frame, a session may last hours).
constexpr std::size_t keptLines = 1000;
constexpr std::size_t historyLength = 2 * keptLines;
constexpr std::size_t reservedLineLength = 96;

struct LogState {
    LogState() {
        history.reserve(historyLength);
        spare.resize(historyLength);
        for (std::string& text : spare) {
            text.reserve(reservedLineLength);
        }
    }

    std::vector<LogEntry> history;
    std::vector<std::string> spare; // texts to write the next lines into
    std::string shown;              // the line as the terminal gets it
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

void appendStripped(std::string& out, std::string_view text) {
    scanTags(
        text, [&](char c) { out += c; }, [](std::string_view) {}, [] {});
}

void appendAnsi(std::string& out, std::string_view text) {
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
}

// A text to write the next line of the history into; once the history is full, all but the newest
// lines go.
std::string freshText(LogState& s) {
    if (s.history.size() >= historyLength) {
        const auto gone = s.history.end() - static_cast<std::ptrdiff_t>(keptLines - 1);
        for (auto entry = s.history.begin(); entry != gone; ++entry) {
            s.spare.push_back(std::move(entry->text));
        }
        s.history.erase(s.history.begin(), gone);
    }
    if (s.spare.empty()) {
        return {};
    }
    std::string text = std::move(s.spare.back());
    s.spare.pop_back();
    text.clear();
    return text;
}

} // namespace

std::string Log::stripTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendStripped(out, text);
    return out;
}

std::string Log::toAnsi(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    appendAnsi(out, text);
    return out;
}

void Log::write(LogLevel level, std::string_view text) {
    auto& s = state();
    std::string plain = freshText(s);
    appendStripped(plain, text);
    if (level == LogLevel::Error) {
        ++s.errors;
    }
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    if (s.echo) {
        static const bool terminal = isatty(fileno(stderr)) != 0;
        const std::string* shown = &plain;
        if (terminal) {
            s.shown.clear();
            appendAnsi(s.shown, text);
            shown = &s.shown;
        }
        std::fprintf(stderr, "%s%s\n", prefix, shown->c_str());
    }
    if (s.file.is_open()) {
        s.file << prefix << plain << '\n';
        s.file.flush();
    }
    s.history.push_back({level, std::move(plain)});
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
    auto& s = state();
    for (LogEntry& entry : s.history) {
        s.spare.push_back(std::move(entry.text));
    }
    s.history.clear();
}

} // namespace hb
