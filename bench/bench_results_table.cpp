// The results table of a large download: numbering the rows of 20 000 measurement items under the root
// with "SUB Items", laying them out (row heights), and painting one screen of rows — each next to a walk
// over the same items as the baseline.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "core/model/item_kinds.h"
#include "core/results/item_results.h"
#include "core/results/table/results_table.h"
#include "gui/results/results_grid.h"
#include "paint/markup_renderer.h"

namespace veltro {
namespace {

constexpr int kMeasurementItems = 20000;

// The records of one socket outlet: voltage, line impedance, loop impedance and an RCD sequence.
const std::vector<std::string> kRecords = {
    "F;51;0;0;0;0;231;230;1;50.0;",
    "F;52;0;0;gG;16;0.4;580;0.39;590;;;;",
    "F;53;1;0;gG;16;0.4;580;0.42;550;0.40;0.12;",
    "F;54;3;0;30m;#S318#S316;50;25m;27m;12m;14m;-;-;18m;20m;1.2;",
};

TStructItemData Item(int32_t type, std::string name) {
    TStructItemData item;
    item.Type = type;
    item.Name = std::move(name);
    return item;
}

// Objects, boards and fuses with four measurement items each, their display lines built as on reading.
ItemTree LargeDownload() {
    ItemTree tree("All items");
    TResultsData scratch;
    int items = 0;
    for (int object = 1; items < kMeasurementItems; ++object) {
        TItemsData& objectNode = tree.AddChild(tree.Root(), Item(1, "Object"));
        for (int board = 1; board <= 10 && items < kMeasurementItems; ++board) {
            TItemsData& boardNode = tree.AddChild(objectNode, Item(2, "Board"));
            for (int fuse = 1; fuse <= 20 && items < kMeasurementItems; ++fuse) {
                TItemsData& fuseNode = tree.AddChild(boardNode, Item(5, "Fuse"));
                for (int socket = 0; socket < 4 && items < kMeasurementItems; ++socket, ++items) {
                    TStructItemData data = Item(kMeasurementType, "Socket");
                    data.ResText = {"X#PD12.03.2026  10:15:00"};
                    data.FPString = kRecords;
                    DecodeItemRecords(data, DisplayContext{}, scratch);
                    tree.AddChild(fuseNode, std::move(data));
                }
            }
        }
    }
    return tree;
}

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
