#include "core/app/transfer_log_import.h"

#include "core/results/markup/measurement_name.h"

namespace veltro {

bool IsTransferLogName(std::string_view path) {
    return path.ends_with("PXR") || path.ends_with("pxr");
}

TransferLogConversion ImportTransferLog(std::istream& log, const CodePageConverter& converter) {
    return ConvertTransferLog(log, converter, MeasurementName);
}

}  // namespace veltro
