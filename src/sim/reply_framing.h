#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltro::sim {

// How an instrument frames what it sends back.

// A binary reply header to a three-letter request (a trailing CR is allowed): "S", the request's last two
// letters and the length field, big-endian. "MRE" and "MRG" give the length of their record in one byte,
// "MNU" gives its record count in three, every other request ("MWH", "MHW" …) its block length in two.
// Nothing when `request` is not three letters or `length` does not fit the field.
std::optional<std::string> ReplyHeader(std::string_view request, std::size_t length);

// An end-of-file block: the announced line count "#n;", the lines, each line break LF CR, and the marker
// "#EOF;" after the break that ends the last line.
std::string EofBlock(const std::vector<std::string>& lines);

// Whether a checked record line carries the checksum of its text or one that does not match it (a record
// spoilt on the way).
enum class Checksum { Matching, Spoilt };

// A checked record line without its line end: the text, the marker ";!" and the CRC-16/X-25 of the text in
// four upper-case hexadecimal digits.
std::string WithChecksum(std::string_view text, Checksum checksum = Checksum::Matching);

}  // namespace veltro::sim
