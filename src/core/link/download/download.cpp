/*
 * Runs the download command. RunDownload settles the model through CurrentModelKey, which uses the
 * checked key or automatic identification. It stops early on a failed identification or an unknown
 * model, and otherwise hands the model to RunModelDownload. That looks up the session kind's Run
 * function and moves its status, identity and file bytes into the DownloadRun.
 * DownloadVariantBuilt makes the same lookup without running anything, and the run's predicates
 * are derived from FileBytes and Status alone.
 */
#include "core/link/download/download.h"

#include <utility>

#include "core/link/download/variant_download.h"
#include "core/link/identity/session_kinds.h"

namespace veltro {
namespace {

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
    // A model without a variant never sets Status, so it counts as succeeded; only a built
    // variant's failed status makes the run unsuccessful.
    return !VariantBuilt || !Status.Failed();
}

bool DownloadVariantBuilt(std::string_view key) {
    // Auto Find's model is only known after identification, so it is treated as built.
    if (key == kAutoFindKey)
        return true;
    const ModelInfo* model = FindModel(key);
    if (model == nullptr)
        return false;
    const SessionKindInfo* kind = FindSessionKind(model->Session);
    return kind != nullptr && kind->Run != nullptr;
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
    DownloadRun modelRun = RunModelDownload(link, ui, *model, converter);
    // RunModelDownload starts a fresh run, so the identification result is carried over for the
    // caller to apply.
    modelRun.Identified = std::move(run.Identified);
    return modelRun;
}

DownloadRun RunModelDownload(SerialLink& link, SessionUi& ui, const ModelInfo& model,
                             const CodePageConverter& converter) {
    DownloadRun run;
    const SessionKindInfo* kind = FindSessionKind(model.Session);
    if (kind == nullptr || kind->Run == nullptr) {
        run.VariantBuilt = false;
        return run;
    }
    TakeVariant(kind->Run(link, ui, model, converter), run);
    return run;
}

}  // namespace veltro
