#pragma once

#include <stdexcept>
#include <string>

namespace hb {

// A failed SQLite call: the result code and SQLite's message.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message);

    int code() const { return code_; }
    // Another connection holds the lock: the file is in use, not damaged.
    bool busy() const;
    // The file is not a database, or no longer a whole one.
    bool damaged() const;

private:
    int code_;
};

} // namespace hb
