#include "core/results/item_results.h"

#include "core/results/result_decoder.h"

namespace veltro {

bool DecodeItemRecords(TStructItemData& item, std::string_view editionKey, TResultsData& data) {
    bool unknown = false;
    for (const std::string& record : item.FPString) {
        if (record.empty() || record.front() != 'F') continue;
        unknown |= DecodeRecord(record, item.ProtVer, editionKey, data, &item.SolarGraph).UnknownFunction;
    }
    return unknown;
}

}  // namespace veltro
