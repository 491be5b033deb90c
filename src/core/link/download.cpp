#include "core/link/download.h"

namespace veltro {

bool DownloadRun::MakesDocument() const {
    return VariantBuilt && (Result.Outcome == R1Outcome::Complete || Result.Outcome == R1Outcome::Cancelled ||
                            Result.Outcome == R1Outcome::LinkBroken);
}

bool DownloadRun::Succeeded() const {
    return !VariantBuilt || Result.Outcome == R1Outcome::Complete || Result.Outcome == R1Outcome::NoData ||
           Result.Outcome == R1Outcome::Cancelled;
}

bool DownloadVariantBuilt(std::string_view key) {
    if (key == kAutoFindKey)
        return true;
    const ModelInfo* model = FindModel(key);
    return model != nullptr && model->Session == SessionKind::R1;
}

DownloadRun RunDownload(SerialLink& link, SessionUi& ui, std::string_view checkedKey) {
    DownloadRun run;
    TInstrumentData identity;
    const CurrentModel current = CurrentModelKey(checkedKey, link.Port(), link.Time(), ui, link, identity);
    run.Identified = current.Identified;
    const ModelInfo* model = FindModel(current.Key);
    if (model == nullptr)
        return run;
    if (model->Session != SessionKind::R1) {
        run.VariantBuilt = false;
        return run;
    }
    // The temporary file is created before the session starts, so the document can always be written.
    run.Result = RunR1Session(link, link.Port(), link.Time(), ui, *model, [] { return true; });
    return run;
}

}  // namespace veltro
