#pragma once

#include <span>
#include <string_view>

#include "core/link/identity/model_table.h"

namespace veltro {

class CodePageConverter;
class SerialLink;
class SessionUi;
struct VariantDownload;

// Runs the download of a model of the session kind: connects, identifies and checks the instrument, reads
// its data and hands back the temporary project file (variant_download.h).
using SessionRunner = VariantDownload (*)(SerialLink& link, SessionUi& ui, const ModelInfo& model,
                                          const CodePageConverter& converter);

// One way of downloading an instrument's stored data, and what it asks of the instrument it talks to.
struct SessionKindInfo {
    SessionKind Kind = SessionKind::None;
    LinkFamily Family = LinkFamily::None;
    // The type codes of the identity the session accepts; empty: the type code is not checked.
    std::span<const std::string_view> AcceptedTypeCodes;
    // nullptr for a kind nothing downloads.
    SessionRunner Run = nullptr;
};

// Every session kind but `None`. The table is defined beside the download variants it runs
// (link/download/session_kinds.cpp): a new kind of download is a folder there and a row of this table.
std::span<const SessionKindInfo> SessionKinds();
// The row of a kind; nullptr for `None`.
const SessionKindInfo* FindSessionKind(SessionKind kind);

// The link family a model's instruments speak, which its session kind decides; `None` for Auto Find.
LinkFamily LinkFamilyOf(const ModelInfo& model);

}  // namespace veltro
