#pragma once

#include <string>
#include <string_view>

namespace hb {

// Pieces of JSON text appended to a buffer the caller keeps, so that writing a line allocates
// nothing once the buffer has grown.
//
//   line.clear();
//   line += "{\"name\":";
//   appendJsonString(line, name);   // quoted and escaped; bytes that are not UTF-8 become U+FFFD
//   line += ",\"time\":";
//   appendJsonNumber(line, 0.25);   // shortest form that reads back the same; 5 is written 5.0
void appendJsonString(std::string& out, std::string_view text);
void appendJsonNumber(std::string& out, double value);

} // namespace hb
