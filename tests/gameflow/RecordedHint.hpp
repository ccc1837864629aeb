#pragma once

#include "gameflow/HintLine.hpp"

#include <string>

namespace hb::test {

// A hint line that remembers the last message and colour it was given.
class RecordedHint : public HintLine {
    HB_BEHAVIOUR(RecordedHint, HintLine)

public:
    void setHint(const std::string& message) override { message_ = message; }
    void setHint(const std::string& message, Color colour) override {
        message_ = message;
        colour_ = colour;
    }

    const std::string& message() const { return message_; }
    Color colour() const { return colour_; }

private:
    std::string message_;
    Color colour_;
};

} // namespace hb::test
