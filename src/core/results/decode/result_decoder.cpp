#include "core/results/decode/result_decoder.h"

#include <unordered_map>

#include "core/results/decode/decode_context.h"
#include "core/results/decode/function_layout.h"
#include "core/results/decode/quantity_list.h"

namespace veltro {
namespace {

// The binary twins 101 to 106, 108, 109, 113 to 115, 125 and 127 share the
// layout of the code minus 100; 116 has one of its own.
int LayoutCodeOf(int code) {
    const bool twin = (code >= 101 && code <= 106) || code == 108 || code == 109 ||
                      (code >= 113 && code <= 115) || code == 125 || code == 127;
    return twin ? code - 100 : code;
}

const std::unordered_map<int, const FunctionLayout*>& Layouts() {
    static const std::unordered_map<int, const FunctionLayout*> layouts = [] {
        std::unordered_map<int, const FunctionLayout*> byCode;
        for (const auto group : {OlderMeasurementLayouts(), OlderInspectionLayouts(),
                                 NewerInstallationLayouts(), PowerLayouts(), PhotovoltaicLayouts(),
                                 EarthAndMicroOhmLayouts(), HighVoltageLayouts(), MachineTesterLayouts()}) {
            for (const FunctionLayout& layout : group)
                byCode.emplace(layout.Code, &layout);
        }
        return byCode;
    }();
    return layouts;
}

const FunctionLayout* FindLayout(int code) {
    const auto found = Layouts().find(LayoutCodeOf(code));
    return found == Layouts().end() ? nullptr : found->second;
}

// Every family record is empty after decoding except the one of the record's
// code. Only the family of the previous record and the new one can hold
// values, so clearing those two spares emptying the whole record each time,
// which would cost more than the decoding itself.
void ClearDecodedValues(TResultsData& data, int newCode) {
    const bool previousCleared =
        data.Code.empty() || ClearDecodedFamily(data, FieldNumber(data.Code).value_or(0));
    if (!previousCleared || newCode == 0) {
        data = TResultsData{};
        return;
    }
    ClearDecodedFamily(data, newCode);
}

}  // namespace

bool IsKnownFunctionCode(int code) {
    return FindLayout(code) != nullptr;
}

DecodeResult DecodeRecord(std::string_view record, int layoutVersion, std::string_view editionKey,
                          TResultsData& data, TGraphData_Solar* curve) {
    DecodeResult result;
    if (record.empty() || record.front() != 'F')
        return result;
    result.IsRecord = true;
    // Text after ";!" is not part of the record.
    if (const std::size_t mark = record.find(";!"); mark != std::string_view::npos)
        record = record.substr(0, mark + 1);

    const std::size_t codeStart = std::min<std::size_t>(2, record.size());
    const std::size_t codeEnd = std::min(record.find(';', codeStart), record.size());
    const std::string_view codeText = record.substr(codeStart, codeEnd - codeStart);
    const std::optional<int> code = FieldNumber(codeText);
    const FunctionLayout* layout = code ? FindLayout(*code) : nullptr;
    ClearDecodedValues(data, layout != nullptr ? *code : 0);
    data.Code = std::string(codeText);
    if (layout == nullptr) {
        result.UnknownFunction = true;
        return result;
    }
    result.Code = *code;
    layout->SetBaseUnits(data);

    DecodeContext context{data, *code, layoutVersion < 1 ? 1 : layoutVersion, editionKey, curve};
    int field = 3;
    std::size_t start = codeEnd + 1;
    while (start < record.size()) {
        const std::size_t end = record.find(';', start);
        if (end == std::string_view::npos)
            break;  // a field is only complete with its ";"
        layout->ReadField(context, field, record.substr(start, end - start));
        ++field;
        start = end + 1;
    }
    result.UnknownFunction = context.Unknown;
    return result;
}

}  // namespace veltro
