// Display lines of the newer installation testers: codes 40 to 42, 51 to 53, 55 to 58, 61 to 64, 68 and 69.
// Each function shows its heading, its measured values at level 2 and its limits and settings at level 3.
#include <array>
#include <string>
#include <string_view>

#include "core/base/language.h"
#include "core/results/display/display_builders.h"
#include "core/results/display/edition_variants.h"
#include "core/results/display/function_names.h"

namespace veltro {

namespace {

// A limit that the instrument sends without a name of its own is labelled by text code 559.
constexpr int kLimitTextCode = 559;
// The fuse data of the line and loop tests: type, rated current and time.
constexpr int kFuseTypeTextCode = 582;
constexpr int kFuseCurrentTextCode = 536;
constexpr int kFuseTimeTextCode = 537;

std::string LimitLabel() {
    return TextCodeLabel(kLimitTextCode);
}

std::string KeyLabel(LangKey key) {
    return LangLabel(key.Key);
}

// Code 40: protective-conductor resistance.
void RpeLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_RPE& rpe = record.Data.Rpe;
    WriteHeading(record, rpe, out);
    out.Result(2, "R: ", rpe.R);
    out.Limit(LimitLabel(), rpe.Limit);
    out.System(rpe.SupplySystem);
}

// Code 41: varistor test.
void VaristorLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_VARISTOR& varistor = record.Data.Varistor;
    WriteHeading(record, varistor, out);
    out.Result(2, "U: ", varistor.U);
    out.Result(2, "Uac: ", varistor.Uac);
    out.Limit("Lo lim: ", varistor.LoLim);
    out.Limit("Hi lim: ", varistor.HiLim);
    out.System(varistor.SupplySystem);
}

// Code 42: loop impedance behind an RCD. The RCD type the instrument sends as text follows Idn.
void ZsLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_Zs& zs = record.Data.Zs;
    WriteHeading(record, zs, out);
    out.Result(2, "Zs: ", zs.Zs);
    out.Result(2, "Uc: ", zs.Uc);
    out.Result(3, "Idn: ", zs.Idn);
    out.Setting(KeyLabel(LangKey("Quant_type")), zs.RcdType);
    out.Limit(LimitLabel(), zs.Limit);
    out.System(zs.SupplySystem);
}

// Code 51: the labels of the three voltages follow the connection and the phase rotation. A measured
// rotation means the three line-to-line voltages; the phase-to-phase connection one line-to-line voltage
// and the two phase-to-earth voltages.
struct VoltageLabels {
    const char* First;
    const char* Second;
    const char* Third;
};

constexpr VoltageLabels kLineToNeutral = {"Uln: ", "Ulpe: ", "Unpe: "};
constexpr VoltageLabels kPhaseToPhase = {"U12: ", "U1pe: ", "U2pe: "};
constexpr VoltageLabels kThreePhases = {"U12: ", "U13: ", "U23: "};
constexpr int kPhaseToPhaseConnection = 2;

// The phase sequence lines of rotations 1 and 2; rotation 0 shows none.
constexpr std::array<std::string_view, 2> kPhaseSequences = {"#S257: 1.2.3", "#S257: 3.2.1"};

void VoltageLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_VOLT& volt = record.Data.Volt;
    const VoltageLabels& labels = volt.PhaseRotation != 0                   ? kThreePhases
                                  : volt.Setting == kPhaseToPhaseConnection ? kPhaseToPhase
                                                                            : kLineToNeutral;
    WriteHeading(record, volt, out);
    out.Result(2, labels.First, volt.Uln);
    out.Result(2, labels.Second, volt.Ulpe);
    out.Result(2, labels.Third, volt.Unpe);
    out.Result(2, "f: ", volt.f);
    const std::size_t rotation = volt.PhaseRotation;
    if (rotation >= 1 && rotation <= kPhaseSequences.size())
        out.Add(ResultPrefix(2) + std::string(kPhaseSequences[rotation - 1]));
}

// Codes 52 and 53: the fuse data and the limit. The decoder puts the limit into Z_lim for the editions
// whose instruments limit the impedance and into Isc_lim for all others, so the filled one decides the
// label. A limit that is not set means no fuse was chosen: its fuse lines are left out.
template <class Family>
void FuseAndLimitLines(const Family& family, DisplayLineWriter& out) {
    const bool impedanceLimit = !family.Z_lim.Value.empty();
    const TResultValue& limit = impedanceLimit ? family.Z_lim : family.Isc_lim;
    if (!IsLimitNotSet(limit)) {
        out.Setting(TextCodeLabel(kFuseTypeTextCode), family.FuseType);
        out.Result(3, TextCodeLabel(kFuseCurrentTextCode), family.FuseCurrent);
        out.Result(3, TextCodeLabel(kFuseTimeTextCode), family.FuseTime);
    }
    out.Limit(impedanceLimit ? std::string("Z_lim: ") : KeyLabel(LangKey("Quant_Isc_lim")), limit);
}

