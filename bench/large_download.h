// The project of a large download that the benchmarks share: objects, boards and fuses with 20 000
// socket measurement items of four records each (80 000 records), display lines built as on reading.
#pragma once

#include <string>
#include <vector>

#include "core/model/item_kinds.h"
#include "core/model/item_tree.h"
#include "core/results/item_results.h"

namespace veltro {

inline constexpr int kMeasurementItems = 20000;

// The records of one socket outlet: voltage, line impedance, loop impedance and an RCD sequence.
inline const std::vector<std::string> kRecords = {
    "F;51;0;0;0;0;231;230;1;50.0;",
    "F;52;0;0;gG;16;0.4;580;0.39;590;;;;",
    "F;53;1;0;gG;16;0.4;580;0.42;550;0.40;0.12;",
    "F;54;3;0;30m;#S318#S316;50;25m;27m;12m;14m;-;-;18m;20m;1.2;",
};

inline TStructItemData Item(int32_t type, std::string name) {
    TStructItemData item;
    item.Type = type;
    item.Name = std::move(name);
    return item;
}

// Objects, boards and fuses with four measurement items each, their display lines built as on reading.
inline ItemTree LargeDownload() {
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

}  // namespace veltro
