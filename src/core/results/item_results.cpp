#include "core/results/item_results.h"

#include "core/results/result_decoder.h"
#include "core/results/verdict_evaluation.h"
#include "core/structure/item_kinds.h"

namespace veltro {

bool DecodeItemRecords(TStructItemData& item, std::string_view editionKey, TResultsData& data) {
    bool unknown = false;
    MeasurementVerdictWalk verdict(item);
    for (const std::string& record : item.FPString) {
        const DecodeResult result = DecodeRecord(record, item.ProtVer, editionKey, data, &item.SolarGraph);
        unknown |= result.UnknownFunction;
        verdict.Add(result, data);
    }
    if (IsMeasurementKind(item.Type))
        item.ItemVerdict = verdict.Verdict();
    return unknown;
}

}  // namespace veltro
