// Decoding throughput over a mix of result records of every function code,
// next to a plain split of the same records at ";" in the same run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/results/decode/result_decoder.h"

namespace veltro {
namespace {

// The function codes that one copy of the mix covers, 84 of them; RecordMix builds one record per
// code for each of its 100 copies, so both benchmarks walk 8400 records per iteration.
constexpr int kCodes[] = {1,   2,   3,   4,   5,   6,   8,   9,   13,  14,  15,  16,  17,  18,  19,  20,  21,
                          22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  33,  35,  36,  37,  38,  39,
                          40,  41,  42,  43,  51,  52,  53,  54,  55,  56,  57,  58,  61,  62,  63,  64,  65,
                          66,  67,  68,  69,  71,  72,  73,  80,  81,  101, 102, 103, 104, 105, 106, 108, 109,
                          113, 114, 115, 116, 125, 127, 201, 202, 204, 206, 207, 301, 302, 303, 304, 305};

// Records with a typical number of fields: sub-function and status "1" and
// "0", then values with prefixes, limits and dashes.
std::vector<std::string> RecordMix() {
    // Field f of copy c takes kValues[(f + c) % 10], so each copy shifts the pattern by one; for
    // example, field 0 of copy 3 is "1.25k" and field 0 of copy 4 is "-".
    static const char* const kValues[] = {"230",    "0.42", "30m", "1.25k", "-",
                                          ">1.99G", "16",   "B",   "0.3",   "50.0"};
    std::vector<std::string> records;
    for (int copy = 0; copy < 100; ++copy) {
        for (const int code : kCodes) {
            // Each record is "F;", the code, sub-function "1" and status "0", then twelve values
            // each ending in ";", and a closing "!"; for code 5 in copy 0 it ends
            // "...;50.0;230;0.42;!".
            std::string record = "F;" + std::to_string(code) + ";1;0;";
            for (int field = 0; field < 12; ++field)
                record += std::string(kValues[(field + copy) % 10]) + ";";
            records.push_back(record + "!");
        }
    }
    return records;
}

// Copies each field between semicolons into its own string, so every record yields 16 fields; the
// "!" after the last semicolon is never counted, because the loop stops when no further ";" is
// found.
void BM_SplitAtSemicolons(benchmark::State& state) {
    const std::vector<std::string> records = RecordMix();
    for (auto _ : state) {
        std::size_t fields = 0;
        for (const std::string& record : records) {
            std::size_t start = 0;
            for (std::size_t end; (end = record.find(';', start)) != std::string::npos; start = end + 1) {
                std::string field = record.substr(start, end - start);
                benchmark::DoNotOptimize(field);
                ++fields;
            }
        }
        benchmark::DoNotOptimize(fields);
    }
    // kIsIterationInvariantRate multiplies the record count by the iterations run and divides by
    // the elapsed time, which gives records per second across the whole run.
    state.counters["records_per_second"] = benchmark::Counter(static_cast<double>(records.size()),
                                                              benchmark::Counter::kIsIterationInvariantRate);
}

// Decodes every record with layout version 1 and an empty edition. The same result data and curve
// are reused for all records and never read, so only the decoding work is timed.
void BM_DecodeRecords(benchmark::State& state) {
    const std::vector<std::string> records = RecordMix();
    TResultsData data;
    TGraphData_Solar curve;
    for (auto _ : state) {
        for (const std::string& record : records) {
            benchmark::DoNotOptimize(DecodeRecord(record, 1, "", data, &curve));
        }
    }
    state.counters["records_per_second"] = benchmark::Counter(static_cast<double>(records.size()),
                                                              benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_SplitAtSemicolons)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeRecords)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltro
