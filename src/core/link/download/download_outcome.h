#pragma once

namespace veltro {

// How a download ended, whatever its variant.
enum class DownloadOutcome {
    NotStarted,  // no handshake, no identity, the wrong instrument, or the document could not be created
    NoData,      // the instrument holds no measurement ("msgNoDataToDownL_35")
    Cancelled,   // the user cancelled during the records: the records received so far make the document
    LinkBroken,  // the link failed after the document was created: what arrived makes the document
    Complete,
};

// What arrived makes a document also after Cancel or a broken link.
inline bool KeepsWhatArrived(DownloadOutcome outcome) {
    return outcome == DownloadOutcome::Complete || outcome == DownloadOutcome::Cancelled ||
           outcome == DownloadOutcome::LinkBroken;
}

}  // namespace veltro
