// Any text given to the result decoder, with any layout version and edition:
// it must return, never crash or read past the end, and keep a PV curve
// within the record's own size.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/results/decode/result_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    // The first byte chooses the layout version and the edition key.
    const int layoutVersion = data[0] % 5;
    static constexpr std::string_view kEditions[] = {"", "Alquin", "Aus", "NEWZELAND", "EU"};
    const std::string_view edition = kEditions[(data[0] >> 4) % 5];
    const std::string_view record(reinterpret_cast<const char*>(data + 1), size - 1);

    veltro::TResultsData decoded;
    veltro::TGraphData_Solar curve;
    veltro::DecodeRecord(record, layoutVersion, edition, decoded, &curve);
    // Each curve point needs six fields of its own record.
    if (curve.Points.size() > record.size())
        __builtin_trap();
    return 0;
}
