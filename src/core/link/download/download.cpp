#include "core/link/download/download.h"

#include <utility>

#include "core/link/download/variant_download.h"

namespace veltro {
namespace {

// The record-by-record variant collects the records first and writes the file from them. What arrived
// makes a document also after Cancel or a broken link, not when the instrument holds nothing.
void RunR1Download(SerialLink& link, SessionUi& ui, const ModelInfo& model,
                   const CodePageConverter& converter, DownloadRun& run) {
    const R1SessionResult result = RunR1Session(link, link.Port(), link.Time(), ui, model);
    run.Status = result.Status;
    run.Instrument = result.Content.Instrument;
    if (result.MakesDocument && result.Status.Reason != LinkReason::NoData)
        run.FileBytes = WriteR1DownloadFile(result.Content, converter);
}

void TakeVariant(VariantDownload variant, DownloadRun& run) {
    run.Status = std::move(variant.Status);
    run.Instrument = std::move(variant.Instrument);
    run.FileBytes = std::move(variant.FileBytes);
}

}  // namespace

bool DownloadRun::MakesDocument() const {
    return !FileBytes.empty();
}

bool DownloadRun::Partial() const {
    return MakesDocument() && !Status.Ok();
}

bool DownloadRun::Succeeded() const {
    return !VariantBuilt || !Status.Failed();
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
    if (current.Identified && !current.Identified->Status.Ok()) {
        run.Status = current.Identified->Status;
        return run;
    }
    const ModelInfo* model = FindModel(current.Key);
    if (model == nullptr) {
        // Auto Find knows a model beyond the menu ("KA 77") that has nothing to download.
        if (current.Identified)
            run.Status = LinkFailure(LinkReason::NoModelMatched, LinkStep::AutoFind, identity.Model);
        else
            run.VariantBuilt = false;
        return run;
    }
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
