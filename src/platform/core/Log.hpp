#pragma once

#include "platform/core/LogFile.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hb {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text; // colour tags removed
};

// The game's log. Lines may carry rich-text colour tags ("<color=red>" ... "</color>"):
// a terminal shows them as colours, the log file and the recorded history get plain text.
class Log {
public:
    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    static void write(LogLevel level, std::string_view text);

    // Also writes every line, without colour tags and with the time, to this file (appending; kept to
    // the size limit by LogFile's rotation). Empty path closes it. In the file and on the terminal, a
    // message takes one line, and the same message again and again takes one line and then one
    // "(repeated N times)" line when another message comes (at the latest every thousand times).
    static void openFile(const std::string& path, std::uintmax_t sizeLimit = LogFile::defaultLimit);
    // Echo to stderr (default on); tests turn it off to keep their output readable.
    static void setEcho(bool echo);

    static std::size_t errorCount();
    // The latest lines (at least the last thousand) logged since start or the last clearHistory(),
    // kept for tests and the developer overlay.
    static const std::vector<LogEntry>& history();
    static void clearHistory();

    // Colour tags stripped, or turned into ANSI colour codes.
    static std::string stripTags(std::string_view text);
    static std::string toAnsi(std::string_view text);
};

} // namespace hb
