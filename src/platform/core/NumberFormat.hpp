#pragma once

#include <string>

namespace hb::format {

std::string integer(long long value);          // plain decimal
std::string fixed0(double value);              // "F0": nearest whole number, halves away from zero
std::string twoDecimals(double value);         // "#.00": two decimals, no "0" before the point
std::string general(float value);              // shortest text that reads back as the same float
std::string fixed(double value, int decimals); // halves away from zero

} // namespace hb::format
