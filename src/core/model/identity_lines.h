#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/model/instrument_data.h"

namespace veltro {

// One numbered line of the text identity: its prefix and the field its value goes to.
struct IdentityLine {
    std::string_view Prefix;
    std::string TInstrumentData::*Field;
    // The firm and user data span several lines on the instrument's display.
    bool MultiLine = false;
};

// The numbered lines an instrument answers "MWH" with, "01." type code … "12." structure depth.
inline constexpr IdentityLine kIdentityLines[] = {
    {"01.", &TInstrumentData::TypeCode},       {"02.", &TInstrumentData::InstrName},
    {"03.", &TInstrumentData::Model},          {"04.", &TInstrumentData::FwVersion},
    {"05.", &TInstrumentData::HwVersion},      {"06.", &TInstrumentData::InfoLine06},
    {"07.", &TInstrumentData::SerialNumber},   {"08.", &TInstrumentData::FirmData, true},
    {"09.", &TInstrumentData::UserData, true}, {"10.", &TInstrumentData::DocVersion},
    {"11.", &TInstrumentData::CalDate},        {"12.", &TInstrumentData::StructureDepth},
};

// Stores the value of a numbered identity line (from its fourth character) in its field of `data` when its
// prefix is one of `lines`; a line of any other prefix (newer instruments send more) is left aside. The
// firm and user data send their line breaks as "_" and may carry control characters: the record keeps
// their lines with CR between them and drops characters below code 30.
void StoreIdentityLine(std::string_view line, TInstrumentData& data,
                       std::span<const IdentityLine> lines = kIdentityLines);

}  // namespace veltro
