// The results table of a large download: numbering the rows of 20 000 measurement items under the root
// with "SUB Items", laying them out (row heights), and painting one screen of rows — each next to a walk
// over the same items as the baseline.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "bench/bench_main.h"
#include "bench/large_download.h"
#include "core/results/table/results_table.h"
#include "gui/results/results_grid.h"
#include "paint/markup_renderer.h"

namespace veltro {
namespace {

void BM_RefreshRootWithSubItems(benchmark::State& state) {
    ItemTree& tree = Download();
    ResultsTable table;
    for (auto _ : state) {
        table.Refresh(&tree.Root(), DetailLevel::Full, true);
        benchmark::DoNotOptimize(table.RowCount());
    }
    state.counters["rows"] = table.RowCount();
}
BENCHMARK(BM_RefreshRootWithSubItems)->Unit(benchmark::kMillisecond);

void BM_RefreshAndLayOut(benchmark::State& state) {
    ItemTree& tree = Download();
    ResultsTable table;
    TResultsGrid grid(BenchRenderer());
    grid.resize(1000, 800);
    for (auto _ : state) {
        table.Refresh(&tree.Root(), DetailLevel::Full, true);
        grid.ShowTable(table);
    }
}
BENCHMARK(BM_RefreshAndLayOut)->Unit(benchmark::kMillisecond);

void BM_PaintOneScreen(benchmark::State& state) {
    ItemTree& tree = Download();
    ResultsTable table;
    table.Refresh(&tree.Root(), DetailLevel::Full, true);
    TResultsGrid grid(BenchRenderer());
    grid.resize(1000, 800);
    grid.ShowTable(table);
    QImage image(grid.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        grid.viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintOneScreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltro

int main(int argc, char** argv) {
    return veltro::RunBenchmarks<QApplication>(argc, argv);
}
