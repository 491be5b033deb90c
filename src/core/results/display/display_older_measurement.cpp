// Display lines of the older installation testers: codes 1 to 5, 8, 9, 13 to 15, 17 to 21, 25 to 29, 33 and
// 35, their binary twins 101 to 105, 108, 109, 113 to 115, 125 and 127, and the insulation diagnosis 116.
//
// Each function shows its main values as level-2 lines and its details, limits and supply system as level-3
// lines. The binary twins show fewer lines than the text records and name their resistances plainly.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/language.h"
#include "core/results/display/display_builders.h"
#include "core/results/display/edition_variants.h"
#include "core/results/display/function_names.h"
#include "core/results/display/text_wrap.h"

namespace veltro {
namespace {

// The label of a display line: a fixed text, a language text or a numbered text, each shown followed by
// ": ".
class Label {
  public:
    // Implicit, so that the rows of a table give a label as a plain text or as a language key.
    constexpr Label(const char* text) : text_(text) {}              // NOLINT(google-explicit-constructor)
    constexpr Label(LangKey key) : text_(key.Key), isKey_(true) {}  // NOLINT(google-explicit-constructor)
    static constexpr Label Numbered(int textCode) {
        Label label("");
        label.textCode_ = textCode;
        return label;
    }

    std::string Text() const {
        if (textCode_ != 0)
            return TextCodeLabel(textCode_);
        if (isKey_)
            return LangLabel(text_);
        return std::string(text_) + ": ";
    }

