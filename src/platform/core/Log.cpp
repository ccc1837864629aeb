#include "platform/core/Log.hpp"

#include "platform/core/LogFile.hpp"
#include "platform/core/WallClock.hpp"

#include <charconv>
#include <cstdio>
#include <unistd.h>

namespace hb {
namespace {

// The history keeps the latest thousand lines (up to twice as many before the oldest go) and writes
// each line into the text of one that went, so that logging allocates nothing (a script may log
// every frame, a session may last hours).
constexpr std::size_t keptLines = 1000;
constexpr std::size_t historyLength = 2 * keptLines;
constexpr std::size_t reservedLineLength = 96;
// A line repeated without end still shows up now and then: at 40 frames a second, every 25 s.
constexpr std::size_t foldLimit = 1000;

// The line last written out, and how often the same line came again since.
struct LastLine {
    bool written = false;
    LogLevel level = LogLevel::Info;
    std::string text;
    std::size_t repeats = 0;
};

struct LogState {
    LogState() {
        history.reserve(historyLength);
        spare.resize(historyLength);
        for (std::string& text : spare) {
            text.reserve(reservedLineLength);
        }
        for (std::string* text : {&shown, &line, &last.text}) {
            text->reserve(2 * reservedLineLength);
        }
    }

    std::vector<LogEntry> history;
    std::vector<std::string> spare; // texts to write the next lines into
    std::string shown;              // the line as the terminal gets it
    std::string line;               // the line as the file gets it
    std::size_t errors = 0;
    bool echo = true;
    LogFile file;
    LastLine last;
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

const char* prefixOf(LogLevel level) {
    return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

// Line breaks inside a message would split it in the file: each becomes " | ".
void appendOneLine(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        }
        if (text[i] == '\n') {
            out.append(" | ");
        } else {
            out.push_back(text[i]);
        }
    }
}

// To the terminal (`shown`, with colours where it is one) and to the file (plain, with the time).
void emit(LogState& s, LogLevel level, std::string_view plain, std::string_view shown) {
    if (s.echo) {
        std::fprintf(stderr, "%s%.*s\n", prefixOf(level), static_cast<int>(shown.size()), shown.data());
    }
    if (s.file.isOpen()) {
        s.line.clear();
        appendWallClock(s.line, "%Y-%m-%d %H:%M:%S", ".%03d ", TimeZone::Local);
        s.line.append(prefixOf(level));
        appendOneLine(s.line, plain);
        s.file.writeLine(s.line);
    }
}

void flushRepeats(LogState& s) {
    if (s.last.repeats == 0) {
        return;
    }
    char count[48] = "(repeated ";
    char* end = std::to_chars(count + 10, count + 30, s.last.repeats).ptr;
    const std::string_view unit = s.last.repeats == 1 ? " time)" : " times)";
    end = std::copy(unit.begin(), unit.end(), end);
    const std::string_view text(count, static_cast<std::size_t>(end - count));
    emit(s, s.last.level, text, text);
    s.last.repeats = 0;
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
    // What some code reports every frame takes one line, and a count when something else comes.
    if (s.last.written && level == s.last.level && plain == s.last.text) {
        if (++s.last.repeats == foldLimit) {
            flushRepeats(s);
        }
    } else {
        flushRepeats(s);
        static const bool terminal = isatty(fileno(stderr)) != 0;
        s.shown.clear();
        if (terminal) {
            std::string& ansi = s.line; // free until emit() writes the file's line
            ansi.clear();
            appendAnsi(ansi, text);
            appendOneLine(s.shown, ansi);
        } else {
            appendOneLine(s.shown, plain);
        }
        emit(s, level, plain, s.shown);
        s.last.written = true;
        s.last.level = level;
        s.last.text.assign(plain);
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

void Log::openFile(const std::string& path, std::uintmax_t sizeLimit) {
    auto& s = state();
    flushRepeats(s);
    s.file.close();
    s.last.written = false;
    if (!path.empty() && !s.file.open(path, sizeLimit)) {
        error("cannot open the log file " + path);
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
