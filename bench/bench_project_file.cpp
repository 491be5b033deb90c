// Opening and saving a large project file: 100 000 stored tests under objects,
// boards and circuits. The open time is reported as a ratio to a plain
// line-by-line read of the same file in the same run, and the heap the reader
// needs at its peak as a ratio to the file size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <sstream>

#include "bench/ascii_code_page.h"
#include "core/app/open_project.h"
#include "core/structure/project_writer.h"

namespace {

// Heap bytes in use and the peak since the last reset, counted by the global
// allocation functions of this program.
std::atomic<std::size_t> heapInUse{0};
std::atomic<std::size_t> heapPeak{0};

}  // namespace

void* operator new(std::size_t size) {
    void* block = std::malloc(size + sizeof(std::max_align_t));
    if (block == nullptr)
        throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = size;
    const std::size_t now = heapInUse += size;
    std::size_t peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
    return static_cast<char*>(block) + sizeof(std::max_align_t);
}

void operator delete(void* pointer) noexcept {
    if (pointer == nullptr)
        return;
    void* block = static_cast<char*>(pointer) - sizeof(std::max_align_t);
    heapInUse -= *static_cast<std::size_t*>(block);
    std::free(block);
}

void operator delete(void* pointer, std::size_t) noexcept {
    operator delete(pointer);
}

namespace veltro {
namespace {

constexpr int kMeasurements = 100000;

// The project as a saved file would hold it: every tenth circuit under a new
// board, every tenth board under a new object, eight tests per circuit.
ProjectData GenerateProject() {
    ProjectData project;
    project.Tree.emplace("All items");
    ItemTree& tree = *project.Tree;
    TItemsData* object = nullptr;
    TItemsData* board = nullptr;
    TItemsData* circuit = nullptr;
    for (int n = 0; n < kMeasurements; ++n) {
        if (n % 8 == 0) {
            if (n % 800 == 0) {
                if (n % 8000 == 0)
                    object = &tree.AddChild(tree.Root(), {.Type = 30, .Name = "Object " + std::to_string(n)});
                board = &tree.AddChild(*object, {.Type = 31, .Name = "Board " + std::to_string(n)});
            }
            circuit = &tree.AddChild(*board, {.Type = 33, .Name = "Circuit " + std::to_string(n)});
        }
        TStructItemData test;
        test.Type = 23;
        test.Name = "Loop impedance";
        test.ResText = {"X#PD12.03.2026  10:15:00", "X#L1#K521#AR0.42#UOhm", "A;1;1;"};
        test.FPString = {"F;5;1;1;0.42;0.41;549;0.01;0.00;B;16;0.4;1.32;2.87;!"};
        tree.AddChild(*circuit, std::move(test));
    }
    return project;
}

const std::filesystem::path& ProjectFile() {
    static const std::filesystem::path path = [] {
        const auto file = std::filesystem::temp_directory_path() / "veltro_bench_100k.VTO";
        ProjectData project = GenerateProject();
        const AsciiCodePage codePage;
        std::ofstream(file, std::ios::binary) << WriteProject(project, codePage).Bytes;
        return file;
    }();
    return path;
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::string bytes(std::filesystem::file_size(path), '\0');
    std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// The baseline: the file read line by line, nothing done with the lines.
double PlainLineReadSeconds() {
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        std::ifstream in(ProjectFile(), std::ios::binary);
        std::string line;
        std::size_t lines = 0;
        while (std::getline(in, line))
            ++lines;
        benchmark::DoNotOptimize(lines);
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void BM_PlainLineRead(benchmark::State& state) {
    for (auto _ : state) {
        std::ifstream in(ProjectFile(), std::ios::binary);
        std::string line;
        std::size_t lines = 0;
        while (std::getline(in, line))
            ++lines;
        benchmark::DoNotOptimize(lines);
    }
}

void BM_OpenProject(benchmark::State& state) {
    const AsciiCodePage codePage;
    const double baseline = PlainLineReadSeconds();
    const double fileBytes = static_cast<double>(std::filesystem::file_size(ProjectFile()));
    double seconds = 0;
    std::size_t peakHeap = 0;
    for (auto _ : state) {
        const std::size_t before = heapInUse.load();
        heapPeak = before;
        const auto start = std::chrono::steady_clock::now();
        ProjectReadResult result =
            OpenProject(ReadBytes(ProjectFile()), OpenContext{codePage, 1252, "All items", "Unknown"});
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        peakHeap = std::max(peakHeap, heapPeak.load() - before);
        benchmark::DoNotOptimize(result);
        state.PauseTiming();
        result = {};
        state.ResumeTiming();
    }
    state.counters["ratio_to_line_read"] = seconds / static_cast<double>(state.iterations()) / baseline;
    state.counters["peak_heap_per_file_byte"] = static_cast<double>(peakHeap) / fileBytes;
    state.counters["file_MB"] = fileBytes / 1e6;
}

void BM_SaveProject(benchmark::State& state) {
    const AsciiCodePage codePage;
    ProjectReadResult opened =
        OpenProject(ReadBytes(ProjectFile()), OpenContext{codePage, 1252, "All items", "Unknown"});
    for (auto _ : state) {
        ProjectWriteResult written = WriteProject(opened.Project, codePage);
        benchmark::DoNotOptimize(written);
    }
}

BENCHMARK(BM_PlainLineRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltro
