#pragma once

class QWidget;

namespace veltro {

struct TStructItemData;

// Draw Graph: the resistance graph of the item's recording, else its PV curves; nothing without either.
void DrawGraph(QWidget* parent, const TStructItemData& item);

// Show Table: the measurement table of the item's recording.
void ShowTable(QWidget* parent, const TStructItemData& item);

}  // namespace veltro
