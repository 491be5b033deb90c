/*
 * Each of an item's records runs through DecodeRecord into the shared scratch data, and every
 * result goes to the verdict walk. For measurement items, display lines are appended as well. The
 * verdict and the result count are set once all records are done.
 */
#include "core/results/item_results.h"

#include "core/model/item_kinds.h"
#include "core/results/decode/result_decoder.h"
#include "core/results/verdicts/verdict_evaluation.h"

namespace veltro {

bool DecodeItemRecords(TStructItemData& item, const DisplayContext& context, TResultsData& data) {
    bool unknown = false;
    const bool measurement = IsMeasurementKind(item.Type);
    MeasurementVerdictWalk verdict(item);
    for (const std::string& record : item.FPString) {
        const DecodeResult result =
            DecodeRecord(record, item.ProtVer, context.EditionKey, data, &item.SolarGraph);
        // A single unknown record makes the whole item return true.
        unknown |= result.UnknownFunction;
        verdict.Add(result, data);
        if (measurement && result.IsRecord)
            BuildDisplayLines(result.Code, data, context, item.ResText, &item.SolarGraph);
    }
    if (measurement)
        item.ItemVerdict = verdict.Verdict();
    item.ResultCount = CountResults(item.ResText);
    return unknown;
}

}  // namespace veltro
