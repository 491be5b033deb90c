#pragma once

#include <string_view>

#include "core/model/struct_item.h"
#include "core/results/decode/results_data.h"

namespace veltro {

struct DecodeResult {
    bool IsRecord = false;         // the text began with "F" and was decoded
    bool UnknownFunction = false;  // unknown code, enumerated value or extra field
    int Code = 0;
};

// Decodes one result record into `data` (cleared first). `layoutVersion` is
// the item's ProtVer (0 counts as 1). A PV U-I record also fills `curve` when
// it is given. A text that is empty or does not begin with "F" is ignored.
DecodeResult DecodeRecord(std::string_view record, int layoutVersion, std::string_view editionKey,
                          TResultsData& data, TGraphData_Solar* curve = nullptr);

// Whether a function code has a layout.
bool IsKnownFunctionCode(int code);

}  // namespace veltro
