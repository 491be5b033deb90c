// Importing a large transfer log: 20 000 measurements under 1 000 structure items, with result texts ("X"
// and "D" lines), result records and packed inspection records. The import (conversion, reading the
// temporary file back, decoding every record) is reported as a ratio to opening the project it produced,
// measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/ascii_code_page.h"
#include "core/app/open_project.h"
#include "core/app/transfer_log_import.h"
#include "core/structure/project_writer.h"

namespace veltro {
namespace {

// Ten objects with nine boards each and ten circuits per board give 10 + 90 + 900 = 1 000
// structure items, of which the 900 circuits carry the measurements.
constexpr int kObjects = 10;
constexpr int kBoardsPerObject = 9;
constexpr int kCircuitsPerBoard = 10;
constexpr int kMeasurements = 20000;

// Uppercase hexadecimal without padding, e.g. 1000 becomes "3E8"; the cast is there because %X
// takes an unsigned value.
std::string Hex(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(number));
    return text;
}

// One structure item is six lines: its ID, its parent's ID and its previous sibling's ID in hex,
// where -1 (none) is written as "FFFF", then the name and the kind, and finally the ">+<"
// separator.
void Item(std::ofstream& log, int id, int parent, int brother, const std::string& name, const char* kind) {
    log << Hex(id) << "\r\n"
        << (parent < 0 ? "FFFF" : Hex(parent)) << "\r\n"
        << (brother < 0 ? "FFFF" : Hex(brother)) << "\r\n"
        << name << "\r\n"
        << kind << "\r\n>+<\r\n";
}

// The log as an instrument's transfer tool writes it: objects, boards and circuits, then the measurements
// spread over the circuits, one in three a packed inspection.
const std::filesystem::path& LogFile() {
    // The static means the log is written once per process, on the first call, to a fixed name in
    // the temporary directory; any later call returns the same path.
    static const std::filesystem::path path = [] {
        const auto file = std::filesystem::temp_directory_path() / "veltro_bench_import.PXR";
        std::ofstream log(file, std::ios::binary);
        log << ">>MWH<<\r\n01.50\r\n02.KT 410\r\n03.KT "
               "410\r\n04.2.04\r\n05.1.0-A\r\n07.41020013\r\n>>>SER\r\n";
        log << ">>MST<<\r\n";
        std::vector<int> circuits;
        int id = 1;
        // IDs are handed out depth-first: each object, then each of its boards followed by that
        // board's circuits. Each lastX starts at -1 inside its parent's loop, so the first child
        // of every parent has no brother.
        for (int o = 0, lastObject = -1; o < kObjects; ++o) {
            const int object = id++;
            Item(log, object, -1, lastObject, "Object " + std::to_string(o), "1E");
            lastObject = object;
            for (int b = 0, lastBoard = -1; b < kBoardsPerObject; ++b) {
                const int board = id++;
                Item(log, board, object, lastBoard, "Board " + std::to_string(b), "1F");
                lastBoard = board;
                for (int c = 0, lastCircuit = -1; c < kCircuitsPerBoard; ++c) {
                    const int circuit = id++;
                    Item(log, circuit, board, lastCircuit, "Circuit " + std::to_string(c), "21");
                    lastCircuit = circuit;
                    circuits.push_back(circuit);
                }
            }
        }
        log << ">>>SER\r\n>>MRA<<\r\n";
        // Measurements go round the 900 circuits in turn, e.g. n = 905 lands on circuits[5]. The
        // minute is n mod 60 written as two digits, e.g. n = 65 gives "05".
        for (int n = 0; n < kMeasurements; ++n) {
            log << "P" << Hex(circuits[static_cast<std::size_t>(n) % circuits.size()]) << "\r\n";
            log << "D;12;03;2026;10;" << n % 60 / 10 << n % 10 << ";00;\r\n";
            // Every third measurement (n = 0, 3, 6, …) is a packed inspection with function 22;
            // the rest are function 51 records.
            if (n % 3 == 0) {
                log << "X#PNInspection " << n << "\r\n"
                    << "F;22;0;0;"
                       "11011011101101111111111111111111111111111111111111111111110000000000000000\r\n";
            } else {
                log << "X#PR#L1Loop\r\nF;51;0;0;1;0;230;-;-;50.0;\r\n";
            }
            log << ">-<\r\n>+<\r\n";
        }
        log << ">P---<\r\n";
        return file;
    }();
    return path;
}

// The timed import covers converting the log to project file bytes and then opening those bytes
// the same way a saved project is opened.
ProjectReadResult Import(const CodePageConverter& converter, const OpenContext& context) {
    std::ifstream log(LogFile(), std::ios::binary);
    const TransferLogConversion conversion = ImportTransferLog(log, converter);
    return OpenProject(conversion.FileBytes, context);
}

std::string ReadBytes(const std::filesystem::path& path) {
    // The string is sized from the file size before the read, so the open baseline also includes
    // reading the file from disk.
    std::string bytes(std::filesystem::file_size(path), '\0');
    std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// The project the import gives, saved.
const std::filesystem::path& ProjectFile() {
    // Built by importing the log, so the first call also writes LogFile.
    static const std::filesystem::path path = [] {
        const auto file = std::filesystem::temp_directory_path() / "veltro_bench_import.VTO";
        const AsciiCodePage codePage;
        const ProjectReadResult imported =
            Import(codePage, OpenContext{codePage, 1252, "All items", "Unknown"});
        std::ofstream(file, std::ios::binary) << WriteProject(imported.Project, codePage).Bytes;
        return file;
    }();
    return path;
}

template <typename Work>
double BestSeconds(Work work) {
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void BM_OpenImportedProject(benchmark::State& state) {
    const AsciiCodePage codePage;
    const OpenContext context{codePage, 1252, "All items", "Unknown"};
    for (auto _ : state) {
        ProjectReadResult opened = OpenProject(ReadBytes(ProjectFile()), context);
        benchmark::DoNotOptimize(opened);
    }
}

void BM_ImportTransferLog(benchmark::State& state) {
    const AsciiCodePage codePage;
    const OpenContext context{codePage, 1252, "All items", "Unknown"};
    // The first run also creates the log and project files; taking the minimum leaves that run out
    // whenever a later run is faster.
    const double baseline = BestSeconds([&] {
        ProjectReadResult opened = OpenProject(ReadBytes(ProjectFile()), context);
        benchmark::DoNotOptimize(opened);
    });
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ProjectReadResult imported = Import(codePage, context);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(imported);
    }
    // Mean import time per iteration over the best open time, e.g. 2.0 s over 5 iterations against
    // 0.1 s gives 4.
    state.counters["ratio_to_open"] = seconds / static_cast<double>(state.iterations()) / baseline;
    state.counters["log_MB"] = static_cast<double>(std::filesystem::file_size(LogFile())) / 1e6;
}

BENCHMARK(BM_OpenImportedProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportTransferLog)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace veltro