// Code 52: 10 to 15 are the line pairs L1/N, L2/N, L3/N, L1/L2, L1/L3, L2/L3; 16 to 21 the same pairs with
// the voltage drop, which 1 measures without a pair.
constexpr std::array<std::string_view, 6> kLinePairs = {" L1/N",  " L2/N",  " L3/N",
                                                        " L1/L2", " L1/L3", " L2/L3"};
constexpr int kFirstLinePair = 10;
constexpr int kFirstVoltageDropPair = 16;

std::string_view LinePair(int subFunction) {
    const int count = static_cast<int>(kLinePairs.size());
    for (const int first : {kFirstLinePair, kFirstVoltageDropPair}) {
        if (subFunction >= first && subFunction < first + count)
            return kLinePairs[static_cast<std::size_t>(subFunction - first)];
    }
    return {};
}

bool IsVoltageDrop(int subFunction) {
    return subFunction == 1 || (subFunction >= kFirstVoltageDropPair &&
                                subFunction < kFirstVoltageDropPair + static_cast<int>(kLinePairs.size()));
}

void LineImpedanceLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_ZLINE& line = record.Data.ZLine;
    const bool voltageDrop = IsVoltageDrop(line.SubFunction);
    WriteHeading(record, line, out, LinePair(line.SubFunction));
    out.Result(2, voltageDrop ? "dU: " : "Z: ", voltageDrop ? line.dU : line.Z);
    out.Result(3, KeyLabel(LangKey("Quant_Isc")), line.Isc);
    FuseAndLimitLines(line, out);
    if (ShowsIscPercentLines(record.Context.EditionKey)) {
        out.Result(3, "Isc(0.38%): ", line.Isc038);
        out.Result(3, "Isc(0.76%): ", line.Isc076);
        out.Result(3, "Isc(1.15%): ", line.Isc115);
    }
    if (voltageDrop) {
        out.Limit("dU_lim: ", line.dU_lim);
        out.Result(3, "Z: ", line.Z);
        out.Result(3, "Zref: ", line.Zref);
    }
}

// Code 53: 10 to 12 test the loops L1/PE, L2/PE, L3/PE, and 13 to 15 the same loops RCD-friendly. The plain
// loop fills Z, Isc, R and Xl, the RCD-friendly one Z1, Z2, Isc1 and Isc2.
constexpr std::array<std::string_view, 3> kLoops = {" L1/PE", " L2/PE", " L3/PE"};
constexpr int kFirstLoop = 10;
constexpr int kLastLoop = 15;

std::string_view LoopPhase(int subFunction) {
    if (subFunction < kFirstLoop || subFunction > kLastLoop)
        return {};
    return kLoops[static_cast<std::size_t>(subFunction - kFirstLoop) % kLoops.size()];
}

void LoopImpedanceLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_ZLOOP& loop = record.Data.ZLoop;
    WriteHeading(record, loop, out, LoopPhase(loop.SubFunction));
    out.Result(2, "Z: ", loop.Z);
    out.Result(2, "Z1: ", loop.Z1);
    out.Result(2, "Z2: ", loop.Z2);
    out.Result(3, "Isc: ", loop.Isc);
    out.Result(3, "Isc1: ", loop.Isc1);
    out.Result(3, "Isc2: ", loop.Isc2);
    out.Result(3, "R: ", loop.R);
    out.Result(3, "Xl: ", loop.Xl);
    FuseAndLimitLines(loop, out);
}

// Code 55: the one resistance the sub-function measures, with its test voltage on the same line.
struct InsulationResistance {
    IsoResistance Index;
    const char* Label;
};

constexpr InsulationResistance kInsulationResistances[] = {
    {kR, "R: "},       {kRocPlus, "Roc+: "}, {kRocMinus, "Roc-: "}, {kRoc, "Roc: "},
    {kRlpe, "Rlpe: "}, {kRln, "Rln: "},      {kR12, "R1R2: "},      {kRnpe, "Rnpe: "},
};

void InsulationLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_ISO& iso = record.Data.Iso;
    WriteHeading(record, iso, out);
    for (const InsulationResistance& resistance : kInsulationResistances) {
        const TResultValue& r = iso.R[resistance.Index];
        const TResultValue& um = iso.Um[resistance.Index];
        if (!HasValue(r))
            continue;
        std::string line = ResultPrefix(2) + resistance.Label + r.Value + r.Unit;
        if (HasValue(um))
            line += "  Um: " + um.Value + um.Unit;
        out.Add(std::move(line));
    }
    out.Result(2, "DAR: ", iso.DAR);
    out.Result(2, "PI: ", iso.PI);
    out.Result(2, "R60: ", iso.R60);
    out.Result(3, "Uiso: ", iso.Uiso);
    out.Limit(LimitLabel(), iso.Limit);
    out.Result(3, "Time: ", iso.Time);
}

// Code 56: continuity ("0") and low-ohm resistance ("1", also R+ and R-).
void ContinuityLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_CONT& cont = record.Data.Cont;
    WriteHeading(record, cont, out);
    out.Result(2, "R: ", cont.R);
    out.Result(3, "R+: ", cont.RPlus);
    out.Result(3, "R-: ", cont.RMinus);
    out.Limit(LimitLabel(), cont.Limit);
}

