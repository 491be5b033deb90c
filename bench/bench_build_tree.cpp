// Rebuilding the tree of a large project from its ID, PID and BID links, against the time a plain copy of the
// same items in memory takes.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/model/item_kinds.h"
#include "core/structure/build_tree.h"

namespace veltro {
namespace {

constexpr int kItemCount = 100000;

std::string Numbered(std::string name, int number) {
    name += std::to_string(number);
    return name;
}

// Items of a saved project in file order: objects, distribution boards under them, fuses under the boards
// and stored tests under the fuses, numbered 1 … n depth-first with their PID and BID links.
class SavedProject {
  public:
    explicit SavedProject(int count) : count_(count) {
        for (int object = 1; !Full(); ++object) {
            const int32_t objectId = Add(1, Numbered("Object ", object), -1, &lastObject_);
            int32_t lastBoard = -1;
            for (int board = 1; board <= 10 && !Full(); ++board) {
                const int32_t boardId = Add(2, Numbered("Board ", board), objectId, &lastBoard);
                int32_t lastFuse = -1;
                for (int fuse = 1; fuse <= 10 && !Full(); ++fuse) {
                    const int32_t fuseId = Add(5, Numbered("F", fuse), boardId, &lastFuse);
                    int32_t lastTest = -1;
                    for (int test = 0; test < 8 && !Full(); ++test) {
                        Add(kMeasurementType, "Z LINE", fuseId, &lastTest);
                        items_.back().ResText = {"X#L1#S233#T0.35#UOhm"};
                    }
                }
            }
        }
    }

    std::vector<TStructItemData> Items() const { return items_; }

  private:
    bool Full() const { return static_cast<int>(items_.size()) >= count_; }

    int32_t Add(int32_t type, std::string name, int32_t pid, int32_t* previousSibling) {
        TStructItemData item;
        item.ID = static_cast<int32_t>(items_.size()) + 1;
        item.PID = pid;
        item.BID = *previousSibling;
        item.Type = type;
        item.Name = std::move(name);
        *previousSibling = item.ID;
        items_.push_back(std::move(item));
        return items_.back().ID;
    }

    int count_;
    int32_t lastObject_ = -1;
    std::vector<TStructItemData> items_;
};

std::vector<TStructItemData> SavedOrder() {
    return SavedProject(kItemCount).Items();
}

// Every parent after its children: each item waits at the top level until its parent is placed.
std::vector<TStructItemData> ReversedOrder() {
    std::vector<TStructItemData> items = SavedOrder();
    std::reverse(items.begin(), items.end());
    return items;
}

// Two projects of half the size one after the other with the same IDs, as a file whose items were copied in
// before it was saved: every PID has two candidates.
std::vector<TStructItemData> DuplicatedIds() {
    std::vector<TStructItemData> items = SavedProject(kItemCount / 2).Items();
    std::vector<TStructItemData> again = items;
    items.insert(items.end(), again.begin(), again.end());
    return items;
}

// Baseline: reading the same items from memory once.
void BM_CopyItems(benchmark::State& state, std::vector<TStructItemData> (*make)()) {
    const std::vector<TStructItemData> items = make();
    for (auto _ : state) {
        std::vector<TStructItemData> copy = items;
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(items.size()));
}

// The input is copied and the previous tree freed outside the measured time.
void BM_BuildTreeFromLinks(benchmark::State& state, std::vector<TStructItemData> (*make)()) {
    const std::vector<TStructItemData> items = make();
    std::optional<ItemTree> tree;
    std::vector<TStructItemData> input;
    for (auto _ : state) {
        state.PauseTiming();
        tree.reset();
        input = items;
        state.ResumeTiming();
        tree.emplace(BuildTreeFromLinks(std::move(input), "All items", "Unknown"));
        benchmark::DoNotOptimize(tree->Count());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(items.size()));
}

BENCHMARK_CAPTURE(BM_CopyItems, saved_order, SavedOrder)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildTreeFromLinks, saved_order, SavedOrder)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildTreeFromLinks, reversed_order, ReversedOrder)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildTreeFromLinks, duplicated_ids, DuplicatedIds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltro
