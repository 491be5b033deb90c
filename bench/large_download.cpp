/*
 * Builds the shared test downloads and the baseline benchmark over them. The tree has objects of
 * up to ten boards, boards of up to twenty fuses, and fuses of up to four measurement items; each
 * item gets a date line and four records that are decoded before it is inserted. Download and
 * SmallDownload build their tree on first call and return that same tree afterwards; BenchRenderer
 * does the same for its renderer.
 */
#include "bench/large_download.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/model/item_kinds.h"
#include "core/results/item_results.h"
#include "paint/markup_renderer.h"

namespace veltro {
namespace {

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

}  // namespace

// Every loop stops once items reaches measurementItems, so the last object, board and fuse can be
// partial. With 50 items, fuses 1 to 12 of the first board take 48, fuse 13 gets two, and nothing
// else is built; 20000 gives 25 full objects of 800 items each.
ItemTree MakeDownload(int measurementItems) {
    ItemTree tree("All items");
    // One scratch results buffer is shared by every DecodeItemRecords call in the build.
    TResultsData scratch;
    int items = 0;
    for (int object = 1; items < measurementItems; ++object) {
        TItemsData& objectNode = tree.AddChild(tree.Root(), Item(1, "Object"));
        for (int board = 1; board <= 10 && items < measurementItems; ++board) {
            TItemsData& boardNode = tree.AddChild(objectNode, Item(2, "Board"));
            for (int fuse = 1; fuse <= 20 && items < measurementItems; ++fuse) {
                TItemsData& fuseNode = tree.AddChild(boardNode, Item(5, "Fuse"));
                for (int socket = 0; socket < 4 && items < measurementItems; ++socket, ++items) {
                    TStructItemData data = Item(kMeasurementType, "Socket");
                    data.ResText = {"X#PD12.03.2026  10:15:00"};
                    data.FPString = kRecords;
                    // Builds the item's display lines from its records before the item is moved
                    // into the tree.
                    DecodeItemRecords(data, DisplayContext{}, scratch);
                    tree.AddChild(fuseNode, std::move(data));
                }
            }
        }
    }
    return tree;
}

// A function-local static, so the 20000-item tree is built once, on the first call, and later
// calls only return it.
ItemTree& Download() {
    static ItemTree tree = MakeDownload(kMeasurementItems);
    return tree;
}

ItemTree& SmallDownload() {
    static ItemTree tree = MakeDownload(kSmallMeasurementItems);
    return tree;
}

// The baseline of every benchmark over the download: a walk over its items and their display lines.
void BM_BaselineWalkOverItems(benchmark::State& state) {
    ItemTree& tree = Download();
    for (auto _ : state) {
        std::size_t lines = 0;
        // Sums the display lines of every node, depth first, which gives a walk-only cost to
        // compare the table and report benchmarks against.
        for (const TItemsData* node : tree.DepthFirst())
            lines += node->Data.ResText.size();
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_BaselineWalkOverItems)->Unit(benchmark::kMillisecond);

MarkupRenderer& BenchRenderer() {
    static MarkupRenderer renderer(VELTRO_SOURCE_DIR "/data/images/symbols");
    return renderer;
}

}  // namespace veltro
