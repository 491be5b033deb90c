#pragma once

#include <QDialog>

#include "core/model/struct_item.h"

class QAction;
class QTableWidget;

namespace veltro {

// The measurement table of a recording: the resistance and voltage read at fixed times, shown modally.
class TfrmTable_Graph : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmTable_Graph(QWidget* parent);

    void Prepare(const TGraphData& data);

    QTableWidget* Grid() const { return grid_; }
    QAction* tmTablePrint = nullptr;
    QAction* tmTableClose = nullptr;

  private:
    void Print();

    QTableWidget* grid_ = nullptr;
};

}  // namespace veltro
