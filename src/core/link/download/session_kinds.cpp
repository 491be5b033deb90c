// The table of session kinds: the link family each download speaks, what it checks of the instrument, and
// the variant that runs it.

#include "core/link/identity/session_kinds.h"

#include <algorithm>
#include <array>

#include "core/link/download/r1/r1_session.h"
#include "core/link/download/variant_download.h"

namespace veltro {
namespace {

// The type codes of the instruments that send their structure first, and of those whose records are
// requested one by one.
constexpr std::string_view kStructureFirstTypeCodes[] = {"50"};
constexpr std::string_view kRecordByRecordTypeCodes[] = {"51", "52", "53", "54", "55", "60", "61",
                                                         "62", "65", "66", "70", "72", "73", "75",
                                                         "80", "81", "82", "83", "85", "86"};

// The record-by-record session collects the records first; the file is written from them. What arrived
// makes a document also after Cancel or a broken link, not when the instrument holds nothing.
VariantDownload RunR1Download(SerialLink& link, SessionUi& ui, const ModelInfo& model,
                              const CodePageConverter& converter) {
    const R1SessionResult result = RunR1Session(link, link.Port(), link.Time(), ui, model);
    VariantDownload download{result.Status, {}, result.Content.Instrument};
    if (result.MakesDocument && result.Status.Reason != LinkReason::NoData)
        download.FileBytes = WriteR1DownloadFile(result.Content, converter);
    return download;
}

// The binary and the machine-tester sessions check the reported name alone.
constexpr std::array kSessionKinds = {
    SessionKindInfo{SessionKind::IdentityOnly, LinkFamily::A, {}, nullptr},
    SessionKindInfo{SessionKind::R1, LinkFamily::A, kRecordByRecordTypeCodes, RunR1Download},
    SessionKindInfo{SessionKind::RA, LinkFamily::A, kStructureFirstTypeCodes, RunRaSession},
    SessionKindInfo{SessionKind::RE, LinkFamily::E, {}, RunBinarySession},
    SessionKindInfo{SessionKind::RG, LinkFamily::E, {}, RunBinarySession},
    SessionKindInfo{SessionKind::RC, LinkFamily::C, {}, RunRcSession},
};

}  // namespace

std::span<const SessionKindInfo> SessionKinds() {
    return kSessionKinds;
}

const SessionKindInfo* FindSessionKind(SessionKind kind) {
    const auto* row = std::ranges::find(kSessionKinds, kind, &SessionKindInfo::Kind);
    return row == kSessionKinds.end() ? nullptr : row;
}

LinkFamily LinkFamilyOf(const ModelInfo& model) {
    const SessionKindInfo* kind = FindSessionKind(model.Session);
    return kind == nullptr ? LinkFamily::None : kind->Family;
}

}  // namespace veltro
