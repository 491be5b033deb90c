#pragma once

#include <optional>
#include <string_view>

#include "core/base/code_page.h"
#include "core/link/download/r1/r1_session.h"
#include "core/link/identity/identification.h"
#include "core/link/wire/link_status.h"
#include "core/link/wire/serial_link.h"
#include "core/link/wire/session_ui.h"

namespace veltro {

// One run of the download command on the session's link: which model it is for, and what the model's
// download variant brought.
struct DownloadRun {
    // What automatic identification found, for the caller to apply (Auto Find checked).
    std::optional<AutoIdentifyResult> Identified;
    // False when the model's download variant is not in the program yet.
    bool VariantBuilt = true;
    // How the session ended, and why when it did not get its data; the caller tells the user.
    LinkStatus Status;
    // The temporary project file of what arrived, in the configured code page; empty without a document.
    std::string FileBytes;
    // The session's identity, which the document keeps.
    TInstrumentData Instrument;

    // Whether what arrived makes a document (also after Cancel or a broken link): a file was written.
    bool MakesDocument() const;
    // A document of what arrived before the download ended early (Cancel, a broken link, records missing).
    bool Partial() const;
    // Whether the session ended as it should: it got its data, found none, or the user cancelled.
    bool Succeeded() const;
};

// Whether the model's download variant is in the program: every model of the table has one (record by
// record, structure first, binary records, fixed records); Auto Find finds its model first.
bool DownloadVariantBuilt(std::string_view key);

// Determines the model (`checkedKey`, or automatic identification for Auto Find), runs its download and
// writes what arrived as the temporary project file with `converter` (the configured code page).
DownloadRun RunDownload(SerialLink& link, SessionUi& ui, std::string_view checkedKey,
                        const CodePageConverter& converter);

// The download of `model`, by the variant of its session kind; `VariantBuilt` is false for a model that
// nothing downloads.
DownloadRun RunModelDownload(SerialLink& link, SessionUi& ui, const ModelInfo& model,
                             const CodePageConverter& converter);

}  // namespace veltro
