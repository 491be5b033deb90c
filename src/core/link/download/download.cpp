#include "core/link/download/download.h"

#include "core/link/download/variant_download.h"

namespace veltro {
namespace {

// What arrived makes a document also after Cancel or a broken link.
bool KeepsWhatArrived(DownloadOutcome outcome) {
    return outcome == DownloadOutcome::Complete || outcome == DownloadOutcome::Cancelled ||
           outcome == DownloadOutcome::LinkBroken;
}

// The record-by-record variant collects the records first and writes the file from them.
void RunR1Download(SerialLink& link, SessionUi& ui, const ModelInfo& model,
                   const CodePageConverter& converter, DownloadRun& run) {
    // The temporary file is created before the session starts, so the document can always be written.
    const R1SessionResult result =
        RunR1Session(link, link.Port(), link.Time(), ui, model, [] { return true; });
    run.Outcome = result.Outcome;
    run.Instrument = result.Content.Instrument;
    if (KeepsWhatArrived(run.Outcome))
        run.FileBytes = WriteR1DownloadFile(result.Content, converter);
}

void TakeVariant(VariantDownload variant, DownloadRun& run) {
    run.Outcome = variant.Outcome;
    run.Instrument = std::move(variant.Instrument);
    if (KeepsWhatArrived(run.Outcome))
        run.FileBytes = std::move(variant.FileBytes);
}

}  // namespace

bool DownloadRun::MakesDocument() const {
    return !FileBytes.empty();
}

bool DownloadRun::Succeeded() const {
    return !VariantBuilt || Outcome == DownloadOutcome::Complete || Outcome == DownloadOutcome::NoData ||
           Outcome == DownloadOutcome::Cancelled;
}

bool DownloadVariantBuilt(std::string_view key) {
    if (key == kAutoFindKey)
        return true;
    const ModelInfo* model = FindModel(key);
    return model != nullptr && model->Session != SessionKind::None;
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
    switch (model->Session) {
        case SessionKind::R1:
            RunR1Download(link, ui, *model, converter, run);
            break;
        case SessionKind::RA:
            TakeVariant(RunRaSession(link, ui, *model, converter), run);
            break;
        case SessionKind::RE:
        case SessionKind::RG:
            TakeVariant(RunBinarySession(link, ui, *model, converter), run);
            break;
        case SessionKind::RC:
            TakeVariant(RunRcSession(link, ui, *model, converter), run);
            break;
        case SessionKind::None:
            run.VariantBuilt = false;
            break;
    }
    return run;
}

}  // namespace veltro
