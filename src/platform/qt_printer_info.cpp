/*
 * Reports a printer when the system lists one, otherwise when Qt's PDF output can be set up.
 */
#include "platform/qt_printer_info.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace veltro {

bool QtPrinterInfo::HasPrinter() const {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        return true;
    QPrinter pdf;
    pdf.setOutputFormat(QPrinter::PdfFormat);
    return pdf.isValid();
}

}  // namespace veltro