// Code 57: earth resistance.
void EarthLines(const DisplayRecord& record, DisplayLineWriter& out) {
    WriteHeading(record, record.Data.Earth, out);
    EarthResistanceLines(record.Data.Earth, record.Context.EditionKey, LimitLabel(), out);
}

// Code 58: current with one clamp (I) or two (I1, I2).
void CurrentLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_CURRENT& current = record.Data.Current;
    WriteHeading(record, current, out);
    out.Result(2, "I: ", current.I);
    out.Result(2, "I1: ", current.I1);
    out.Result(2, "I2: ", current.I2);
    out.Limit(LimitLabel(), current.Limit);
}

// Codes 61 and 62: continuity of one ring conductor or of the protective conductor, with the readings of
// both polarities.
void RingConductorLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_RING& ring = record.Data.Ring;
    WriteHeading(record, ring, out);
    out.Result(2, "r1: ", ring.r1);
    out.Result(2, "rn: ", ring.rN);
    out.Result(2, "r2: ", ring.r2);
    out.Result(2, "R1+RN: ", ring.R1RNSum);
    out.Result(3, "R+: ", ring.RPlus);
    out.Result(3, "R-: ", ring.RMinus);
    out.Limit(LimitLabel(), ring.Limit);
}

void ProtectiveConductorLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_CONTAT& cont = record.Data.ContAt;
    WriteHeading(record, cont, out);
    out.Result(2, "R2: ", cont.R2);
    out.Result(2, "R1+R2: ", cont.R1R2);
    out.Result(3, "R+: ", cont.RPlus);
    out.Result(3, "R-: ", cont.RMinus);
    out.Limit(LimitLabel(), cont.Limit);
}

// Code 63: ring continuity, all values of the ring in one record.
void RingContinuityLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_RING& ring = record.Data.Ring;
    WriteHeading(record, ring, out);
    out.Result(2, "r1: ", ring.r1);
    out.Result(2, "rN: ", ring.rN);
    out.Result(2, "r2: ", ring.r2);
    out.Result(2, "R1+RN: ", ring.R1RN);
    out.Result(2, "R1+R2: ", ring.R1R2);
    out.Result(2, "(r1+rN)/4: ", ring.r1rN4);
    out.Result(2, "(r1+r2)/4: ", ring.r1r24);
}

// Code 64: socket resistances; "1" and "2" test the socket with its switch off or on, "0" both ways.
constexpr int kSwitchOff = 1;
constexpr int kSwitchOn = 2;

void SocketLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_SOCKET& socket = record.Data.Socket;
    WriteHeading(record, socket, out);
    out.Result(2, "Rln: ", socket.Rln);
    out.Result(2, "Rlpe: ", socket.Rlpe);
    out.Result(2, "Rnpe: ", socket.Rnpe);
    out.Result(2, "Rpe: ", socket.Rpe);
    out.Limit("Limits: ", socket.Limit);
    if (socket.SubFunction == kSwitchOff)
        out.Add(ResultPrefix(3) + "Socket switch OFF");
    if (socket.SubFunction == kSwitchOn)
        out.Add(ResultPrefix(3) + "Socket switch ON");
}

// Code 68: first fault leakage current.
void LeakageCurrentLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_ISFL& isfl = record.Data.Isfl;
    WriteHeading(record, isfl, out);
    out.Result(2, "Isc1: ", isfl.Isc1);
    out.Result(2, "Isc2: ", isfl.Isc2);
    out.Limit(LimitLabel(), isfl.Limit);
    out.System(isfl.SupplySystem);
}

// Code 69: insulation monitor check; the limit kind decides whether the limit is a current or a
// resistance, and only that one is filled.
void MonitorLines(const DisplayRecord& record, DisplayLineWriter& out) {
    const TFunct_IMD& imd = record.Data.Imd;
    WriteHeading(record, imd, out);
    out.Result(2, "R1: ", imd.R1);
    out.Result(2, "R2: ", imd.R2);
    out.Result(2, "I1: ", imd.I1);
    out.Result(2, "I2: ", imd.I2);
    out.Limit(LimitLabel(), imd.CurrentLimit);
    out.Limit(LimitLabel(), imd.ResistanceLimit);
    out.System(imd.SupplySystem);
}

constexpr DisplayBuilder kBuilders[] = {
    {40, RpeLines},
    {41, VaristorLines},
    {42, ZsLines},
    {51, VoltageLines},
    {52, LineImpedanceLines},
    {53, LoopImpedanceLines},
    {55, InsulationLines},
    {56, ContinuityLines},
    {57, EarthLines},
    {58, CurrentLines},
    {61, RingConductorLines},
    {62, ProtectiveConductorLines},
    {63, RingContinuityLines},
    {64, SocketLines},
    {68, LeakageCurrentLines},
    {69, MonitorLines},
};

}  // namespace

std::span<const DisplayBuilder> NewerInstallationDisplays() {
    return kBuilders;
}

}  // namespace veltro