  private:
    const char* text_;
    bool isKey_ = false;
    int textCode_ = 0;
};

// Limits that have no name of their own are labelled with the word "limit".
constexpr Label kLimit = Label::Numbered(559);
constexpr Label kTestCurrent = Label::Numbered(560);
constexpr Label kIsc = LangKey("Quant_Isc");
// The fuse data of the line, loop, earth continuity and fault loop tests.
constexpr Label kFuseType = Label::Numbered(582);
constexpr Label kFuseRatedCurrent = Label::Numbered(536);
constexpr Label kFuseTime = Label::Numbered(537);
constexpr Label kFuseCurrent = Label::Numbered(564);

// How a value shows: a level-2 result, a level-3 detail, or a level-3 limit line.
enum class Row : uint8_t { Result, Detail, Limit };

template <class Family>
struct ValueLine {
    Row As;
    Label Name;
    TResultValue Family::*Value;
};

// Nothing for an empty or not measured value.
void WriteValue(DisplayLineWriter& out, Row as, const Label& name, const TResultValue& value) {
    if (as == Row::Limit) {
        out.Limit(name.Text(), value);
    } else {
        out.Result(as == Row::Result ? 2 : 3, name.Text(), value);
    }
}

// A setting the instrument sent as a word (a fuse type, the limit of a touch voltage test) shows like a value
// without a unit; "-" means none.
TResultValue Word(const std::string& text) {
    return {text, ""};
}

template <class Family>
void WriteValues(DisplayLineWriter& out, const Family& family, const auto& lines) {
    for (const ValueLine<Family>& line : lines)
        WriteValue(out, line.As, line.Name, family.*line.Value);
}

// The functions whose lines are a fixed list: the heading, the lines of each table in turn, the system.
template <auto kFamily, const auto&... kTables>
void BuildFromTables(const DisplayRecord& record, DisplayLineWriter& out) {
    const auto& family = record.Data.*kFamily;
    WriteHeading(record, family, out);
    (WriteValues(out, family, kTables), ...);
    out.System(family.SupplySystem);
}

// ---- Voltage (1, 101). The connection and the phase rotation decide which three voltages the record holds.

using Volt = TFunct_VOLT;
// Connection 1 without a rotation: from the phase to neutral and earth, and from neutral to earth.
constexpr ValueLine<Volt> kPhaseToNeutral[] = {{Row::Result, "Uln", &Volt::Uln},
                                               {Row::Result, "Ulpe", &Volt::Ulpe},
                                               {Row::Result, "Unpe", &Volt::Unpe},
                                               {Row::Result, "f", &Volt::f}};
// Any other connection: between two phases and from each of them to earth.
constexpr ValueLine<Volt> kPhaseToPhase[] = {{Row::Result, "U12", &Volt::U21},
                                             {Row::Result, "U1pe", &Volt::Ulpe},
                                             {Row::Result, "U2pe", &Volt::Unpe},
                                             {Row::Result, "f", &Volt::f}};
// With a phase rotation: the three line voltages.
constexpr ValueLine<Volt> kLineVoltages[] = {{Row::Result, "U21", &Volt::U21},
                                             {Row::Result, "U31", &Volt::U31},
                                             {Row::Result, "U32", &Volt::U32},
                                             {Row::Result, "f", &Volt::f}};
// The phase sequence of rotations 1 and 2, as the text records and the binary twin show it.
constexpr std::array<const char*, 2> kSequenceLines = {"#S257: 1.2.3", "#S257: 3.2.1"};
constexpr std::array<const char*, 2> kBinarySequenceLines = {"Ph: 1.2.3", "Ph: 2.1.3"};

void BuildVoltage(const DisplayRecord& record, DisplayLineWriter& out) {
    const Volt& volt = record.Data.Volt;
    WriteHeading(record, volt, out);
    if (volt.PhaseRotation != 0) {
        WriteValues(out, volt, kLineVoltages);
    } else if (volt.Setting == 1) {
        WriteValues(out, volt, kPhaseToNeutral);
    } else {
        WriteValues(out, volt, kPhaseToPhase);
    }
    // Rotation 3 only marks line voltages measured without a sequence.
    if (volt.PhaseRotation == 1 || volt.PhaseRotation == 2) {
        const auto& sequence = record.Code == 101 ? kBinarySequenceLines : kSequenceLines;
        out.Add(ResultPrefix(2) + sequence[volt.PhaseRotation - 1]);
    }
    out.System(volt.SupplySystem);
}

// ---- Insulation (2, 18, 102, 116): each measured resistance with the test voltage it was measured at.

using Iso = TFunct_ISO;
constexpr std::pair<IsoResistance, const char*> kIsoResistances[] = {
    {kR, "R"}, {kRlpe, "Rlpe"}, {kRnpe, "Rnpe"}, {kRln, "Rln"}, {kR12, "R12"}, {kR13, "R13"}, {kR23, "R23"}};

constexpr ValueLine<Iso> kIsoVoltage[] = {{Row::Detail, "Uiso", &Iso::Uiso}};
constexpr ValueLine<Iso> kIsoLimit[] = {{Row::Limit, kLimit, &Iso::Limit}};
constexpr ValueLine<Iso> kDiagnosis[] = {
    {Row::Detail, "R60", &Iso::R60}, {Row::Detail, "DAR", &Iso::DAR}, {Row::Detail, "PI", &Iso::PI}};

void WriteResistance(DisplayLineWriter& out, std::string_view name, const TResultValue& resistance,
                     const TResultValue& testVoltage) {
    if (!HasValue(resistance))
        return;
    std::string line = ResultPrefix(2) + std::string(name) + ": " + resistance.Value + resistance.Unit;
    if (HasValue(testVoltage))
        line += "  Um: " + testVoltage.Value + testVoltage.Unit;
    out.Add(std::move(line));
}

// `kPlainNames`: the binary twin names whichever resistance it measured "R".
template <bool kPlainNames, const auto&... kDetails>
void BuildInsulation(const DisplayRecord& record, DisplayLineWriter& out) {
    const Iso& iso = record.Data.Iso;
    WriteHeading(record, iso, out);
    for (const auto& [resistance, name] : kIsoResistances)
        WriteResistance(out, kPlainNames ? "R" : name, iso.R[resistance], iso.Um[resistance]);
    (WriteValues(out, iso, kDetails), ...);
    out.System(iso.SupplySystem);
}

// ---- Low-ohm resistance and protective conductor (3, 103).

using Cont = TFunct_CONT;
constexpr ValueLine<Cont> kContR[] = {{Row::Result, "R", &Cont::R}};
constexpr ValueLine<Cont> kContRpe[] = {{Row::Result, "Rpe", &Cont::Rpe}};
constexpr ValueLine<Cont> kContPolarity[] = {{Row::Detail, "R+", &Cont::RPlus},
                                             {Row::Detail, "R-", &Cont::RMinus}};
constexpr ValueLine<Cont> kContProtective[] = {{Row::Detail, "Fuse_I", &Cont::Fuse_I},
                                               {Row::Detail, "Uc", &Cont::Uc},
                                               {Row::Detail, "RPEcal", &Cont::RPEcal},
                                               {Row::Limit, "RPE_lim", &Cont::RPE_lim}};
constexpr ValueLine<Cont> kContLimit[] = {{Row::Limit, kLimit, &Cont::Limit559}};

// ---- Line and loop impedance (4, 104, 5, 105).

// The fuse data, then the limit. A limit that is not set means that no fuse was chosen on the instrument, so
// its fuse data are left out. The edition has already decided which of the two limits the record holds.
template <class Family>
void WriteFuseAndLimit(DisplayLineWriter& out, const Family& family) {
    if (!IsLimitNotSet(family.Isc_lim) && !IsLimitNotSet(family.Z_lim)) {
        WriteValue(out, Row::Detail, kFuseType, Word(family.FuseType));
        WriteValue(out, Row::Detail, kFuseRatedCurrent, family.FuseCurrent);
        WriteValue(out, Row::Detail, kFuseTime, family.FuseTime);
    }
    WriteValue(out, Row::Limit, LangKey("Quant_Isc_lim"), family.Isc_lim);
    WriteValue(out, Row::Limit, "Z_lim", family.Z_lim);
}

constexpr std::array<const char*, 6> kPhasePairs = {" L1/N", " L2/N", " L3/N", " L1/L2", " L1/L3", " L2/L3"};
// Sub-functions 10 to 12 test on one phase, 13 to 15 the same with the RCD-friendly loop.
constexpr std::array<const char*, 3> kPhasesToEarth = {" L1/PE", " L2/PE", " L3/PE"};

bool OnOnePhase(int subFunction) {
    return subFunction >= 10 && subFunction <= 15;
}

using Line = TFunct_ZLINE;
constexpr ValueLine<Line> kLineDetails[] = {
    {Row::Detail, "R", &Line::R}, {Row::Detail, "Xl", &Line::Xl}, {Row::Detail, kIsc, &Line::Isc}};
constexpr ValueLine<Line> kProspectiveCurrents[] = {
    {Row::Detail, "IscMaxLN", &Line::IscMaxLN},   {Row::Detail, "IscMinLN", &Line::IscMinLN},
    {Row::Detail, "IscStd", &Line::IscStd},       {Row::Detail, "IscMax3ph", &Line::IscMax3ph},
    {Row::Detail, "IscMin3ph", &Line::IscMin3ph}, {Row::Detail, "IscMax2ph", &Line::IscMax2ph},
    {Row::Detail, "IscMin2ph", &Line::IscMin2ph}};
constexpr ValueLine<Line> kVoltageDropTail[] = {{Row::Detail, "Zref", &Line::Zref},
                                                {Row::Limit, "dU_lim", &Line::dU_lim}};
constexpr ValueLine<Line> kBinaryLineValues[] = {
    {Row::Result, "Z", &Line::Z}, {Row::Result, "R", &Line::R}, {Row::Detail, kIsc, &Line::Isc}};

void BuildLineImpedance(const DisplayRecord& record, DisplayLineWriter& out) {
    const Line& line = record.Data.ZLine;
    const bool voltageDrop = line.SubFunction == 3;
    std::string qualifiers = OnOnePhase(line.SubFunction) ? kPhasePairs[line.SubFunction - 10] : "";
    if (voltageDrop)
        qualifiers += " dU";
    WriteHeading(record, line, out, qualifiers);
    if (record.Code == 104) {
        WriteValues(out, line, kBinaryLineValues);
        WriteFuseAndLimit(out, line);
    } else {
        // The voltage drop shows dU in the place of Z, and Z among the details.
        WriteValue(out, Row::Result, voltageDrop ? "dU" : "Z", voltageDrop ? line.dU : line.Z);
        WriteValues(out, line, kLineDetails);
        WriteFuseAndLimit(out, line);
        WriteValues(out, line, kProspectiveCurrents);
        if (voltageDrop)
            WriteValue(out, Row::Detail, "Z", line.Z);
        WriteValues(out, line, kVoltageDropTail);
    }
    out.System(line.SupplySystem);
}

using Loop = TFunct_ZLOOP;
// Z of the plain loop, or Z1 and Z2 of the RCD-friendly loop.
constexpr ValueLine<Loop> kLoopValues[] = {
    {Row::Result, "Z", &Loop::Z}, {Row::Result, "Z1", &Loop::Z1}, {Row::Result, "Z2", &Loop::Z2}};
constexpr ValueLine<Loop> kLoopDetails[] = {{Row::Detail, "Xl", &Loop::Xl},
                                            {Row::Detail, kIsc, &Loop::Isc},
                                            {Row::Detail, "Isc1", &Loop::Isc1},
                                            {Row::Detail, "Isc2", &Loop::Isc2}};
constexpr ValueLine<Loop> kLoopRcdAndCurrents[] = {{Row::Detail, "RCD", &Loop::RcdCurrent},
                                                   {Row::Limit, "Rlim", &Loop::Rlim},
                                                   {Row::Detail, "Uc", &Loop::Uc},
                                                   {Row::Detail, "IscMaxLPE", &Loop::IscMaxLPE},
                                                   {Row::Detail, "IscMinLPE", &Loop::IscMinLPE},
                                                   {Row::Detail, "IscStd", &Loop::IscStd},
                                                   {Row::Detail, "Ub", &Loop::Ub}};
constexpr ValueLine<Loop> kBinaryLoopValues[] = {
    {Row::Result, "Z", &Loop::Z},    {Row::Result, "R1", &Loop::Z1},     {Row::Result, "R2", &Loop::Z2},
    {Row::Detail, kIsc, &Loop::Isc}, {Row::Detail, "Isc1", &Loop::Isc1}, {Row::Detail, "Isc2", &Loop::Isc2}};

void BuildLoopImpedance(const DisplayRecord& record, DisplayLineWriter& out) {
    const Loop& loop = record.Data.ZLoop;
    WriteHeading(record, loop, out,
                 OnOnePhase(loop.SubFunction) ? kPhasesToEarth[(loop.SubFunction - 10) % 3] : "");
    if (record.Code == 105) {
        WriteValues(out, loop, kBinaryLoopValues);
        WriteFuseAndLimit(out, loop);
    } else {
        // Sub-function 9 tests against RCD settings instead of a fuse; its loop resistance Rs is shown
        // with them.
        const bool rcdSettings = loop.SubFunction == 9;
        WriteValues(out, loop, kLoopValues);
        if (!rcdSettings)
            WriteValue(out, Row::Detail, "R", loop.R);
        WriteValues(out, loop, kLoopDetails);
        WriteFuseAndLimit(out, loop);
        if (rcdSettings)
            WriteValue(out, Row::Detail, "Rs(RCD)", loop.R);
        WriteValues(out, loop, kLoopRcdAndCurrents);
    }
    out.System(loop.SupplySystem);
}

// ---- Earth resistance (8, 108). The Australian editions name the auxiliary probes after their terminals.

void BuildEarth(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_EARTH& earth = record.Data.Earth;
    const std::string_view edition = record.Context.EditionKey;
    const bool probesByTerminal = ProbesNamedByTerminal(edition);
    WriteHeading(record, earth, out);
    WriteValue(out, Row::Result, "R", earth.R);
    if (record.Code == 8) {
        WriteValue(out, Row::Result, "#S274", earth.Rho);
        WriteValue(out, Row::Detail, "Re", earth.Re);
    }
    WriteValue(out, Row::Detail, probesByTerminal ? "T1" : "Rc", earth.Rc);
    WriteValue(out, Row::Detail, probesByTerminal ? "T2" : "Rp", earth.Rp);
    if (record.Code == 108)
        WriteValue(out, Row::Limit, kLimit, earth.Limit);
    out.System(earth.SupplySystem);
}

// ---- Current, illuminance, insulation monitor and first fault current (9, 13, 14, 15 and their twins).

using Current = TFunct_CURRENT;
constexpr ValueLine<Current> kCurrent[] = {{Row::Result, "I", &Current::I}};
constexpr ValueLine<Current> kCurrentLimit[] = {{Row::Limit, kLimit, &Current::Limit}};

using Sensor = TFunct_SENSOR;
constexpr ValueLine<Sensor> kIlluminance[] = {{Row::Result, "E", &Sensor::E}};
constexpr ValueLine<Sensor> kIlluminanceLimit[] = {{Row::Limit, kLimit, &Sensor::Limit}};

using Imd = TFunct_IMD;
constexpr ValueLine<Imd> kMonitor[] = {{Row::Result, "R1", &Imd::R1},
                                       {Row::Result, "R2", &Imd::R2},
                                       {Row::Result, "I1", &Imd::I1},
                                       {Row::Result, "I2", &Imd::I2}};
// The limit kind decides which of the two limits the record holds.
constexpr ValueLine<Imd> kMonitorLimits[] = {{Row::Limit, kLimit, &Imd::CurrentLimit},
                                             {Row::Limit, kLimit, &Imd::ResistanceLimit}};

using Isfl = TFunct_ISFL;
constexpr ValueLine<Isfl> kFirstFault[] = {{Row::Result, "Isc1", &Isfl::Isc1},
                                           {Row::Result, "Isc2", &Isfl::Isc2}};
constexpr ValueLine<Isfl> kFirstFaultLimit[] = {{Row::Limit, kLimit, &Isfl::Limit}};

// ---- Earth continuity (17): the fuse and conductor data belong to the limit Re_lim.

using Ert = TFunct_ERTCONT;
constexpr ValueLine<Ert> kErtValues[] = {{Row::Result, "R", &Ert::R},
                                         {Row::Detail, kTestCurrent, &Ert::TestCurrent},
                                         {Row::Detail, "R+", &Ert::RPlus},
                                         {Row::Detail, "R-", &Ert::RMinus}};

void BuildEarthContinuity(const DisplayRecord& record, DisplayLineWriter& out) {
    const Ert& ert = record.Data.ErtCont;
    WriteHeading(record, ert, out);
    WriteValues(out, ert, kErtValues);
    if (!IsLimitNotSet(ert.Re_lim)) {
        WriteValue(out, Row::Detail, kFuseType, Word(ert.FuseType));
        WriteValue(out, Row::Detail, Label::Numbered(563), ert.CrossSection);
        WriteValue(out, Row::Detail, kFuseCurrent, ert.FuseCurrent);
    }
    WriteValue(out, Row::Limit, "Re_lim", ert.Re_lim);
    out.System(ert.SupplySystem);
}

// ---- Polarity (19, 26) and the resistances of a socket outlet (20). Variant 3 of 19 and variants 0 to 3 of
// 20 name the conductor pair of their one resistance (1 L-N, 2 L-PE, 3 N-PE; 0 none).

using Polar = TFunct_POLAR;
constexpr std::array<const char*, 4> kPolarityPairs = {"R", "R ln", "R lpe", "R npe"};
constexpr std::array<const char*, 4> kSocketPairs = {"R", "Rln", "Rlpe", "Rnpe"};

const char* PairName(const std::array<const char*, 4>& names, const FamilySettings& family) {
    return family.Setting < names.size() ? names[family.Setting] : names[0];
}

// The heading names the test (a text code) and its variant. It is wrapped to the table as the texts of the
// active language wrap; the further lines are indented past the name of the test so that the variant reads as
// one block. Lines that hold whole names keep their text codes.
constexpr int kPolarityTextCode = 319;

void BuildPolarity(const DisplayRecord& record, DisplayLineWriter& out) {
    const Polar& polar = record.Data.Polar;
    const std::string& test = NumberedText(kPolarityTextCode);
    const std::string variant = FunctionName(record.Code, polar.SubFunction, FunctionNaming::Heading);
    const std::string variantMarkup = FunctionHeadingMarkup(record.Code, polar.SubFunction);
    const std::string testMarkup = TextCodeMarkup(kPolarityTextCode);
    const WrapPiece pieces[] = {{testMarkup, test}, {variantMarkup, variant}};
    const std::vector<std::string> heading = WrapPieces(pieces, record.Context.WrapColumns);
    out.Heading(heading.front(), {}, polar.Status);
    const std::string indent(TextColumns(test), ' ');
    for (std::size_t i = 1; i < heading.size(); ++i)
        out.Add(ResultPrefix(2) + indent + heading[i]);
    WriteValue(out, Row::Result, PairName(kPolarityPairs, polar), polar.R);
    WriteValue(out, Row::Result, "U", polar.U);
    out.System(polar.SupplySystem);
}

constexpr ValueLine<Polar> kPolarityR[] = {{Row::Result, "R", &Polar::R}};

using Socket = TFunct_CorrCONN;
constexpr ValueLine<Socket> kSocketValues[] = {
    {Row::Result, "Rlpe", &Socket::Rlpe},        {Row::Result, "Rnpe", &Socket::Rnpe},
    {Row::Result, "Rln", &Socket::Rln},          {Row::Limit, "Rlpe_lim", &Socket::Rlpe_lim},
    {Row::Limit, "Rnpe_lim", &Socket::Rnpe_lim}, {Row::Limit, "Rln_lim", &Socket::Rln_lim}};

void BuildSocket(const DisplayRecord& record, DisplayLineWriter& out) {
    const Socket& socket = record.Data.CorrConn;
    WriteHeading(record, socket, out);
    WriteValue(out, Row::Result, PairName(kSocketPairs, socket), socket.R);
    WriteValues(out, socket, kSocketValues);
    out.System(socket.SupplySystem);
}

// ---- Fault loop (21): the loop resistance against fuse and conductor data, or the loop impedance against a
// fuse or an RCD.

using Fault = TFunct_FOLTLOOP;
constexpr ValueLine<Fault> kFaultValues[] = {{Row::Result, "R", &Fault::R},
                                             {Row::Result, "Z", &Fault::Z},
                                             {Row::Result, "Z1", &Fault::Z1},
                                             {Row::Result, "Z2", &Fault::Z2}};
constexpr ValueLine<Fault> kFaultFuseData[] = {{Row::Detail, Label::Numbered(578), &Fault::CrossSection1},
                                               {Row::Detail, Label::Numbered(579), &Fault::CrossSection2},
                                               {Row::Detail, kFuseCurrent, &Fault::FuseCurrent},
                                               {Row::Detail, Label::Numbered(584), &Fault::Time}};

void BuildFaultLoop(const DisplayRecord& record, DisplayLineWriter& out) {
    const Fault& fault = record.Data.FoltLoop;
    WriteHeading(record, fault, out);
    WriteValues(out, fault, kFaultValues);
    if (!IsLimitNotSet(fault.Rphe_lim) && !IsLimitNotSet(fault.Zphe_lim)) {
        WriteValue(out, Row::Detail, kFuseType, Word(fault.FuseType));
        WriteValues(out, fault, kFaultFuseData);
    }
    WriteValue(out, Row::Limit, "Rphe_lim", fault.Rphe_lim);
    // A loop protected by an RCD says so where the other loops name their fuse.
    if (fault.ProtectiveDevice == "RCD")
        out.Add(ResultPrefix(3) + fault.ProtectiveDevice);
    WriteValue(out, Row::Limit, "Zphe_lim", fault.Zphe_lim);
    out.System(fault.SupplySystem);
}

// ---- Ring continuity (25, 125) and continuity R2, R1+R2 (27, 127).

using Ring = TFunct_RING;
constexpr ValueLine<Ring> kRingEnds[] = {
    {Row::Result, "r1", &Ring::r1}, {Row::Result, "rN", &Ring::rN}, {Row::Result, "r2", &Ring::r2}};
constexpr ValueLine<Ring> kRingEndsAsR[] = {
    {Row::Result, "R", &Ring::r1}, {Row::Result, "R", &Ring::rN}, {Row::Result, "R", &Ring::r2}};
constexpr ValueLine<Ring> kRingValues[] = {
    {Row::Result, "(R1+R2)max", &Ring::R1R2}, {Row::Result, "(r1+r2)/4", &Ring::r1r24},
    {Row::Result, "(R1+Rn)max", &Ring::R1RN}, {Row::Result, "(r1+rN)/4", &Ring::r1rN4},
    {Row::Detail, "R+", &Ring::RPlus},        {Row::Detail, "R-", &Ring::RMinus},
    {Row::Limit, kLimit, &Ring::Limit}};

void BuildRing(const DisplayRecord& record, DisplayLineWriter& out) {
    const Ring& ring = record.Data.Ring;
    // Variants 4 and 5, and the binary twin, measure a plain resistance R between the conductor ends.
    const bool plainResistance = record.Code == 125 || ring.SubFunction >= 4;
    WriteHeading(record, ring, out);
    if (plainResistance) {
        WriteValues(out, ring, kRingEndsAsR);
    } else {
        WriteValues(out, ring, kRingEnds);
    }
    WriteValues(out, ring, kRingValues);
    out.System(ring.SupplySystem);
}

using ContAt = TFunct_CONTAT;
constexpr ValueLine<ContAt> kContAtValues[] = {
    {Row::Result, "R", &ContAt::R}, {Row::Result, "R2", &ContAt::R2}, {Row::Result, "R1+R2", &ContAt::R1R2}};
constexpr ValueLine<ContAt> kContAtValuesAsR[] = {
    {Row::Result, "R", &ContAt::R}, {Row::Result, "R", &ContAt::R2}, {Row::Result, "R", &ContAt::R1R2}};
constexpr ValueLine<ContAt> kContAtDetails[] = {{Row::Detail, kTestCurrent, &ContAt::TestCurrent},
                                                {Row::Detail, "R+", &ContAt::RPlus},
                                                {Row::Detail, "R-", &ContAt::RMinus},
                                                {Row::Limit, kLimit, &ContAt::Limit}};

// ---- Varistor, loop Re, touch voltage and neutral conductor impedance (28, 29, 33, 35).

using Varistor = TFunct_VARISTOR;
constexpr ValueLine<Varistor> kVaristor[] = {{Row::Result, "U", &Varistor::U},
                                             {Row::Result, "Uac", &Varistor::Uac},
                                             {Row::Limit, "Lo lim", &Varistor::LoLim},
                                             {Row::Limit, "Hi lim", &Varistor::HiLim},
                                             {Row::Detail, "It", &Varistor::It}};

constexpr ValueLine<TFunct_LOOP_Re> kLoopRe[] = {{Row::Result, "Re", &TFunct_LOOP_Re::Re}};

using TouchVolt = TFunct_TCH_VOLT;
constexpr ValueLine<TouchVolt> kTouchVoltage[] = {{Row::Result, "Udc", &TouchVolt::Udc},
                                                  {Row::Result, "Uac", &TouchVolt::Uac}};

// The instrument sends the limit of a touch voltage test as a word with its unit.
void BuildTouchVoltage(const DisplayRecord& record, DisplayLineWriter& out) {
    const TouchVolt& touch = record.Data.TouchVolt;
    WriteHeading(record, touch, out);
    WriteValues(out, touch, kTouchVoltage);
    WriteValue(out, Row::Limit, kLimit, Word(touch.Limit));
    out.System(touch.SupplySystem);
}

using Neutral = TFunct_INC_NEUTR;
constexpr ValueLine<Neutral> kNeutral[] = {{Row::Result, "Z", &Neutral::Z},
                                           {Row::Detail, "R", &Neutral::R},
                                           {Row::Detail, "Xl", &Neutral::Xl},
                                           {Row::Detail, kIsc, &Neutral::Isc},
                                           {Row::Limit, "Z_lim", &Neutral::Z_lim}};

constexpr DisplayBuilder kBuilders[] = {
    {1, BuildVoltage},
    {2, BuildInsulation<false, kIsoVoltage>},
    {3, BuildFromTables<&TResultsData::Cont, kContR, kContRpe, kContPolarity, kContProtective>},
    {4, BuildLineImpedance},
    {5, BuildLoopImpedance},
    {8, BuildEarth},
    {9, BuildFromTables<&TResultsData::Current, kCurrent>},
    {13, BuildFromTables<&TResultsData::Sensor, kIlluminance>},
    {14, BuildFromTables<&TResultsData::Imd, kMonitor>},
    {15, BuildFromTables<&TResultsData::Isfl, kFirstFault>},
    {17, BuildEarthContinuity},
    {18, BuildInsulation<false, kIsoVoltage>},
    {19, BuildPolarity},
    {20, BuildSocket},
    {21, BuildFaultLoop},
    {25, BuildRing},
    {26, BuildFromTables<&TResultsData::Polar, kPolarityR>},
    {27, BuildFromTables<&TResultsData::ContAt, kContAtValues, kContAtDetails>},
    {28, BuildFromTables<&TResultsData::Varistor, kVaristor>},
    {29, BuildFromTables<&TResultsData::LoopRe, kLoopRe>},
    {33, BuildTouchVoltage},
    {35, BuildFromTables<&TResultsData::IncNeutr, kNeutral>},
    {101, BuildVoltage},
    {102, BuildInsulation<true, kIsoVoltage, kIsoLimit>},
    {103, BuildFromTables<&TResultsData::Cont, kContR, kContPolarity, kContLimit>},
    {104, BuildLineImpedance},
    {105, BuildLoopImpedance},
    {108, BuildEarth},
    {109, BuildFromTables<&TResultsData::Current, kCurrent, kCurrentLimit>},
    {113, BuildFromTables<&TResultsData::Sensor, kIlluminance, kIlluminanceLimit>},
    {114, BuildFromTables<&TResultsData::Imd, kMonitor, kMonitorLimits>},
    {115, BuildFromTables<&TResultsData::Isfl, kFirstFault, kFirstFaultLimit>},
    {116, BuildInsulation<false, kIsoVoltage, kDiagnosis>},
    {125, BuildRing},
    {127, BuildFromTables<&TResultsData::ContAt, kContAtValuesAsR, kContAtDetails>},
};

}  // namespace

std::span<const DisplayBuilder> OlderMeasurementDisplays() {
    return kBuilders;
}

}  // namespace veltro
