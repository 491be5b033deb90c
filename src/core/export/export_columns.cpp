// The columns of the text export, group by group in column order: per column its heading parts, the
// decoded quantity behind it, the records whose cells it fills and the rules its cells follow.
#include "core/export/export_columns.h"

namespace veltro {
namespace {

using D = TResultsData;
using R = ExportRecord;
using enum ColumnNotSet;
using enum HeadingForm;
using enum ListColumn;
using namespace cell;

QuantityText Q(const TResultValue& value) {
    return {value.Value, value.Unit};
}
QuantityText Q(const std::string& text) {
    return {text, {}};
}

// ---- Record conditions of single columns.

bool NotPvInsulation(const R& r) {
    return !IsPvInsulation(r);
}
template <int Pair>
bool InsulationPairIs(const R& r) {
    return InsulationPair(r) == Pair;
}

bool NoTripCurrentAtPhase(const R& r) {
    return TripCurrentPhase(r) < 0 && AutoTestPhase(r) < 0;
}
bool NoTripTimeAtPhase(const R& r) {
    return TripTimePhase(r) < 0 && AutoTestPhase(r) < 0;
}
bool NoContactVoltageAtPhase(const R& r) {
    return ContactVoltagePhase(r) < 0 && AutoTestPhase(r) < 0;
}
template <int Phase>
bool TripCurrentAt(const R& r) {
    return TripCurrentPhase(r) == Phase;
}
template <int Phase>
bool TripTimeAt(const R& r) {
    return TripTimePhase(r) == Phase;
}
template <int Phase>
bool AutoTestAt(const R& r) {
    return AutoTestPhase(r) == Phase;
}
template <int Phase>
bool ContactVoltageAt(const R& r) {
    return ContactVoltagePhase(r) == Phase || AutoTestPhase(r) == Phase;
}

template <int Phase>
bool LoopPhaseIs(const R& r) {
    return LoopPhase(r) == Phase;
}

bool NotLinePair(const R& r) {
    return LinePair(r) < 0;
}
template <int Pair>
bool LinePairIs(const R& r) {
    return LinePair(r) == Pair;
}
bool NotVoltageDrop(const R& r) {
    return !IsVoltageDrop(r);
}

// ---- The columns.

constexpr ExportColumn kVoltage[] = {
    {"  Uln", "Unit_V", [](const D& d) { return Q(d.Volt.Uln); }},
    {"  Ulpe", "Unit_V", [](const D& d) { return Q(d.Volt.Ulpe); }},
    {"  Unpe", "Unit_V", [](const D& d) { return Q(d.Volt.Unpe); }},
    {"  U21", "Unit_V", [](const D& d) { return Q(d.Volt.U21); }},
    {"  U1pe", "Unit_V", [](const D& d) { return Q(d.Volt.U31); }},
    {"  U2pe", "Unit_V", [](const D& d) { return Q(d.Volt.U32); }},
    {"  f", "Unit_Hz", [](const D& d) { return Q(d.Volt.f); }},
};

constexpr ExportColumn kPvInsulation[] = {
    {"  R", "Unit_MOhm", [](const D& d) { return Q(d.Iso.R[kR]); }, IsPvInsulation},
    {"  Um", "Unit_V", [](const D& d) { return Q(d.Iso.Um[kR]); }, IsPvInsulation},
    {"  Uiso", "Unit_V", [](const D& d) { return Q(d.Iso.Uiso); }, IsPvInsulation},
    {"text559", "Unit_MOhm", [](const D& d) { return Q(d.Iso.Limit); }, IsPvInsulation, 0, OfGroup, {}, Key},
};

constexpr ExportColumn kRocMinusColumns[] = {
    {"  Roc-", "Unit_MOhm", [](const D& d) { return Q(d.Iso.R[kRocMinus]); }, IsRocMinus},
    {"  UmRoc", "Unit_V", [](const D& d) { return Q(d.Iso.Um[kRocMinus]); }, IsRocMinus},
    {"  Uiso", "Unit_V", [](const D& d) { return Q(d.Iso.Uiso); }, IsRocMinus},
    {"text559", "Unit_MOhm", [](const D& d) { return Q(d.Iso.Limit); }, IsRocMinus, 0, OfGroup, {}, Key},
};

constexpr ExportColumn kRocPlusColumns[] = {
    {"  Roc+", "Unit_MOhm", [](const D& d) { return Q(d.Iso.R[kRocPlus]); }, IsRocPlus},
    {"  UmRoc", "Unit_V", [](const D& d) { return Q(d.Iso.Um[kRocPlus]); }, IsRocPlus},
    {"  Uiso", "Unit_V", [](const D& d) { return Q(d.Iso.Uiso); }, IsRocPlus},
    {"text559", "Unit_MOhm", [](const D& d) { return Q(d.Iso.Limit); }, IsRocPlus, 0, OfGroup, {}, Key},
    {"  Roc", "Unit_MOhm", [](const D& d) { return Q(d.Iso.R[kRoc]); }, IsRoc},
    {"  UmRoc", "Unit_V", [](const D& d) { return Q(d.Iso.Um[kRoc]); }, IsRoc},
    {"  Uiso", "Unit_V", [](const D& d) { return Q(d.Iso.Uiso); }, IsRoc},
    {"text559", "Unit_MOhm", [](const D& d) { return Q(d.Iso.Limit); }, IsRoc, 0, OfGroup, {}, Key},
};

// The conductor pairs 10 to 17 of the newer testers measure R; each has a column of its own.
constexpr ExportColumn kInsulation[] = {
    {"  Rln", "Unit_MOhm", [](const D& d) { return Q(d.Iso.R[kRln]); }, NotPvInsulation},
    {"  Rlpe", "Unit_MOhm", [](const D& d) { return Q(d.Iso.R[kRlpe]); }},
    {"  Rnpe", "Unit_MOhm", [](const D& d) { return Q(d.Iso.R[kRnpe]); }},
    {"  R L1N", "Unit_MOhm", [](const D& d) { return Q(d.Iso.R[kR]); }, InsulationPairIs<0>, kNormalised},
    {"  R L2N", "Unit_MOhm", [](const D& d) { return Q(d.Iso.R[kR]); }, InsulationPairIs<1>, kNormalised},
    {"  R L3N", "Unit_MOhm", [](const D& d) { return Q(d.Iso.R[kR]); }, InsulationPairIs<2>, kNormalised},
    {"  R L1PE", "Unit_MOhm", [](const D& d) { return Q(d.Iso.R[kR]); }, InsulationPairIs<3>, kNormalised},
    {"  R L2PE", "Unit_MOhm", [](const D& d) { return Q(d.Iso.R[kR]); }, InsulationPairIs<4>, kNormalised},
    {"  R L3PE", "Unit_MOhm", [](const D& d) { return Q(d.Iso.R[kR]); }, InsulationPairIs<5>, kNormalised},
    {"  R NPE", "Unit_MOhm", [](const D& d) { return Q(d.Iso.R[kR]); }, InsulationPairIs<6>, kNormalised},
    {"  R L1L2", "Unit_MOhm", [](const D& d) { return Q(d.Iso.R[kR]); }, InsulationPairIs<7>, kNormalised},
    {"  R L1L3", "Unit_MOhm", [](const D& d) { return Q(d.Iso.R[kR]); }, InsulationPairIs<8>, kNormalised},
    {"  R L2L3", "Unit_MOhm", [](const D& d) { return Q(d.Iso.R[kR]); }, InsulationPairIs<9>, kNormalised},
    {"  R", "Unit_MOhm", [](const D& d) { return Q(d.Iso.R[kR]); }},
    {"  R12", "Unit_MOhm", [](const D& d) { return Q(d.Iso.R[kR12]); }},
    {"  R13", "Unit_MOhm", [](const D& d) { return Q(d.Iso.R[kR13]); }},
    {"  R23", "Unit_MOhm", [](const D& d) { return Q(d.Iso.R[kR23]); }},
    {"  Um", "Unit_V", [](const D& d) { return Q(d.Iso.Um[kRln]); }, NotPvInsulation},
    {"  Um", "Unit_V", [](const D& d) { return Q(d.Iso.Um[kRlpe]); }},
    {"  Um", "Unit_V", [](const D& d) { return Q(d.Iso.Um[kRnpe]); }},
    {"  Um", "Unit_V", [](const D& d) { return Q(d.Iso.Um[kR]); }},
    {"  Um", "Unit_V", [](const D& d) { return Q(d.Iso.Um[kR12]); }},
    {"  Um", "Unit_V", [](const D& d) { return Q(d.Iso.Um[kR13]); }},
    {"  Um", "Unit_V", [](const D& d) { return Q(d.Iso.Um[kR23]); }},
    {"  Uiso", "Unit_V", [](const D& d) { return Q(d.Iso.Uiso); }, NotPvInsulation},
    {"text559",
     "Unit_MOhm",
     [](const D& d) { return Q(d.Iso.Limit); },
     NotPvInsulation,
     kDashLimit,
     OfGroup,
     {},
     Key},
    {"  PI", {}, [](const D& d) { return Q(d.Iso.PI); }},
    {"  DAR", {}, [](const D& d) { return Q(d.Iso.DAR); }},
    {"  R60", {}, [](const D& d) { return Q(d.Iso.R60); }},
};

// The trip times that are not set arrive as placeholders; such a cell stays empty. A trip time the
// instrument sent in seconds is written in the milliseconds its heading names.
constexpr ExportColumn kRcd[] = {
    {"  I", "Unit_mA", [](const D& d) { return Q(d.Rcd.I); }, NoTripCurrentAtPhase},
    {"  I", "Unit_mA", [](const D& d) { return Q(d.Rcd.I); }, TripCurrentAt<0>, 0, OfGroup, "_I L1/PE"},
    {"  I", "Unit_mA", [](const D& d) { return Q(d.Rcd.I); }, TripCurrentAt<1>, 0, OfGroup, "_I L2/PE"},
    {"  I", "Unit_mA", [](const D& d) { return Q(d.Rcd.I); }, TripCurrentAt<2>, 0, OfGroup, "_I L3/PE"},
    {"  Uci", "Unit_V", [](const D& d) { return Q(d.Rcd.Uci); }},
    {"  t", "Unit_ms", [](const D& d) { return Q(d.Rcd.t); }, NoTripTimeAtPhase, kMilliseconds, StartsWith},
    {"  t", "Unit_ms", [](const D& d) { return Q(d.Rcd.t); }, TripTimeAt<0>, kMilliseconds, StartsWith,
     "_t L1/PE"},
    {"  t", "Unit_ms", [](const D& d) { return Q(d.Rcd.t); }, TripTimeAt<1>, kMilliseconds, StartsWith,
     "_t L2/PE"},
    {"  t", "Unit_ms", [](const D& d) { return Q(d.Rcd.t); }, TripTimeAt<2>, kMilliseconds, StartsWith,
     "_t L3/PE"},
    {"  t1", "Unit_ms", [](const D& d) { return Q(d.Rcd.t12_0); }, AutoTestAt<0>, kMilliseconds, StartsWith,
     " L1/PE"},
    {"  t1", "Unit_ms", [](const D& d) { return Q(d.Rcd.t12_0); }, AutoTestAt<1>, kMilliseconds, StartsWith,
     " L2/PE"},
    {"  t1", "Unit_ms", [](const D& d) { return Q(d.Rcd.t12_0); }, AutoTestAt<2>, kMilliseconds, StartsWith,
     " L3/PE"},
    {"  t2", "Unit_ms", [](const D& d) { return Q(d.Rcd.t12_180); }, AutoTestAt<0>, kMilliseconds, StartsWith,
     " L1/PE"},
    {"  t2", "Unit_ms", [](const D& d) { return Q(d.Rcd.t12_180); }, AutoTestAt<1>, kMilliseconds, StartsWith,
     " L2/PE"},
    {"  t2", "Unit_ms", [](const D& d) { return Q(d.Rcd.t12_180); }, AutoTestAt<2>, kMilliseconds, StartsWith,
     " L3/PE"},
    {"  t3", "Unit_ms", [](const D& d) { return Q(d.Rcd.t1_0); }, AutoTestAt<0>, kMilliseconds, StartsWith,
     " L1/PE"},
    {"  t3", "Unit_ms", [](const D& d) { return Q(d.Rcd.t1_0); }, AutoTestAt<1>, kMilliseconds, StartsWith,
     " L2/PE"},
    {"  t3", "Unit_ms", [](const D& d) { return Q(d.Rcd.t1_0); }, AutoTestAt<2>, kMilliseconds, StartsWith,
     " L3/PE"},
    {"  t4", "Unit_ms", [](const D& d) { return Q(d.Rcd.t1_180); }, AutoTestAt<0>, kMilliseconds, StartsWith,
     " L1/PE"},
    {"  t4", "Unit_ms", [](const D& d) { return Q(d.Rcd.t1_180); }, AutoTestAt<1>, kMilliseconds, StartsWith,
     " L2/PE"},
    {"  t4", "Unit_ms", [](const D& d) { return Q(d.Rcd.t1_180); }, AutoTestAt<2>, kMilliseconds, StartsWith,
     " L3/PE"},
    {"  t5", "Unit_ms", [](const D& d) { return Q(d.Rcd.t5_0); }, AutoTestAt<0>, kMilliseconds, StartsWith,
     " L1/PE"},
    {"  t5", "Unit_ms", [](const D& d) { return Q(d.Rcd.t5_0); }, AutoTestAt<1>, kMilliseconds, StartsWith,
     " L2/PE"},
    {"  t5", "Unit_ms", [](const D& d) { return Q(d.Rcd.t5_0); }, AutoTestAt<2>, kMilliseconds, StartsWith,
     " L3/PE"},
    {"  t6", "Unit_ms", [](const D& d) { return Q(d.Rcd.t5_180); }, AutoTestAt<0>, kMilliseconds, StartsWith,
     " L1/PE"},
    {"  t6", "Unit_ms", [](const D& d) { return Q(d.Rcd.t5_180); }, AutoTestAt<1>, kMilliseconds, StartsWith,
     " L2/PE"},
    {"  t6", "Unit_ms", [](const D& d) { return Q(d.Rcd.t5_180); }, AutoTestAt<2>, kMilliseconds, StartsWith,
     " L3/PE"},
    {"  Uc", "Unit_V", [](const D& d) { return Q(d.Rcd.Uc); }, NoContactVoltageAtPhase},
    {"  Uc", "Unit_V", [](const D& d) { return Q(d.Rcd.Uc); }, ContactVoltageAt<0>, 0, OfGroup, "_Uc L1/PE"},
    {"  Uc", "Unit_V", [](const D& d) { return Q(d.Rcd.Uc); }, ContactVoltageAt<1>, 0, OfGroup, "_Uc L2/PE"},
    {"  Uc", "Unit_V", [](const D& d) { return Q(d.Rcd.Uc); }, ContactVoltageAt<2>, 0, OfGroup, "_Uc L3/PE"},
    {"  Uc1", "Unit_V", [](const D& d) { return Q(d.Rcd.Uc1); }},
    {"  Uc2", "Unit_V", [](const D& d) { return Q(d.Rcd.Uc2); }},
    {"  t1", "Unit_ms", [](const D& d) { return Q(d.Rcd.t12_0); }, nullptr, kMilliseconds, StartsWith},
    {"  t2", "Unit_ms", [](const D& d) { return Q(d.Rcd.t12_180); }, nullptr, kMilliseconds, StartsWith},
    {"  t3", "Unit_ms", [](const D& d) { return Q(d.Rcd.t1_0); }, nullptr, kMilliseconds, StartsWith},
    {"  t4", "Unit_ms", [](const D& d) { return Q(d.Rcd.t1_180); }, nullptr, kMilliseconds, StartsWith},
    {"  t5", "Unit_ms", [](const D& d) { return Q(d.Rcd.t5_0); }, nullptr, kMilliseconds, StartsWith},
    {"  t6", "Unit_ms", [](const D& d) { return Q(d.Rcd.t5_180); }, nullptr, kMilliseconds, StartsWith},
    {"  t", "Unit_ms", [](const D& d) { return Q(d.Rcd.t2_0); }, nullptr, kMilliseconds, StartsWith},
    {"  t", "Unit_ms", [](const D& d) { return Q(d.Rcd.t2_180); }, nullptr, kMilliseconds, StartsWith},
    {"  t", "Unit_ms", [](const D& d) { return Q(d.Rcd.tdc_0); }, nullptr, kMilliseconds, StartsWith},
    {"  t", "Unit_ms", [](const D& d) { return Q(d.Rcd.tdc_180); }, nullptr, kMilliseconds, StartsWith},
    {"  Id", "Unit_mA", [](const D& d) { return Q(d.Rcd.Id_0); }},
    {"  Id", "Unit_mA", [](const D& d) { return Q(d.Rcd.Id_180); }},
    {"  Rl", "Unit_Ohm", [](const D& d) { return Q(d.Rcd.Rl); }},
    {"  Rl1", "Unit_Ohm", [](const D& d) { return Q(d.Rcd.Rl1); }},
    {"  Rl2", "Unit_Ohm", [](const D& d) { return Q(d.Rcd.Rl2); }},
    {"  Idn", "Unit_mA", [](const D& d) { return Q(d.Rcd.Idn); }},
    {"Quant_type", {}, [](const D& d) { return Q(d.Rcd.RcdType); }, nullptr, kRcdType, OfGroup, {}, Key},
    {"Quant_mult", {}, [](const D& d) { return Q(d.Rcd.Multiplier); }, nullptr, 0, OfGroup, {}, KeyCut},
    {"  Ulim", "Unit_V", [](const D& d) { return Q(d.Rcd.Ulim); }},
    {"  Rlim", "Unit_Ohm", [](const D& d) { return Q(d.Rcd.Rlim); }},
};

// The loop columns both loop groups list; the per-phase Z columns are each group's own. The prospective
// currents are normalised and the fuse time written in ms only behind an RCD.
constexpr ExportColumn kLoopZ[] = {
    {"  Z", "Unit_Ohm", [](const D& d) { return Q(d.ZLoop.Z); }},
};
constexpr ExportColumn kPlainLoopPhases[] = {
    {" Z", "Unit_Ohm", [](const D& d) { return Q(d.ZLoop.Z); }, LoopPhaseIs<0>, 0, OfGroup, "  L1/PE"},
    {" Z", "Unit_Ohm", [](const D& d) { return Q(d.ZLoop.Z); }, LoopPhaseIs<1>, 0, OfGroup, "  L2/PE"},
    {" Z", "Unit_Ohm", [](const D& d) { return Q(d.ZLoop.Z); }, LoopPhaseIs<2>, 0, OfGroup, "  L3/PE"},
};
// Behind an RCD the loop test measures Z1 and Z2; the phase's Z column takes Z1.
constexpr ExportColumn kRcdLoopPhases[] = {
    {" Z", "Unit_Ohm", [](const D& d) { return Q(d.ZLoop.Z1); }, LoopPhaseIs<0>, 0, OfGroup, "  L1/PE"},
    {" Z", "Unit_Ohm", [](const D& d) { return Q(d.ZLoop.Z1); }, LoopPhaseIs<1>, 0, OfGroup, "  L2/PE"},
    {" Z", "Unit_Ohm", [](const D& d) { return Q(d.ZLoop.Z1); }, LoopPhaseIs<2>, 0, OfGroup, "  L3/PE"},
};
constexpr ExportColumn kLoopRest[] = {
    {"  Isc", "Unit_A", [](const D& d) { return Q(d.ZLoop.Isc); }, nullptr, kNormalisedBehindRcd},
    {"  Z1", "Unit_Ohm", [](const D& d) { return Q(d.ZLoop.Z1); }},
    {"  Isc1", "Unit_A", [](const D& d) { return Q(d.ZLoop.Isc1); }, nullptr, kNormalisedBehindRcd},
    {"  Z", "Unit_Ohm", [](const D& d) { return Q(d.ZLoop.Z2); }},
    {"  Isc2", "Unit_A", [](const D& d) { return Q(d.ZLoop.Isc2); }, nullptr, kNormalisedBehindRcd},
    {"  R", "Unit_Ohm", [](const D& d) { return Q(d.ZLoop.R); }},
    {"  Xl", "Unit_Ohm", [](const D& d) { return Q(d.ZLoop.Xl); }},
    {"text582", {}, [](const D& d) { return Q(d.ZLoop.FuseType); }, nullptr, kFuseType, OfGroup, {}, Key},
    {"text536", "Unit_A", [](const D& d) { return Q(d.ZLoop.FuseCurrent); }, nullptr, 0, OfGroup, {}, Key},
    {"text537",
     "Unit_ms",
     [](const D& d) { return Q(d.ZLoop.FuseTime); },
     nullptr,
     kMillisecondsBehindRcd,
     OfGroup,
     {},
     Key},
    {"text559",
     "Unit_A",
     [](const D& d) { return Q(d.ZLoop.Isc_lim); },
     nullptr,
     kDashLimit | kNormalised,
     OfGroup,
     {},
     Key},
    {"text559",
     "Unit_Ohm",
     [](const D& d) { return Q(d.ZLoop.Z_lim); },
     nullptr,
     kDashLimit,
     OfGroup,
     {},
     Key},
    {"  IscMaxLPE", "Unit_A", [](const D& d) { return Q(d.ZLoop.IscMaxLPE); }},
    {"  IscMinLPE", "Unit_A", [](const D& d) { return Q(d.ZLoop.IscMinLPE); }},
    {"  IscStd", "Unit_A", [](const D& d) { return Q(d.ZLoop.IscStd); }},
    {"  Ub", "Unit_V", [](const D& d) { return Q(d.ZLoop.Ub); }},
};

constexpr ExportColumn kLine[] = {
    {"  Z", "Unit_Ohm", [](const D& d) { return Q(d.ZLine.Z); }, NotLinePair},
    {" Z", "Unit_Ohm", [](const D& d) { return Q(d.ZLine.Z); }, LinePairIs<0>, 0, OfGroup, "  L1/N"},
    {" Z", "Unit_Ohm", [](const D& d) { return Q(d.ZLine.Z); }, LinePairIs<1>, 0, OfGroup, "  L2/N"},
    {" Z", "Unit_Ohm", [](const D& d) { return Q(d.ZLine.Z); }, LinePairIs<2>, 0, OfGroup, "  L3/N"},
    {" Z", "Unit_Ohm", [](const D& d) { return Q(d.ZLine.Z); }, LinePairIs<3>, 0, OfGroup, "  L1/L2"},
    {" Z", "Unit_Ohm", [](const D& d) { return Q(d.ZLine.Z); }, LinePairIs<4>, 0, OfGroup, "  L1/L3"},
    {" Z", "Unit_Ohm", [](const D& d) { return Q(d.ZLine.Z); }, LinePairIs<5>, 0, OfGroup, "  L2/L3"},
    {"  Isc", "Unit_A", [](const D& d) { return Q(d.ZLine.Isc); }},
    {"  R", "Unit_Ohm", [](const D& d) { return Q(d.ZLine.R); }},
    {"  Xl", "Unit_Ohm", [](const D& d) { return Q(d.ZLine.Xl); }},
    {"text582", {}, [](const D& d) { return Q(d.ZLine.FuseType); }, nullptr, kFuseType, StartsWith, {}, Key},
    {"text536", "Unit_A", [](const D& d) { return Q(d.ZLine.FuseCurrent); }, nullptr, 0, StartsWith, {}, Key},
    {"text537",
     "Unit_ms",
     [](const D& d) { return Q(d.ZLine.FuseTime); },
     nullptr,
     kMilliseconds,
     StartsWith,
     {},
     Key},
    {"text559",
     "Unit_A",
     [](const D& d) { return Q(d.ZLine.Isc_lim); },
     NotVoltageDrop,
     kDashLimit | kNormalised,
     OfGroup,
     {},
     Key},
    {"text559",
     "Unit_Ohm",
     [](const D& d) { return Q(d.ZLine.Z_lim); },
     nullptr,
     kDashLimit,
     OfGroup,
     {},
     Key},
    {"  IscMaxLN", "Unit_A", [](const D& d) { return Q(d.ZLine.IscMaxLN); }},
    {"  IscMinLN", "Unit_A", [](const D& d) { return Q(d.ZLine.IscMinLN); }},
    {"  IscMax3ph", "Unit_A", [](const D& d) { return Q(d.ZLine.IscMax3ph); }},
    {"  IscMim3ph", "Unit_A", [](const D& d) { return Q(d.ZLine.IscMin3ph); }},
    {"  IscMax2ph", "Unit_A", [](const D& d) { return Q(d.ZLine.IscMax2ph); }},
    {"  IscMin2ph", "Unit_A", [](const D& d) { return Q(d.ZLine.IscMin2ph); }},
    {"  IscStd", "Unit_A", [](const D& d) { return Q(d.ZLine.IscStd); }},
};

constexpr ExportColumn kVoltageDrop[] = {
    {"  dU_lim [%]", {}, [](const D& d) { return Q(d.ZLine.dU_lim); }},
    {"  dU[%]", {}, [](const D& d) { return Q(d.ZLine.dU); }},
    {"  Z_ref", "Unit_Ohm", [](const D& d) { return Q(d.ZLine.Zref); }, nullptr, 0, StartsWith},
};

// The continuity columns both continuity groups list, in the order the family record declares its
// quantities; R+ and R- belong to the low-ohm group alone.
constexpr ExportColumn kContinuityR[] = {
    {"  R", "Unit_Ohm", [](const D& d) { return Q(d.Cont.R); }},
};
constexpr ExportColumn kLowOhmPolarity[] = {
    {"  Rpl", "Unit_Ohm", [](const D& d) { return Q(d.Cont.RPlus); }},
    {"  Rmi", "Unit_Ohm", [](const D& d) { return Q(d.Cont.RMinus); }},
};
constexpr ExportColumn kContinuityRest[] = {
    {"text559",
     "Unit_Ohm",
     [](const D& d) { return Q(d.Cont.Limit); },
     nullptr,
     kDashLimit,
     OfGroup,
     {},
     Key},
    {"  Rpe", "Unit_Ohm", [](const D& d) { return Q(d.Cont.Rpe); }},
    {"text598", "Unit_Ohm", [](const D& d) { return Q(d.Cont.Text598Value); }, nullptr, 0, OfGroup, {}, Key},
    {"text536", "Unit_A", [](const D& d) { return Q(d.Cont.Fuse_I); }, nullptr, 0, OfGroup, {}, Key},
    {"  Uc", "Unit_V", [](const D& d) { return Q(d.Cont.Uc); }},
    {"  Lim_Re", "Unit_Ohm", [](const D& d) { return Q(d.Cont.Limit559); }},
    {"  Re_DB", "Unit_Ohm", [](const D& d) { return Q(d.Cont.Text596Value); }},
    {"  Rpe_Cal", "Unit_Ohm", [](const D& d) { return Q(d.Cont.RPEcal); }},
    {"  Rpe_Lim", "Unit_Ohm", [](const D& d) { return Q(d.Cont.RPE_lim); }},
};

constexpr ExportColumn kEarth[] = {
    {"  R", "Unit_Ohm", [](const D& d) { return Q(d.Earth.R); }},
    {"  Re", "Unit_Ohm", [](const D& d) { return Q(d.Earth.Re); }},
    {"  Rc", "Unit_kOhm", [](const D& d) { return Q(d.Earth.Rc); }},
    {"  Rp", "Unit_kOhm", [](const D& d) { return Q(d.Earth.Rp); }},
    {"text559",
     "Unit_Ohm",
     [](const D& d) { return Q(d.Earth.Limit); },
     nullptr,
     kDashLimit,
     OfGroup,
     {},
     Key},
    {"  ro", "Unit_Ohm Unit_m", [](const D& d) { return Q(d.Earth.Rho); }},
    {"  Dist", "Unit_m", [](const D& d) { return Q(d.Earth.Distance); }},
};

constexpr ExportColumn kCurrent[] = {
    {"  I", "Unit_mA", [](const D& d) { return Q(d.Current.I); }},
    {"text559",
     "Unit_mA",
     [](const D& d) { return Q(d.Current.Limit); },
     nullptr,
     kDashLimit,
     OfGroup,
     {},
     Key},
    {"  I1", "Unit_A", [](const D& d) { return Q(d.Current.I1); }},
    {"  I2", "Unit_A", [](const D& d) { return Q(d.Current.I2); }},
};

constexpr ExportColumn kIlluminance[] = {
    {"  E", "Unit_lux", [](const D& d) { return Q(d.Sensor.E); }},
    {"text559",
     "Unit_lux",
     [](const D& d) { return Q(d.Sensor.Limit); },
     nullptr,
     kDashLimit,
     OfGroup,
     {},
     Key},
};

constexpr ExportColumn kHighVoltage[] = {
    {"  U", "Unit_V", [](const D& d) { return Q(d.VoltTo.U); }},
    {"  f", "Unit_Hz", [](const D& d) { return Q(d.VoltTo.f); }},
};

constexpr ExportColumn kInsulationTest[] = {
    {"  R", "Unit_Ohm", [](const D& d) { return Q(d.IsoTo.R); }},
    {"  U", "Unit_V", [](const D& d) { return Q(d.IsoTo.U); }},
    {"  I", "Unit_A", [](const D& d) { return Q(d.IsoTo.I); }},
    {"  C [F]", {}, [](const D& d) { return Q(d.IsoTo.C); }},
    {"  Rmax", "Unit_Ohm", [](const D& d) { return Q(d.IsoTo.Rmax); }},
    {"  Rmin", "Unit_Ohm", [](const D& d) { return Q(d.IsoTo.Rmin); }},
    {"  Un", "Unit_V", [](const D& d) { return Q(d.IsoTo.Un); }},
    {"  tm", {}, [](const D& d) { return Q(d.IsoTo.tm); }},
    {"  AVG", {}, [](const D& d) { return Q(d.IsoTo.AVG); }},
    {"  HiLim", "Unit_Ohm", [](const D& d) { return Q(d.IsoTo.Lim); }},
};

constexpr ExportColumn kDiagnosis[] = {
    {"  R", "Unit_Ohm", [](const D& d) { return Q(d.DiagnTo.R); }},
    {"  U", "Unit_V", [](const D& d) { return Q(d.DiagnTo.U); }},
    {"  I", "Unit_A", [](const D& d) { return Q(d.DiagnTo.I); }},
    {"  C [F]", {}, [](const D& d) { return Q(d.DiagnTo.C); }},
    {"  R1", "Unit_Ohm", [](const D& d) { return Q(d.DiagnTo.Rt1); }},
    {"  R2", "Unit_Ohm", [](const D& d) { return Q(d.DiagnTo.Rt2); }},
    {"  R3", "Unit_Ohm", [](const D& d) { return Q(d.DiagnTo.Rt3); }},
    {"  DAR", {}, [](const D& d) { return Q(d.DiagnTo.DAR); }},
    {"  PI", {}, [](const D& d) { return Q(d.DiagnTo.PI); }},
    {"  DD", {}, [](const D& d) { return Q(d.DiagnTo.DD); }},
    {"  Un", "Unit_V", [](const D& d) { return Q(d.DiagnTo.Un); }},
    {"  tm", {}, [](const D& d) { return Q(d.DiagnTo.tm); }},
    {"  t1", "Unit_s", [](const D& d) { return Q(d.DiagnTo.t1); }},
    {"  t2", "Unit_s", [](const D& d) { return Q(d.DiagnTo.t2); }},
    {"  t3", "Unit_s", [](const D& d) { return Q(d.DiagnTo.t3); }},
    {"  AVG", {}, [](const D& d) { return Q(d.DiagnTo.AVG); }},
};

// The step test labels its five step times Um1 to Um5.
constexpr ExportColumn kStepVoltageTest[] = {
    {"  R", "Unit_Ohm", [](const D& d) { return Q(d.StepVTo.R); }},
    {"  U", "Unit_V", [](const D& d) { return Q(d.StepVTo.U); }},
    {"  I", "Unit_A", [](const D& d) { return Q(d.StepVTo.I); }},
    {"  C [F]", {}, [](const D& d) { return Q(d.StepVTo.C); }},
    {"  R1", "Unit_Ohm", [](const D& d) { return Q(d.StepVTo.StepR[0]); }},
    {"  R2", "Unit_Ohm", [](const D& d) { return Q(d.StepVTo.StepR[1]); }},
    {"  R3", "Unit_Ohm", [](const D& d) { return Q(d.StepVTo.StepR[2]); }},
    {"  R4", "Unit_Ohm", [](const D& d) { return Q(d.StepVTo.StepR[3]); }},
    {"  R5", "Unit_Ohm", [](const D& d) { return Q(d.StepVTo.StepR[4]); }},
    {"  U1", "Unit_V", [](const D& d) { return Q(d.StepVTo.StepU[0]); }},
    {"  U2", "Unit_V", [](const D& d) { return Q(d.StepVTo.StepU[1]); }},
    {"  U3", "Unit_V", [](const D& d) { return Q(d.StepVTo.StepU[2]); }},
    {"  U4", "Unit_V", [](const D& d) { return Q(d.StepVTo.StepU[3]); }},
    {"  U5", "Unit_V", [](const D& d) { return Q(d.StepVTo.StepU[4]); }},
    {"  U", "Unit_V", [](const D& d) { return Q(d.StepVTo.Un); }},
    {"  tm", {}, [](const D& d) { return Q(d.StepVTo.tm); }},
    {"  Um1", "Unit_V", [](const D& d) { return Q(d.StepVTo.StepTime[0]); }},
    {"  Um2", "Unit_V", [](const D& d) { return Q(d.StepVTo.StepTime[1]); }},
    {"  Um3", "Unit_V", [](const D& d) { return Q(d.StepVTo.StepTime[2]); }},
    {"  Um4", "Unit_V", [](const D& d) { return Q(d.StepVTo.StepTime[3]); }},
    {"  Um5", "Unit_V", [](const D& d) { return Q(d.StepVTo.StepTime[4]); }},
    {"  AVG", {}, [](const D& d) { return Q(d.StepVTo.AVG); }},
};

constexpr ExportColumn kWithstand[] = {
    {"  U", "Unit_V", [](const D& d) { return Q(d.WithstTo.U); }},
    {"  I", "Unit_A", [](const D& d) { return Q(d.WithstTo.I); }},
    {"  Un_start", "Unit_V", [](const D& d) { return Q(d.WithstTo.Ustart); }},
    {"  Un_stop", "Unit_V", [](const D& d) { return Q(d.WithstTo.Uend); }},
    {"  Itrigg", "Unit_A", [](const D& d) { return Q(d.WithstTo.Itrigg); }},
    {"  Tstep/Tramp", {}, [](const D& d) { return Q(d.WithstTo.Tramp); }},
    {"  Tend", {}, [](const D& d) { return Q(d.WithstTo.Tend); }},
    {"  tm", {}, [](const D& d) { return Q(d.WithstTo.tm); }},
    {"  Tstart", {}, [](const D& d) { return Q(d.WithstTo.Tstart); }},
};

constexpr ExportColumn kTouchVoltage[] = {
    {"  U", "Unit_V", [](const D& d) { return Q(d.ContVolt.U); }},
    {"  Um", "Unit_V", [](const D& d) { return Q(d.ContVolt.Um); }},
    {"  Iset", "Unit_A", [](const D& d) { return Q(d.ContVolt.Iset); }},
    {"  Igen", "Unit_A", [](const D& d) { return Q(d.ContVolt.Igen); }},
    {"  Iflt", "Unit_A", [](const D& d) { return Q(d.ContVolt.Iflt); }},
    {"  Rinp", "Unit_Ohm", [](const D& d) { return Q(d.ContVolt.Rinp); }},
    {"  Ulim", "Unit_V", [](const D& d) { return Q(d.ContVolt.Ulim); }},
};

constexpr ExportColumn kStepVoltage[] = {
    {"  U", "Unit_V", [](const D& d) { return Q(d.StepVolt.U); }},
    {"  Um", "Unit_V", [](const D& d) { return Q(d.StepVolt.Um); }},
    {"  Iset", "Unit_A", [](const D& d) { return Q(d.StepVolt.Iset); }},
    {"  Igen", "Unit_A", [](const D& d) { return Q(d.StepVolt.Igen); }},
    {"  Iflt", "Unit_A", [](const D& d) { return Q(d.StepVolt.Iflt); }},
    {"  Rinp", "Unit_Ohm", [](const D& d) { return Q(d.StepVolt.Rinp); }},
    {"  Ulim", "Unit_V", [](const D& d) { return Q(d.StepVolt.Ulim); }},
};

constexpr ExportColumn kResistance[] = {
    {"  Rx", "Unit_Ohm", [](const D& d) { return Q(d.ResMicro.Rx); }, nullptr, kNormalised},
    {"  R+", "Unit_Ohm", [](const D& d) { return Q(d.ResMicro.RPlus); }, nullptr, kNormalised},
    {"  R-", "Unit_Ohm", [](const D& d) { return Q(d.ResMicro.RMinus); }, nullptr, kNormalised},
    {"  Ux", "Unit_V", [](const D& d) { return Q(d.ResMicro.Ux); }, nullptr, 0, Equals},
    {"  Ix", "Unit_A", [](const D& d) { return Q(d.ResMicro.Ix); }, nullptr, kNormalised},
    {"Range_15",
     "Unit_Ohm",
     [](const D& d) { return Q(d.ResMicro.Range); },
     nullptr,
     0,
     Equals,
     {},
     KeyTight},
    {"text560",
     "Unit_A",
     [](const D& d) { return Q(d.ResMicro.Limit); },
     nullptr,
     kNormalised,
     Equals,
     {},
     KeyTight},
    {"Duration_15",
     "Unit_s",
     [](const D& d) { return Q(d.ResMicro.Duration); },
     nullptr,
     0,
     Equals,
     {},
     KeyTight},
    {"  Amb [°C]", {}, [](const D& d) { return Q(d.ResMicro.Amb); }, nullptr, 0, Equals},
    {"  Ref [°C]", {}, [](const D& d) { return Q(d.ResMicro.Ref); }, nullptr, 0, Equals},
};

constexpr ExportColumn kMicroVoltage[] = {
    {"  U", "Unit_V", [](const D& d) { return Q(d.VoltMicro.U); }, nullptr, 0, Equals},
    {"  f", "Unit_Hz", [](const D& d) { return Q(d.VoltMicro.f); }},
};

// The power analyser's columns L1 and L2 (two-phase form), then L12, L23 and L31 (three-phase form); the
// three currents are the analyser's first three.
constexpr ExportColumn kPowerAnalysis[] = {
    {"  U1", "Unit_V", [](const D& d) { return Q(d.UIf.U[0]); }},
    {"  U2", "Unit_V", [](const D& d) { return Q(d.UIf.U[1]); }},
    {"  U12", "Unit_V", [](const D& d) { return Q(d.UIf.U[2]); }},
    {"  U23", "Unit_V", [](const D& d) { return Q(d.UIf.U[3]); }},
    {"  U31", "Unit_V", [](const D& d) { return Q(d.UIf.U[4]); }},
    {"  I1", "Unit_A", [](const D& d) { return Q(d.UIf.I[0]); }, nullptr, kNormalised},
    {"  I2", "Unit_A", [](const D& d) { return Q(d.UIf.I[1]); }, nullptr, kNormalised},
    {"  I3", "Unit_A", [](const D& d) { return Q(d.UIf.I[2]); }, nullptr, kNormalised},
    {"  fiU1 [°]", {}, [](const D& d) { return Q(d.UIf.PhiU[0]); }},
    {"  fiU2 [°]", {}, [](const D& d) { return Q(d.UIf.PhiU[1]); }},
    {"  fiU12 [°]", {}, [](const D& d) { return Q(d.UIf.PhiU[2]); }},
    {"  fiU23 [°]", {}, [](const D& d) { return Q(d.UIf.PhiU[3]); }},
    {"  fiU31 [°]", {}, [](const D& d) { return Q(d.UIf.PhiU[4]); }},
    {"  fiI1 [°]", {}, [](const D& d) { return Q(d.UIf.PhiI[0]); }},
    {"  fiI2 [°]", {}, [](const D& d) { return Q(d.UIf.PhiI[1]); }},
    {"  fiI3 [°]", {}, [](const D& d) { return Q(d.UIf.PhiI[2]); }},
    {"  fiUI1 [°]", {}, [](const D& d) { return Q(d.UIf.PhiUI[0]); }},
    {"  fiUI2 [°]", {}, [](const D& d) { return Q(d.UIf.PhiUI[1]); }},
    {"  fiI12 [°]", {}, [](const D& d) { return Q(d.UIf.PhiII); }},
    {"  f", "Unit_Hz", [](const D& d) { return Q(d.UIf.f); }},
    {"  P1", "Unit_kW", [](const D& d) { return Q(d.UIf.Phases[0].P); }, nullptr, kNormalised},
    {"  Q1", "Unit_kVAR", [](const D& d) { return Q(d.UIf.Phases[0].Q); }, nullptr, kNormalised},
    {"  S1", "Unit_VA", [](const D& d) { return Q(d.UIf.Phases[0].S); }, nullptr, kNormalised},
    {"  PF1", {}, [](const D& d) { return Q(d.UIf.Phases[0].PF); }},
    {"  cosfi1", {}, [](const D& d) { return Q(d.UIf.Phases[0].DPF); }},
    {"  P2", "Unit_kW", [](const D& d) { return Q(d.UIf.Phases[1].P); }, nullptr, kNormalised},
    {"  Q2", "Unit_kVAR", [](const D& d) { return Q(d.UIf.Phases[1].Q); }, nullptr, kNormalised},
    {"  S2", "Unit_VA", [](const D& d) { return Q(d.UIf.Phases[1].S); }, nullptr, kNormalised},
    {"  PF2", {}, [](const D& d) { return Q(d.UIf.Phases[1].PF); }},
    {"  cosfi2", {}, [](const D& d) { return Q(d.UIf.Phases[1].DPF); }},
    {"  Ptot", "Unit_kW", [](const D& d) { return Q(d.UIf.TotalP); }, nullptr, kNormalised},
    {"  Qtot", "Unit_kVAR", [](const D& d) { return Q(d.UIf.TotalQ); }, nullptr, kNormalised},
    {"  Stot", "Unit_VA", [](const D& d) { return Q(d.UIf.TotalS); }, nullptr, kNormalised},
    {"  PFtot", {}, [](const D& d) { return Q(d.UIf.TotalPF); }},
    {"  thdU1", "Unit_%", [](const D& d) { return Q(d.UIf.VoltageDistortionPercent[0]); }},
    {"  thdU1", "Unit_V", [](const D& d) { return Q(d.UIf.VoltageDistortionVolt[0]); }},
    {"  thdI1", "Unit_%", [](const D& d) { return Q(d.UIf.CurrentDistortionPercent[0]); }, nullptr,
     kNormalised},
    {"  thdI1", "Unit_A", [](const D& d) { return Q(d.UIf.CurrentDistortionAmpere[0]); }, nullptr,
     kNormalised},
    {"  thdU2", "Unit_%", [](const D& d) { return Q(d.UIf.VoltageDistortionPercent[1]); }},
    {"  thdU2", "Unit_V", [](const D& d) { return Q(d.UIf.VoltageDistortionVolt[1]); }},
    {"  thdI2", "Unit_%", [](const D& d) { return Q(d.UIf.CurrentDistortionPercent[1]); }, nullptr,
     kNormalised},
    {"  thdI2", "Unit_A", [](const D& d) { return Q(d.UIf.CurrentDistortionAmpere[1]); }, nullptr,
     kNormalised},
    {"  thdI3", "Unit_%", [](const D& d) { return Q(d.UIf.CurrentDistortionPercent[2]); }, nullptr,
     kNormalised},
    {"  thdI3", "Unit_A", [](const D& d) { return Q(d.UIf.CurrentDistortionAmpere[2]); }, nullptr,
     kNormalised},
    {"  thdU12", "Unit_%", [](const D& d) { return Q(d.UIf.VoltageDistortionPercent[2]); }},
    {"  thdU12", "Unit_V", [](const D& d) { return Q(d.UIf.VoltageDistortionVolt[2]); }},
    {"  thdU23", "Unit_%", [](const D& d) { return Q(d.UIf.VoltageDistortionPercent[3]); }},
    {"  thdU23", "Unit_V", [](const D& d) { return Q(d.UIf.VoltageDistortionVolt[3]); }},
    {"  thdU31", "Unit_%", [](const D& d) { return Q(d.UIf.VoltageDistortionPercent[4]); }},
    {"  thdU31", "Unit_V", [](const D& d) { return Q(d.UIf.VoltageDistortionVolt[4]); }},
};

constexpr ExportColumn kPower[] = {
    {"  P", "Unit_W", [](const D& d) { return Q(d.Power.P); }, IsPower},
    {"  S", "Unit_VA", [](const D& d) { return Q(d.Power.S); }},
    {"  Q", "Unit_Var", [](const D& d) { return Q(d.Power.Q); }},
    {"  PF", {}, [](const D& d) { return Q(d.Power.PF); }},
    {"  THD_U", "Unit_%", [](const D& d) { return Q(d.Power.THD_U); }, IsPower, kCutLast},
    {"  THD_I", "Unit_A", [](const D& d) { return Q(d.Power.THD_I); }, IsPower},
};

constexpr ExportColumn kEnergy[] = {
    {"  E+", "Unit_Wh", [](const D& d) { return Q(d.Power.EPlus); }},
    {"  E-", "Unit_Wh", [](const D& d) { return Q(d.Power.EMinus); }},
    {"  P", "Unit_W", [](const D& d) { return Q(d.Power.P); }, IsEnergy},
    {"  Time", {}, [](const D& d) { return Q(d.Power.Time); }},
};

constexpr ExportColumn kHarmonics[] = {
    {"  THD_U", "Unit_%", [](const D& d) { return Q(d.Power.THD_U); }, IsHarmonics, kCutLast},
    {"  THD_I", "Unit_A", [](const D& d) { return Q(d.Power.THD_I); }, IsHarmonics},
    {"  Uh", "Unit_V", nullptr, nullptr, 0, Equals, {}, Label, VoltageHarmonics},
    {"  Ih", "Unit_A", nullptr, nullptr, 0, Equals, {}, Label, CurrentHarmonics},
};

constexpr ExportColumn kWave[] = {
    {"  Uef", "Unit_V", [](const D& d) { return Q(d.Power.Uef); }},
    {"  Ief", "Unit_A", [](const D& d) { return Q(d.Power.Ief); }},
    {"  (U1 ... Un)", "Unit_V", nullptr, nullptr, 0, Equals, {}, Label, VoltageWave},
    {"  (I1 ... In)", "Unit_A", nullptr, nullptr, 0, Equals, {}, Label, CurrentWave},
};

constexpr ExportColumn kPanel[] = {
    {"  Ustc", "Unit_V", [](const D& d) { return Q(d.Solar.Stc.U); }},
    {"  Istc", "Unit_A", [](const D& d) { return Q(d.Solar.Stc.I); }},
    {"  Pstc", "Unit_W", [](const D& d) { return Q(d.Solar.Stc.P); }, nullptr, kNormalised},
    {"  Umeas", "Unit_V", [](const D& d) { return Q(d.Solar.Measured.U); }},
    {"  Imeas", "Unit_A", [](const D& d) { return Q(d.Solar.Measured.I); }},
    {"  Pmeas", "Unit_W", [](const D& d) { return Q(d.Solar.Measured.P); }, nullptr, kNormalised},
    {"  Pstc_max", "Unit_W", [](const D& d) { return Q(d.Solar.PmStc); }, nullptr, kNormalised},
    {"  Pstc_efi [%]", {}, [](const D& d) { return Q(d.Solar.EtaStc); }, nullptr, kCutLast},
    {"  P_theo", "Unit_W", [](const D& d) { return Q(d.Solar.PtMeasured); }, nullptr, kNormalised},
    {"  P_efi [%]", {}, [](const D& d) { return Q(d.Solar.EtaMeasured); }, nullptr, kCutLast},
};

constexpr ExportColumn kOpenCircuit[] = {
    {"  Uoc_stc", "Unit_V", [](const D& d) { return Q(d.Solar.Stc.Uoc); }, IsOpenCircuit},
    {"  Isc_stc", "Unit_A", [](const D& d) { return Q(d.Solar.Stc.Isc); }, IsOpenCircuit},
    {"  Uoc_meas", "Unit_V", [](const D& d) { return Q(d.Solar.Measured.Uoc); }, IsOpenCircuit},
    {"  Isc_meas", "Unit_A", [](const D& d) { return Q(d.Solar.Measured.Isc); }, IsOpenCircuit},
};

constexpr ExportColumn kCurve[] = {
    {"  Uoc_stc", "Unit_V", [](const D& d) { return Q(d.Solar.Stc.Uoc); }, IsCurve},
    {"  Isc_stc", "Unit_A", [](const D& d) { return Q(d.Solar.Stc.Isc); }, IsCurve},
    {"  Uoc_meas", "Unit_V", [](const D& d) { return Q(d.Solar.Measured.Uoc); }, IsCurve},
    {"  Isc_meas", "Unit_A", [](const D& d) { return Q(d.Solar.Measured.Isc); }, IsCurve},
    {"  Umpp_stc", "Unit_V", [](const D& d) { return Q(d.Solar.Stc.Umpp); }},
    {"  Impp_stc", "Unit_A", [](const D& d) { return Q(d.Solar.Stc.Impp); }},
    {"  Pmpp_stc", "Unit_W", [](const D& d) { return Q(d.Solar.Stc.Pmpp); }, nullptr, kNormalised},
    {"  Umpp_meas", "Unit_V", [](const D& d) { return Q(d.Solar.Measured.Umpp); }},
    {"  Impp_meas", "Unit_A", [](const D& d) { return Q(d.Solar.Measured.Impp); }},
    {"  Pmpp_meas", "Unit_W", [](const D& d) { return Q(d.Solar.Measured.Pmpp); }, nullptr, kNormalised},
    {"  Graph U", "Unit_V", nullptr, HasCompleteCurve, 0, Equals, {}, Label, CurveUMeasured},
    {"  Graph I", "Unit_A", nullptr, HasCompleteCurve, 0, Equals, {}, Label, CurveIMeasured},
    {"  Graph P", "Unit_W", nullptr, HasCompleteCurve, 0, Equals, {}, Label, CurvePMeasured},
    {"  Graph Ustc", "Unit_V", nullptr, HasCompleteCurve, 0, Equals, {}, Label, CurveUStc},
    {"  Graph Istc", "Unit_A", nullptr, HasCompleteCurve, 0, Equals, {}, Label, CurveIStc},
    {"  Graph Pstc", "Unit_W", nullptr, HasCompleteCurve, 0, Equals, {}, Label, CurvePStc},
};

constexpr ExportColumn kInverter[] = {
    {"  Udc", "Unit_V", [](const D& d) { return Q(d.Solar.InverterUdc); }},
    {"  Uac", "Unit_V", [](const D& d) { return Q(d.Solar.InverterUac); }},
    {"  Idc", "Unit_A", [](const D& d) { return Q(d.Solar.InverterIdc); }},
    {"  Iac", "Unit_A", [](const D& d) { return Q(d.Solar.InverterIac); }},
    {"  Pdc", "Unit_W", [](const D& d) { return Q(d.Solar.InverterPdc); }, nullptr, kNormalised},
    {"  Pac", "Unit_W", [](const D& d) { return Q(d.Solar.InverterPac); }, nullptr, kNormalised},
    {"  Inv_efi [%]", {}, [](const D& d) { return Q(d.Solar.InverterEta); }, nullptr, kCutLast},
};

// The environment's temperature, ambient or of the cell as the record says, heads the Tcell column.
constexpr ExportColumn kEnvironment[] = {
    {"  Irr [W/m2]", {}, [](const D& d) { return Q(d.Solar.Irr); }, nullptr, kNormalised},
    {"  Tcell [°C]", {}, [](const D& d) { return Q(d.Solar.T); }},
};

constexpr ExportColumn kModule[] = {
    {"  Name", {}, [](const D& d) { return Q(d.Solar.ModuleName); }},
    {"  Pmax", "Unit_W", [](const D& d) { return Q(d.Solar.Pmax); }, nullptr, kNormalised},
    {"  Umpp", "Unit_V", [](const D& d) { return Q(d.Solar.ModuleUmpp); }},
    {"  Impp", "Unit_A", [](const D& d) { return Q(d.Solar.ModuleImpp); }},
    {"  Uoc", "Unit_V", [](const D& d) { return Q(d.Solar.ModuleUoc); }},
    {"  Isc", "Unit_A", [](const D& d) { return Q(d.Solar.ModuleIsc); }},
    {"  NOCT [°C]", {}, [](const D& d) { return Q(d.Solar.NOCT); }},
    {"  alfa [mA/°C]", {}, [](const D& d) { return Q(d.Solar.Alfa); }},
    {"  beta [V/°C]", {}, [](const D& d) { return Q(d.Solar.Beta); }},
    {"  gama [%/°C]", {}, [](const D& d) { return Q(d.Solar.Gamma); }},
    {"  Rs", "Unit_Ohm", [](const D& d) { return Q(d.Solar.Rs); }},
};

constexpr ExportColumn kModuleArray[] = {
    {"Mod.Ser.", {}, [](const D& d) { return Q(d.Solar.ModulesInSeries); }},
    {"Mod.Par.", {}, [](const D& d) { return Q(d.Solar.ModulesInParallel); }},
};

using Parts = std::array<std::span<const ExportColumn>, 3>;

// The family record `Member` of the decoded values.
template <auto Member>
const FamilySettings& Of(const TResultsData& data) {
    return data.*Member;
}
constexpr NotSetTest kContains = NotSetTest::Contains;
constexpr NotSetTest kStartsWith = NotSetTest::StartsWith;

const ExportGroup kGroups[] = {
    {"Funct_VOLT", {}, Of<&D::Volt>, Parts{kVoltage}},
    {"Funct_ISO_PV", {}, Of<&D::Iso>, Parts{kPvInsulation}},
    {"Funct_ISO_MNS", {}, Of<&D::Iso>, Parts{kRocMinusColumns}},
    {"Funct_ISO_PLS", {}, Of<&D::Iso>, Parts{kRocPlusColumns}},
    {"Funct_R-ISO", {}, Of<&D::Iso>, Parts{kInsulation}},
    {"labRCD_15", {}, Of<&D::Rcd>, Parts{kRcd}},
    {"Funct_Z-LOOP", {}, Of<&D::ZLoop>, Parts{kLoopZ, kPlainLoopPhases, kLoopRest}, IsPlainLoop},
    {"Funct_ZsRCD", {}, Of<&D::ZLoop>, Parts{kLoopZ, kRcdLoopPhases, kLoopRest}, IsLoopBehindRcd},
    {"Funct_Z-LINE", {}, Of<&D::ZLine>, Parts{kLine}},
    {{}, "dU", Of<&D::ZLine>, Parts{kVoltageDrop}},
    {"Funct_R-LowOhm", {}, Of<&D::Cont>, Parts{kContinuityR, kLowOhmPolarity, kContinuityRest}, IsLowOhm},
    {"Funct_CONT", {}, Of<&D::Cont>, Parts{kContinuityR, {}, kContinuityRest}, IsContinuity},
    {"Funct_EARTH", {}, Of<&D::Earth>, Parts{kEarth}},
    {"Funct_CURRENT", {}, Of<&D::Current>, Parts{kCurrent}},
    {"Funct_ILLUM", {}, Of<&D::Sensor>, Parts{kIlluminance}},
    {"Funct_VOLTAGE", {}, Of<&D::VoltTo>, Parts{kHighVoltage}, nullptr, kContains},
    {"Funct_INSUL-RES", {}, Of<&D::IsoTo>, Parts{kInsulationTest}, nullptr, kContains},
    {"Funct_DIAGN-TEST", {}, Of<&D::DiagnTo>, Parts{kDiagnosis}, nullptr, kContains},
    {"Funct_STEP-VOLT", {}, Of<&D::StepVTo>, Parts{kStepVoltageTest}, nullptr, kContains},
    {"Funct_WITH-VOLT", {}, Of<&D::WithstTo>, Parts{kWithstand}, nullptr, kContains},
    {"Funct_CONTVOLT", {}, Of<&D::ContVolt>, Parts{kTouchVoltage}},
    {"Funct_STEPVOLT", {}, Of<&D::StepVolt>, Parts{kStepVoltage}},
    {"Funct_RESIST", {}, Of<&D::ResMicro>, Parts{kResistance}, nullptr, kStartsWith},
    {"Funct_VOLT", {}, Of<&D::VoltMicro>, Parts{kMicroVoltage}, nullptr, kStartsWith},
    {"Funct_UIf", {}, Of<&D::UIf>, Parts{kPowerAnalysis}, nullptr, kStartsWith},
    {"Funct_POWER", {}, Of<&D::Power>, Parts{kPower}, nullptr, kStartsWith},
    {"Funct_ENERGY", {}, Of<&D::Power>, Parts{kEnergy}, nullptr, kStartsWith},
    {"Funct_HARMONICS", {}, Of<&D::Power>, Parts{kHarmonics}, nullptr, kStartsWith},
    {"Funct_SCOPE", {}, Of<&D::Power>, Parts{kWave}, nullptr, kStartsWith},
    {"Funct_PANEL", {}, Of<&D::Solar>, Parts{kPanel}, nullptr, kStartsWith},
    {"Funct_UoIsc", {}, Of<&D::Solar>, Parts{kOpenCircuit}, nullptr, kStartsWith},
    {"Funct_UI", {}, Of<&D::Solar>, Parts{kCurve}, nullptr, kStartsWith},
    {"Funct_INVERT", {}, Of<&D::Solar>, Parts{kInverter}, nullptr, kStartsWith},
    {"Funct_ENV", {}, Of<&D::Solar>, Parts{kEnvironment}, nullptr, kStartsWith},
    {{}, "Module", Of<&D::Solar>, Parts{kModule}, nullptr, kStartsWith},
    {{}, {}, Of<&D::Solar>, Parts{kModuleArray}, nullptr, kStartsWith},
};

}  // namespace

std::span<const ExportGroup> ExportGroups() {
    return kGroups;
}

}  // namespace veltro
