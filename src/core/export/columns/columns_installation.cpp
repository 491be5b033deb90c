// The export columns of the installation testers: voltage, insulation, RCD, loop and line impedance,
// voltage drop, continuity, earth, current and illuminance.
#include "core/export/columns/column_groups.h"

namespace veltro {
namespace {

using D = TResultsData;
using R = ExportRecord;
using enum ColumnNotSet;
using enum HeadingForm;
using namespace cell;

// ---- Record conditions of single columns.

bool NotPvInsulation(const R& r) {
    // Complement of IsPvInsulation. In kInsulation it gates the Rln, Um of Rln, Uiso and limit
    // columns, so a record that fills the same four quantities in the PV insulation columns leaves
    // these cells empty. The Rlpe, Rnpe and per-pair columns have no gate and are offered either
    // way.
    return !IsPvInsulation(r);
}
// Compares InsulationPair(r) with a compile-time index. kInsulation instantiates it for 0 to 9,
// one per conductor-pair column from "R L1N" to "R L2L3". Every one of those columns reads the
// same Iso.R[kR] slot, so the pair index alone decides which column the value lands in. For
// example, pair 4 fills only "R L2PE". A record whose pair is outside 0 to 9 fills none of them.
template <int Pair>
bool InsulationPairIs(const R& r) {
    return InsulationPair(r) == Pair;
}

bool NoTripCurrentAtPhase(const R& r) {
    return TripCurrentPhase(r) < 0 && AutoTestPhase(r) < 0;
}
// Same rule as NoTripCurrentAtPhase for the unsuffixed "t" column. A record with only an auto-test
// phase set leaves both the plain t column and the per-phase t columns empty, and its times go to
// the t1 to t6 columns chosen by AutoTestAt.
bool NoTripTimeAtPhase(const R& r) {
    return TripTimePhase(r) < 0 && AutoTestPhase(r) < 0;
}
// Exact complement of the ContactVoltageAt family: as soon as either phase is non-negative, the
// value leaves the plain "Uc" column for a phase column. For example, contact phase -1 with
// auto-test phase 2 makes this false and ContactVoltageAt<2> true.
bool NoContactVoltageAtPhase(const R& r) {
    return ContactVoltagePhase(r) < 0 && AutoTestPhase(r) < 0;
}
// Checks only the trip-current phase. Phase 0, 1 or 2 sends Rcd.I to the column suffixed "_I
// L1/PE", "_I L2/PE" or "_I L3/PE".
template <int Phase>
bool TripCurrentAt(const R& r) {
    return TripCurrentPhase(r) == Phase;
}
// Checks only the trip-time phase, choosing among the three suffixed "t" columns of kRcd; the
// auto-test phase plays no part here.
template <int Phase>
bool TripTimeAt(const R& r) {
    return TripTimePhase(r) == Phase;
}
// Chooses which phase's block of t1 to t6 columns receives the six auto-test times. The unsuffixed
// t1 to t6 columns have no condition, so they are offered for every RCD record alongside the
// matching phase block.
template <int Phase>
bool AutoTestAt(const R& r) {
    return AutoTestPhase(r) == Phase;
}
// Accepts a match on either the contact-voltage phase or the auto-test phase. When both are set to
// different phases the value lands in two columns. For example, contact phase 0 with auto-test
// phase 2 fills both "_Uc L1/PE" and "_Uc L3/PE".
template <int Phase>
bool ContactVoltageAt(const R& r) {
    return ContactVoltagePhase(r) == Phase || AutoTestPhase(r) == Phase;
}

// Shared by both loop groups' phase arrays. Phase 0, 1 or 2 puts the Z value under the " Z"
// heading suffixed "  L1/PE", "  L2/PE" or "  L3/PE"; any other value fills none of them.
template <int Phase>
bool LoopPhaseIs(const R& r) {
    return LoopPhase(r) == Phase;
}

// A negative line pair sends ZLine.Z to the unsuffixed "  Z" column; any non-negative pair keeps
// that cell empty.
bool NotLinePair(const R& r) {
    return LinePair(r) < 0;
}
// Pairs 0 to 5 map to the suffixes L1/N, L2/N, L3/N, L1/L2, L1/L3 and L2/L3, in that order. A pair
// of 6 or more is non-negative, so it fills neither these columns nor the unsuffixed one.
template <int Pair>
bool LinePairIs(const R& r) {
    return LinePair(r) == Pair;
}
// Used only on the line group's Isc limit. For a voltage-drop record that cell stays empty while
// the Z limit beside it, which has no condition, can still be filled.
bool NotVoltageDrop(const R& r) {
    return !IsVoltageDrop(r);
}

// No column has a condition, so every column is offered for every voltage record. The "U1pe" and
// "U2pe" headings take the Volt.U31 and Volt.U32 fields.
constexpr ExportColumn kVoltage[] = {
    {"  Uln", "Unit_V", [](const D& d) { return Q(d.Volt.Uln); }},
    {"  Ulpe", "Unit_V", [](const D& d) { return Q(d.Volt.Ulpe); }},
    {"  Unpe", "Unit_V", [](const D& d) { return Q(d.Volt.Unpe); }},
    {"  U21", "Unit_V", [](const D& d) { return Q(d.Volt.U21); }},
    {"  U1pe", "Unit_V", [](const D& d) { return Q(d.Volt.U31); }},
    {"  U2pe", "Unit_V", [](const D& d) { return Q(d.Volt.U32); }},
    {"  f", "Unit_Hz", [](const D& d) { return Q(d.Volt.f); }},
};

// Every column is gated by IsPvInsulation. R and Um read the kR slot, the same slot that
// kInsulation's per-pair columns read. The limit column passes 0 as its not-set flags, where
// kInsulation's limit uses kDashLimit.
constexpr ExportColumn kPvInsulation[] = {
    {"  R", "Unit_MOhm", [](const D& d) { return Q(d.Iso.R[kR]); }, IsPvInsulation},
    {"  Um", "Unit_V", [](const D& d) { return Q(d.Iso.Um[kR]); }, IsPvInsulation},
    {"  Uiso", "Unit_V", [](const D& d) { return Q(d.Iso.Uiso); }, IsPvInsulation},
    {"text559", "Unit_MOhm", [](const D& d) { return Q(d.Iso.Limit); }, IsPvInsulation, 0, OfGroup, {}, Key},
};

// Has the same four-column layout as kPvInsulation, but reads the kRocMinus slot and is gated by
// IsRocMinus. Uiso and the limit are the shared Iso fields rather than per-slot values.
constexpr ExportColumn kRocMinusColumns[] = {
    {"  Roc-", "Unit_MOhm", [](const D& d) { return Q(d.Iso.R[kRocMinus]); }, IsRocMinus},
    {"  UmRoc", "Unit_V", [](const D& d) { return Q(d.Iso.Um[kRocMinus]); }, IsRocMinus},
    {"  Uiso", "Unit_V", [](const D& d) { return Q(d.Iso.Uiso); }, IsRocMinus},
    {"text559", "Unit_MOhm", [](const D& d) { return Q(d.Iso.Limit); }, IsRocMinus, 0, OfGroup, {}, Key},
};

// Holds two four-column blocks in one group. The first reads the kRocPlus slot under IsRocPlus,
// the second reads the kRoc slot under IsRoc. As a result "UmRoc", "Uiso" and "text559" each
// appear twice, and which copy fills depends on which predicate the record meets.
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
// The heading " Z" has one leading space and gets its phase from the suffix, which sets it apart
// from kLoopZ's "  Z". These columns read ZLoop.Z, while the RCD variant below reads Z1. The group
// places this array between kLoopZ and kLoopRest.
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
// No column has a condition, and both loop groups list this array. Its "  Z" entry reads ZLoop.Z2,
// so each loop group shows "  Z" twice: first with Z from kLoopZ and here with Z2. The two
// "text559" limits differ only by unit (A for Isc_lim, Ohm for Z_lim), and only the current limit
// also carries kNormalised.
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

// Unlike the loop columns, the fuse-type, fuse-current and fuse-time columns use the StartsWith
// heading form, and the fuse time carries plain kMilliseconds instead of the behind-RCD flag. Both
// limits keep the OfGroup form and kDashLimit, told apart by their A and Ohm units.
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

// Reads the same ZLine sub-struct as the line group, but under its own group with only the second
// heading "dU". The percent columns carry their unit inside the heading and pass no unit key.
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
// Listed only by the low-ohm group. The plain continuity group passes {} in this position, so both
// groups keep kContinuityR first and kContinuityRest last.
constexpr ExportColumn kLowOhmPolarity[] = {
    {"  Rpl", "Unit_Ohm", [](const D& d) { return Q(d.Cont.RPlus); }},
    {"  Rmi", "Unit_Ohm", [](const D& d) { return Q(d.Cont.RMinus); }},
};
// The limit column reads Cont.Limit with kDashLimit, while "Lim_Re" reads the separate
// Cont.Limit559 field with no flags. The "text598" and "text536" columns are keyed with the
// OfGroup heading form.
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

// R and Re are in Ohm while Rc and Rp are in kOhm. The "ro" column's unit string joins two unit
// keys with a space.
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

// Has one measured column plus a keyed limit in the same unit, with kDashLimit as the other limit
// columns use.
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

// Each entry gives the group's heading or alternate heading, the TResultsData member its columns
// read, its column arrays in order, and an optional record predicate. The four insulation groups
// all read D::Iso and are separated only by their columns' own predicates. The loop pair and the
// continuity pair share arrays and a sub-struct, and are split by group predicates: IsPlainLoop
// and IsLoopBehindRcd, IsLowOhm and IsContinuity.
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
};

}  // namespace

// Returns a view of the static kGroups array, so the span stays valid for the whole run of the
// program.
std::span<const ExportGroup> InstallationGroups() {
    return kGroups;
}

}  // namespace veltro
