#pragma once

namespace veltro {

// Whether anything can print. Reports are printed or written to PDF files, so
// a machine without a print system still counts as able to print as long as
// PDF output exists.
class PrinterInfo {
  public:
    virtual ~PrinterInfo() = default;
    virtual bool HasPrinter() const = 0;
};

}  // namespace veltro
