#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veltro {

// Some instruments of the structure-first family pack the values of several result records into the fifth
// field of one result record. The download and the import of transfer logs unpack them into one record
// per slice, each numbered in a field of its own, so that every record decodes like any other.

// The function codes whose records a download unpacks.
inline constexpr int kDownloadPackedCodes[] = {22, 23, 24, 30, 31, 32, 36, 37, 38, 39};
// The function codes whose records the import of a transfer log unpacks; the logs keep the records of
// the codes 36 to 39 whole.
inline constexpr int kTransferLogPackedCodes[] = {22, 23, 24, 30, 31, 32};

// The result record `line` ("F;code;sub;status;packed;…") as the records it stands for: for a function
// code among `packedCodes` that packs its fifth field, one record per slice of that field, each made of
// the first four fields, the slice, ";", the slice number (1, 2, …) and ";". A slice beyond the end of a
// short field is empty; the fields after the fifth are dropped. Any other line, and a record without a
// fifth field, is the one record it was.
std::vector<std::string> SplitPackedRecord(std::string_view line, std::span<const int> packedCodes);

}  // namespace veltro
