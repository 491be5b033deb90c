/*
 * Connects File ▸ Open's import of transfer logs to the structure layer's converter, and turns the
 * conversion's end state into a message in the active language.
 */
#include "core/app/transfer_log_import.h"

#include "core/base/language.h"
#include "core/link/wire/link_status.h"
#include "core/results/markup/measurement_name.h"

namespace veltro {

bool IsTransferLogName(std::string_view path) {
    return path.ends_with("PXR") || path.ends_with("pxr");
}

TransferLogConversion ImportTransferLog(std::istream& log, const CodePageConverter& converter) {
    return ConvertTransferLog(log, converter, MeasurementName);
}

std::string TransferLogEndMessage(const TransferLogConversion& conversion) {
    switch (conversion.End) {
        case TransferLogEnd::Complete:
            return {};
        case TransferLogEnd::EndedEarly:
            // The line where the conversion stopped is inserted into the language text.
            return TextWithValue(LangText("msgTransferLogEndedEarly_35"), std::to_string(conversion.EndLine));
        case TransferLogEnd::NotATransferLog:
            return LangText("msgNotTransferLog_35");
    }
    // Reached only for an End value outside the cases above, which yields no message.
    return {};
}

}  // namespace veltro
