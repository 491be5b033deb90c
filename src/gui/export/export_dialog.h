#pragma once

#include <QDialog>
#include <optional>

#include "core/export/export_writer.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace veltro {

// The export options: the column delimiter and the line end. Created once at start-up; the choice lasts
// for the run and is not stored.
class TfrmExport : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmExport(QWidget* parent);

    // Shows the dialog modal; the chosen format, or nullopt on Cancel.
    std::optional<ExportFormat> AskFormat();
    ExportFormat Format() const;

    QGroupBox* rgDelimiter = nullptr;
    QRadioButton* rbDelimTAB = nullptr;
    QRadioButton* rbDelimSem = nullptr;
    QGroupBox* rgEOLSign = nullptr;
    QRadioButton* rbEOLSignCRLF = nullptr;
    QRadioButton* rbEOLSignCR = nullptr;
    QRadioButton* rbEOLSignLF = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};

}  // namespace veltro
