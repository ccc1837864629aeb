#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace hb {

// A fault in a data file: where in the file ("objects[3].components[1].motorPower") and what.
// Thrown while a file is read and turned into one logged error line by whoever loads the file.
class DataError : public std::runtime_error {
public:
    DataError(std::string where, const std::string& what)
        : std::runtime_error(what)
        , where_(std::move(where)) {}

    const std::string& where() const { return where_; }
    // "file: where: what", the one line logged for the file.
    std::string describe(const std::filesystem::path& file) const {
        return file.generic_string() + ": " + (where_.empty() ? "" : where_ + ": ") + what();
    }

private:
    std::string where_;
};

} // namespace hb
