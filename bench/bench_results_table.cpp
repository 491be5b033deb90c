// The results table of a large download: numbering the rows of 20 000 measurement items under the root
// with "SUB Items", laying them out (row heights), and painting one screen of rows — each next to a walk
// over the same items as the baseline.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "core/results/table/results_table.h"
#include "gui/results/markup_renderer.h"
#include "gui/results/results_grid.h"
#include "large_download.h"

namespace veltro {
namespace {

ItemTree& Download() {
    static ItemTree tree = LargeDownload();
    return tree;
}

void BM_BaselineWalkOverItems(benchmark::State& state) {
    ItemTree& tree = Download();
    for (auto _ : state) {
        std::size_t lines = 0;
        for (const TItemsData* node : tree.DepthFirst())
            lines += node->Data.ResText.size();
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_BaselineWalkOverItems)->Unit(benchmark::kMillisecond);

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

MarkupRenderer& Renderer() {
    static MarkupRenderer renderer(VELTRO_SOURCE_DIR "/data/images/symbols");
    return renderer;
}

void BM_RefreshAndLayOut(benchmark::State& state) {
    ItemTree& tree = Download();
    ResultsTable table;
    TResultsGrid grid(Renderer());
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
    TResultsGrid grid(Renderer());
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
