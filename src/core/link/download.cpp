/*
 * Runs a download for the checked model: it identifies the instrument, runs the R1 session only
 * when the model's session is R1, and writes the document bytes when MakesDocument allows.
 */
#include "core/link/download.h"

namespace veltro {

bool DownloadRun::MakesDocument() const {
    return VariantBuilt && (Outcome == DownloadOutcome::Complete || Outcome == DownloadOutcome::Cancelled ||
                            Outcome == DownloadOutcome::LinkBroken);
}

// A run whose variant is not built here counts as succeeded, as do complete, empty and cancelled
// ones; a broken link makes a document but is no success.
bool DownloadRun::Succeeded() const {
    return !VariantBuilt || Outcome == DownloadOutcome::Complete || Outcome == DownloadOutcome::NoData ||
           Outcome == DownloadOutcome::Cancelled;
}

bool DownloadVariantBuilt(std::string_view key) {
    if (key == kAutoFindKey)
        return true;
    const ModelInfo* model = FindModel(key);
    return model != nullptr && model->Session == SessionKind::R1;
}

DownloadRun RunDownload(SerialLink& link, SessionUi& ui, std::string_view checkedKey,
                        const CodePageConverter& converter) {
    DownloadRun run;
    TInstrumentData identity;
    const CurrentModel current = CurrentModelKey(checkedKey, link.Port(), link.Time(), ui, link, identity);
    run.Identified = current.Identified;
    const ModelInfo* model = FindModel(current.Key);
    if (model == nullptr)
        return run;
    // Other session kinds mark the run as not built here, which Succeeded then reports as success.
    if (model->Session != SessionKind::R1) {
        run.VariantBuilt = false;
        return run;
    }
    // The temporary file is created before the session starts, so the document can always be written.
    const R1SessionResult result =
        RunR1Session(link, link.Port(), link.Time(), ui, *model, [] { return true; });
    run.Outcome = result.Outcome;
    run.Instrument = result.Content.Instrument;
    if (run.MakesDocument())
        run.FileBytes = WriteR1DownloadFile(result.Content, converter);
    return run;
}

}  // namespace veltro
