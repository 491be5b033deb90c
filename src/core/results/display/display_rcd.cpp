// Display lines of the RCD tests: code 6 of the older installation testers with its binary twin 106, and
// code 54 of the newer testers.
//
// Each record holds one of four tests: the trip time, the trip current (ramp), the automatic sequence and
// the contact voltage. The test decides whether a trip time or a contact voltage is the main value of the
// record or a detail of it. The trip times of the automatic sequence are labelled by the symbol of their test
// current (multiple of Idn, starting phase or polarity, waveform of the RCD type).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/base/language.h"
#include "core/results/display/display_builders.h"
#include "core/results/display/edition_variants.h"
#include "core/results/display/function_names.h"

namespace veltro {
namespace {

using Rcd = TFunct_RCD;

// The four tests, as bits so that a line can belong to several of them.
constexpr uint8_t kTripTime = 1;
constexpr uint8_t kTripCurrent = 2;
constexpr uint8_t kAuto = 4;
constexpr uint8_t kContactVoltage = 8;
constexpr uint8_t kAnyTest = kTripTime | kTripCurrent | kAuto | kContactVoltage;
constexpr uint8_t kNotContactVoltage = kTripTime | kTripCurrent | kAuto;

// Sub-functions 10 to 21 hold the tests on L1/PE, L2/PE and L3/PE.
bool OnOnePhase(int subFunction) {
    return subFunction >= 10 && subFunction <= 21;
}

// The test of a record. Code 54 numbers the tests without a phase from 1, codes 6 and 106 from 0. 0 for a
// sub-function the decoder did not accept.
uint8_t TestOf(int code, int subFunction) {
    constexpr std::array<uint8_t, 4> kWithoutPhase = {kTripTime, kTripCurrent, kAuto, kContactVoltage};
    constexpr std::array<uint8_t, 4> kOnPhase = {kContactVoltage, kTripTime, kTripCurrent, kAuto};
    if (OnOnePhase(subFunction))
        return kOnPhase[static_cast<std::size_t>((subFunction - 10) / 3)];
    const int index = subFunction - (code == 54 ? 1 : 0);
    return index >= 0 && index < 4 ? kWithoutPhase[static_cast<std::size_t>(index)] : 0;
}

// The phase of the test and, for the trip current, the ramp symbol.
std::string Qualifiers(int subFunction, uint8_t test) {
    constexpr std::array<const char*, 3> kPhases = {" L1/PE", " L2/PE", " L3/PE"};
    std::string qualifiers =
        OnOnePhase(subFunction) ? kPhases[static_cast<std::size_t>((subFunction - 10) % 3)] : "";
    if (test == kTripCurrent)
        qualifiers += " #S320";
    return qualifiers;
}

// ---- The trip times and currents of the automatic sequence.

// The waveform of the test current, found in the RCD type text by the symbols and names it holds.
enum Waveform : uint8_t { kWaveAC, kWaveA, kWaveB, kWaveUnknown, kWaveformCount };

Waveform WaveformOf(std::string_view type) {
    constexpr std::pair<std::string_view, Waveform> kMarks[] = {
        {"300", kWaveAC}, {"318", kWaveAC}, {"EV", kWaveAC}, {"MI", kWaveAC},
        {"302", kWaveA},  {"319", kWaveA},  {"323", kWaveB},
    };
    for (const auto& [mark, waveform] : kMarks) {
        if (type.find(mark) != std::string_view::npos)
            return waveform;
    }
    return kWaveUnknown;
}

// A value of the automatic sequence: labelled by its quantity and the symbol of its test current for each
// waveform. A test current starting at 0° is drawn with the positive B symbol, one starting at 180° with
// the negative. Without a known waveform the trip times go without a symbol; the DC values of B types keep
// their polarity symbol.
struct AutoValue {
    const char* Quantity;
    TResultValue Rcd::*Value;
    std::array<const char*, kWaveformCount> Symbols;  // AC, A, B, unknown
    bool AtDoubleIdn = false;
};

constexpr AutoValue kAutoValues[] = {
    {"t", &Rcd::t12_0, {"#S304", "#S306", "#S324", ""}},
    {"t", &Rcd::t12_180, {"#S305", "#S307", "#S325", ""}},
    {"t", &Rcd::t1_0, {"#S308", "#S310", "#S326", ""}},
    {"t", &Rcd::t1_180, {"#S309", "#S311", "#S327", ""}},
    {"t", &Rcd::t2_0, {"#S356", "#S358", "#S360", ""}, true},
    {"t", &Rcd::t2_180, {"#S357", "#S359", "#S361", ""}, true},
    {"t", &Rcd::t5_0, {"#S312", "#S314", "#S328", ""}},
    {"t", &Rcd::t5_180, {"#S313", "#S315", "#S329", ""}},
    {"I#S320", &Rcd::Id_0, {"#S375", "#S377", "#S380", ""}},
    {"I#S320", &Rcd::Id_180, {"#S376", "#S378", "#S379", ""}},
    // The DC tests of B types: positive, then negative direct current.
    {"Idc#S320", &Rcd::Idc_0, {"#S380", "#S380", "#S380", "#S380"}},
    {"Idc#S320", &Rcd::Idc_180, {"#S379", "#S379", "#S379", "#S379"}},
    {"t", &Rcd::tdc_0, {"#S380", "#S380", "#S380", "#S380"}},
    {"t", &Rcd::tdc_180, {"#S379", "#S379", "#S379", "#S379"}},
};

void WriteAutoValues(const DisplayRecord& record, DisplayLineWriter& out) {
    const Rcd& rcd = record.Data.Rcd;
    const Waveform waveform = WaveformOf(rcd.RcdType);
    const bool doubleIdn = ShowsRcdTimesAtTwiceIdn(record.Context.EditionKey);
    for (const AutoValue& value : kAutoValues) {
        if (!value.AtDoubleIdn || doubleIdn)
            out.Result(2, std::string(value.Quantity) + value.Symbols[waveform] + ": ", rcd.*value.Value);
    }
}

// The binary twin numbers the six trip times of its sequence in the order it sends them.
constexpr std::pair<const char*, TResultValue Rcd::*> kNumberedTimes[] = {
    {"t1: ", &Rcd::t12_0},  {"t2: ", &Rcd::t12_180}, {"t3: ", &Rcd::t1_0},
    {"t4: ", &Rcd::t1_180}, {"t5: ", &Rcd::t5_0},    {"t6: ", &Rcd::t5_180},
};

// ---- The line lists.

enum class Show : uint8_t { Result, Detail, Limit, AutoValues, NumberedTimes, Multiplier, Type, System };

struct RcdLine {
    Show As;
    const char* Label = "";
    TResultValue Rcd::*Value = nullptr;
    uint8_t Tests = kAnyTest;  // the tests that show the line
};

constexpr RcdLine kOlderLines[] = {
    {Show::Result, "I", &Rcd::I},
    {Show::Result, "t", &Rcd::t, kTripTime},
    {Show::AutoValues},
    {Show::Result, "Uc", &Rcd::Uc, kContactVoltage},
    {Show::Result, "Uc1", &Rcd::Uc1},
    {Show::Result, "Uc2", &Rcd::Uc2},
    {Show::Detail, "Uci", &Rcd::Uci},
    {Show::Detail, "t", &Rcd::t, kTripCurrent},
    {Show::Detail, "Idn", &Rcd::Idn},
    {Show::Detail, "Uc", &Rcd::Uc, kNotContactVoltage},
    {Show::Detail, "Rl", &Rcd::Rl},
    {Show::Limit, "Rmax", &Rcd::Rlim},
    {Show::Detail, "Rl1", &Rcd::Rl1},
    {Show::Detail, "Rl2", &Rcd::Rl2},
    {Show::Multiplier},
    {Show::Limit, "Ulim", &Rcd::Ulim},
    {Show::System},
};

constexpr RcdLine kBinaryLines[] = {
    {Show::Result, "I", &Rcd::I},
    {Show::NumberedTimes},
    {Show::Result, "Uc", &Rcd::Uc, kContactVoltage},
    {Show::Result, "Uc1", &Rcd::Uc1},
    {Show::Result, "Uc2", &Rcd::Uc2},
    {Show::Result, "t", &Rcd::t, kTripTime},
    {Show::Detail, "Uci", &Rcd::Uci},
    {Show::Detail, "tI", &Rcd::t, kTripCurrent},
    {Show::Detail, "Idn", &Rcd::Idn},
    {Show::Detail, "Uc", &Rcd::Uc, kNotContactVoltage},
    {Show::Detail, "Rl", &Rcd::Rl},
    {Show::Detail, "Rl1", &Rcd::Rl1},
    {Show::Detail, "Rl2", &Rcd::Rl2},
    {Show::Limit, "Ulim", &Rcd::Ulim},
    {Show::Limit, "Rlim", &Rcd::Rlim},
    {Show::Type},
    {Show::Multiplier},
    {Show::System},
};

// The newer testers always test under TN/TT and show no system line.
constexpr RcdLine kNewerLines[] = {
    {Show::Result, "I", &Rcd::I},
    {Show::Result, "t", &Rcd::t, kTripTime},
    {Show::AutoValues},
    {Show::Result, "Uc", &Rcd::Uc, kContactVoltage},
    {Show::Result, "Uc1", &Rcd::Uc1},
    {Show::Result, "Uc2", &Rcd::Uc2},
    {Show::Detail, "Uci", &Rcd::Uci},
    {Show::Detail, "t", &Rcd::t, kTripCurrent},
    {Show::Detail, "Uc", &Rcd::Uc, kNotContactVoltage},
    {Show::Detail, "Idn", &Rcd::Idn},
    {Show::Detail, "Rl", &Rcd::Rl},
    {Show::Detail, "Rl1", &Rcd::Rl1},
    {Show::Detail, "Rl2", &Rcd::Rl2},
    {Show::Limit, "Rmax", &Rcd::Rlim},
    {Show::Multiplier},
    {Show::Limit, "Ulim", &Rcd::Ulim},
};

void WriteLine(const RcdLine& line, const DisplayRecord& record, DisplayLineWriter& out) {
    const Rcd& rcd = record.Data.Rcd;
    const std::string label = std::string(line.Label) + ": ";
    switch (line.As) {
        case Show::Result:
            out.Result(2, label, rcd.*line.Value);
            break;
        case Show::Detail:
            out.Result(3, label, rcd.*line.Value);
            break;
        case Show::Limit:
            out.Limit(label, rcd.*line.Value);
            break;
        case Show::AutoValues:
            WriteAutoValues(record, out);
            break;
        case Show::NumberedTimes:
            for (const auto& [name, value] : kNumberedTimes)
                out.Result(2, name, rcd.*value);
            break;
        case Show::Multiplier:
            out.Setting(LangLabel(LangKey("Quant_mult").Key), rcd.Multiplier);
            break;
        case Show::Type:
            out.Setting(LangLabel(LangKey("Quant_type").Key), rcd.RcdType);
            break;
        case Show::System:
            out.System(rcd.SupplySystem);
            break;
    }
}

template <const auto& kLines>
void BuildRcd(const DisplayRecord& record, DisplayLineWriter& out) {
    const Rcd& rcd = record.Data.Rcd;
    const uint8_t test = TestOf(record.Code, rcd.SubFunction);
    WriteHeading(record, rcd, out, Qualifiers(rcd.SubFunction, test));
    for (const RcdLine& line : kLines) {
        if (line.Tests == kAnyTest || (line.Tests & test) != 0)
            WriteLine(line, record, out);
    }
}

constexpr DisplayBuilder kBuilders[] = {
    {6, BuildRcd<kOlderLines>},
    {54, BuildRcd<kNewerLines>},
    {106, BuildRcd<kBinaryLines>},
};

}  // namespace

std::span<const DisplayBuilder> RcdDisplays() {
    return kBuilders;
}

}  // namespace veltro
