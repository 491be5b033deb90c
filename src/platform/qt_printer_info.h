#pragma once

#include "core/base/printer_info.h"

namespace veltro {

// A printer of the system, or Qt's PDF file output, counts as a printer.
class QtPrinterInfo final : public PrinterInfo {
  public:
    bool HasPrinter() const override;
};

}  // namespace veltro
