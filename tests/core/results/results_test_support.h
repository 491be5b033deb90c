// Helpers the result-decoding tests share: snapshots of a family record
// ("key=value; …" texts compared as maps) and expectations on single
// quantities and texts picked out of the decoded values by their path.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/results/decode/result_decoder.h"
#include "core/results/decode/results_data.h"

namespace veltro::testing {

// ---- Snapshots.

// What a decode left in one family record: the settings that are not 0, every quantity that has a value
// as "value|unit", every text that is not empty. In unit mode: the unit of every quantity that has one.
using Snapshot = std::map<std::string, std::string>;

// Callable that the Visit overloads below call once per member, choosing the overload by the
// member's type; it writes into a snapshot it does not own, and assigning into the map means a
// repeated key keeps only the last entry.
struct Recorder {
    // A reference to the caller's map, so the map must outlive the recorder; Values and Units both
    // keep it on their own stack frame.
    Snapshot& Out;
    bool UnitsOnly = false;

    // In unit mode only the unit counts. Otherwise a quantity enters only when its Value is not
    // empty: Value "0.42" with Unit "Ohm" gives "0.42|Ohm", and an empty unit still leaves the
    // bar, as "0.42|".
    void operator()(const std::string& name, const TResultValue& quantity) {
        if (UnitsOnly) {
            if (!quantity.Unit.empty())
                Out[name] = quantity.Unit;
        } else if (!quantity.Value.empty()) {
            Out[name] = quantity.Value + "|" + quantity.Unit;
        }
    }
    // Texts never enter a unit snapshot, and an empty text leaves no key, so a snapshot cannot
    // tell an empty text from one that was never written.
    void operator()(const std::string& name, const std::string& text) {
        if (!UnitsOnly && !text.empty())
            Out[name] = text;
    }
    // The byte is promoted to int before std::to_string, so 3 is written as "3" and not as a
    // character; 0 leaves no key, the same as a setting that was never decoded.
    void operator()(const std::string& name, uint8_t byte) {
        if (!UnitsOnly && byte != 0)
            Out[name] = std::to_string(byte);
    }
    // Writes the four settings under the same keys for every family; a prefix such as "second "
    // gives the keys "second sub", "second status" and so on, so a second settings block cannot
    // collide with the first.
    void Settings(const FamilySettings& settings, const std::string& prefix = "") {
        (*this)(prefix + "sub", settings.SubFunction);
        // Status is a Verdict, not a byte, so it has its own branch. Verdict::None is skipped like
        // a zero byte and is stored as its word, not as a number.
        if (!UnitsOnly && settings.Status != Verdict::None)
            Out[prefix + "status"] = VerdictWord(settings.Status);
        (*this)(prefix + "system", settings.SupplySystem);
        (*this)(prefix + "setting", settings.Setting);
    }
};

// The family records of the older installation testers, member by member.

inline void Visit(const TFunct_VOLT& f, Recorder& r) {
    // The record itself is passed where FamilySettings is expected. The comma operator runs the
    // calls left to right, and the quoted names are the keys that the Expected texts of the tests
    // must use.
    r.Settings(f);
    r("Uln", f.Uln), r("Ulpe", f.Ulpe), r("Unpe", f.Unpe), r("U21", f.U21), r("U31", f.U31), r("U32", f.U32);
    r("f", f.f), r("rotation", f.PhaseRotation), r("connection2", f.SecondConnection);
}

inline void Visit(const TFunct_ISO& f, Recorder& r) {
    // The order of these names follows the indices of R and Um, so entry i names R[i] and Um[i];
    // kIsoResistanceCount must not exceed the ten names given here.
    static const char* const kNames[] = {"Rln",  "Roc+", "Roc-", "Roc", "Rlpe",
                                         "Rnpe", "R",    "R12",  "R13", "R23"};
    r.Settings(f);
    for (int i = 0; i < kIsoResistanceCount; ++i) {
        r(kNames[i], f.R[i]);
        // The measuring voltage of each resistance gets the resistance's key with "Um " in front,
        // for example "Um Rln".
        r(std::string("Um ") + kNames[i], f.Um[i]);
    }
    r("Uiso", f.Uiso), r("Limit", f.Limit), r("Time", f.Time), r("PI", f.PI), r("DAR", f.DAR),
        r("R60", f.R60);
}

inline void Visit(const TFunct_CONT& f, Recorder& r) {
    r.Settings(f);
    r("FuseFlag", f.FuseFlag), r("R", f.R), r("R+", f.RPlus), r("R-", f.RMinus), r("Limit", f.Limit);
    // The two text-valued members are keyed by the bare numbers "598" and "596".
    r("Rpe", f.Rpe), r("598", f.Text598Value), r("Fuse_I", f.Fuse_I), r("Uc", f.Uc),
        r("Limit559", f.Limit559);
    r("596", f.Text596Value), r("RPEcal", f.RPEcal), r("RPE_lim", f.RPE_lim);
}

inline void Visit(const TFunct_ZLINE& f, Recorder& r) {
    r.Settings(f);
    // This family carries a second settings block, recorded under the "second " prefix.
    r.Settings(f.Second, "second ");
    r("Z", f.Z), r("Isc", f.Isc), r("R", f.R), r("Xl", f.Xl), r("FuseType", f.FuseType);
    r("FuseCurrent", f.FuseCurrent), r("FuseTime", f.FuseTime), r("Isc_lim", f.Isc_lim), r("Z_lim", f.Z_lim);
    r("IscMaxLN", f.IscMaxLN), r("IscMinLN", f.IscMinLN), r("IscMax3ph", f.IscMax3ph);
    r("IscMin3ph", f.IscMin3ph), r("IscMax2ph", f.IscMax2ph), r("IscMin2ph", f.IscMin2ph);
    r("IscStd", f.IscStd), r("dU_lim", f.dU_lim), r("dU", f.dU), r("Zref", f.Zref);
    r("Isc038", f.Isc038), r("Isc076", f.Isc076), r("Isc115", f.Isc115);
}

inline void Visit(const TFunct_ZLOOP& f, Recorder& r) {
    r.Settings(f);
    r.Settings(f.Second, "second ");
    r("Z", f.Z), r("Isc", f.Isc), r("Z1", f.Z1), r("Isc1", f.Isc1), r("Z2", f.Z2), r("Isc2", f.Isc2);
    r("R", f.R), r("Xl", f.Xl), r("FuseType", f.FuseType), r("FuseCurrent", f.FuseCurrent);
    r("FuseTime", f.FuseTime), r("Isc_lim", f.Isc_lim), r("Z_lim", f.Z_lim), r("IscMaxLPE", f.IscMaxLPE);
    r("IscMinLPE", f.IscMinLPE), r("IscStd", f.IscStd), r("Ub", f.Ub), r("RcdCurrent", f.RcdCurrent);
    r("Rlim", f.Rlim), r("Uc", f.Uc);
}

inline void Visit(const TFunct_RCD& f, Recorder& r) {
    r.Settings(f);
    r("I", f.I), r("Uci", f.Uci), r("t", f.t), r("Uc", f.Uc), r("Uc1", f.Uc1), r("Uc2", f.Uc2);
    r("t12_0", f.t12_0), r("t12_180", f.t12_180), r("t1_0", f.t1_0), r("t1_180", f.t1_180);
    r("t5_0", f.t5_0), r("t5_180", f.t5_180), r("t2_0", f.t2_0), r("t2_180", f.t2_180);
    r("tdc_0", f.tdc_0), r("tdc_180", f.tdc_180), r("Id_0", f.Id_0), r("Id_180", f.Id_180);
    r("Idc_0", f.Idc_0), r("Idc_180", f.Idc_180), r("Rl", f.Rl), r("Rl1", f.Rl1), r("Rl2", f.Rl2);
    r("Idn", f.Idn), r("RcdType", f.RcdType), r("Multiplier", f.Multiplier), r("Ulim", f.Ulim);
    r("Rlim", f.Rlim);
}

inline void Visit(const TFunct_EARTH& f, Recorder& r) {
    r.Settings(f);
    r("R", f.R), r("Re", f.Re), r("Rc", f.Rc), r("Rp", f.Rp), r("Limit", f.Limit), r("Rho", f.Rho);
    r("Distance", f.Distance);
}

inline void Visit(const TFunct_CURRENT& f, Recorder& r) {
    r.Settings(f);
    r("I", f.I), r("Limit", f.Limit), r("I1", f.I1), r("I2", f.I2);
}

inline void Visit(const TFunct_SENSOR& f, Recorder& r) {
    r.Settings(f);
    r("E", f.E), r("Limit", f.Limit);
}

inline void Visit(const TFunct_IMD& f, Recorder& r) {
    r.Settings(f);
    r.Settings(f.Second, "second ");
    r("R1", f.R1), r("R2", f.R2), r("I1", f.I1), r("I2", f.I2), r("LimI", f.CurrentLimit);
    r("LimR", f.ResistanceLimit);
}

inline void Visit(const TFunct_ISFL& f, Recorder& r) {
    r.Settings(f);
    r("Isc1", f.Isc1), r("Isc2", f.Isc2), r("Limit", f.Limit);
}

inline void Visit(const TFunct_VISUAL& f, Recorder& r) {
    r.Settings(f);
    // One key per element, numbered from 0 ("Answers0", "Answers1", …); the count comes from the
    // container, so an empty container adds nothing.
    for (std::size_t i = 0; i < f.Answers.size(); ++i)
        r("Answers" + std::to_string(i), f.Answers[i]);
}

inline void Visit(const TFunct_ERTCONT& f, Recorder& r) {
    r.Settings(f);
    r("R", f.R), r("R+", f.RPlus), r("R-", f.RMinus), r("Limit", f.Limit), r("TestCurrent", f.TestCurrent);
    r("FuseType", f.FuseType), r("CrossSection", f.CrossSection), r("FuseCurrent", f.FuseCurrent);
    r("Re_lim", f.Re_lim);
}

inline void Visit(const TFunct_POLAR& f, Recorder& r) {
    r.Settings(f);
    r.Settings(f.Second, "second ");
    r("R", f.R), r("U", f.U);
}

inline void Visit(const TFunct_CorrCONN& f, Recorder& r) {
    r.Settings(f);
    r.Settings(f.Second, "second ");
    r("R", f.R), r("Rln", f.Rln), r("Rlpe", f.Rlpe), r("Rnpe", f.Rnpe), r("Rln_lim", f.Rln_lim);
    r("Rlpe_lim", f.Rlpe_lim), r("Rnpe_lim", f.Rnpe_lim);
}

inline void Visit(const TFunct_FOLTLOOP& f, Recorder& r) {
    r.Settings(f);
    r("Z", f.Z), r("R", f.R), r("Z1", f.Z1), r("Z2", f.Z2), r("Device", f.ProtectiveDevice);
    r("FuseType", f.FuseType), r("CrossSection1", f.CrossSection1), r("CrossSection2", f.CrossSection2);
    r("FuseCurrent", f.FuseCurrent), r("Rphe_lim", f.Rphe_lim), r("Time", f.Time), r("Zphe_lim", f.Zphe_lim);
}

inline void Visit(const InspectionAnswers& f, Recorder& r) {
    r.Settings(f);
    // Unlike the visual family, the answers here are recorded as one member under the single key
    // "Answers".
    r("Answers", f.Answers), r("Part", f.PartNumber);
}

inline void Visit(const TFunct_RING& f, Recorder& r) {
    r.Settings(f);
    r("r1", f.r1), r("rN", f.rN), r("r2", f.r2), r("R1RN", f.R1RN), r("R1R2", f.R1R2), r("r1rN4", f.r1rN4);
    r("r1r24", f.r1r24), r("Text", f.Text), r("R+", f.RPlus), r("R-", f.RMinus), r("Limit", f.Limit);
    r("R1RNSum", f.R1RNSum);
}

inline void Visit(const TFunct_CONTAT& f, Recorder& r) {
    r.Settings(f);
    r("R2", f.R2), r("R1R2", f.R1R2), r("R", f.R), r("R+", f.RPlus), r("R-", f.RMinus), r("Limit", f.Limit);
    r("TestCurrent", f.TestCurrent), r("Lead", f.TestLeadKind);
}

inline void Visit(const TFunct_VARISTOR& f, Recorder& r) {
    r.Settings(f);
    r("U", f.U), r("Uac", f.Uac), r("LoLim", f.LoLim), r("HiLim", f.HiLim), r("It", f.It);
}

inline void Visit(const TFunct_LOOP_Re& f, Recorder& r) {
    r.Settings(f);
    r("Re", f.Re);
}

inline void Visit(const TFunct_TCH_VOLT& f, Recorder& r) {
    r.Settings(f);
    r("Udc", f.Udc), r("Uac", f.Uac), r("Limit", f.Limit);
}

inline void Visit(const TFunct_INC_NEUTR& f, Recorder& r) {
    r.Settings(f);
    r("Z", f.Z), r("Isc", f.Isc), r("R", f.R), r("Xl", f.Xl), r("Z_lim", f.Z_lim);
}

// The values of the family record `Member`, or in `Units` the units of its quantities.
template <auto Member>
Snapshot Values(const TResultsData& data) {
    // Member is a pointer to a data member of TResultsData. Overload resolution on the type of
    // data.*Member picks the Visit above, so a member with no matching Visit fails to compile.
    Snapshot out;
    Recorder recorder{out};
    Visit(data.*Member, recorder);
    return out;
}

template <auto Member>
Snapshot Units(const TResultsData& data) {
    Snapshot out;
    // The second initializer sets UnitsOnly, so only the units of the quantities are kept.
    Recorder recorder{out, true};
    Visit(data.*Member, recorder);
    return out;
}

using Take = Snapshot (*)(const TResultsData&);

// "key=value; key=value" as a snapshot.
inline Snapshot Parse(std::string_view text) {
    // For example, "a=1; b=2|V" gives {a: "1", b: "2|V"}. An empty text gives an empty snapshot,
    // which matches a record that leaves nothing set.
    Snapshot out;
    while (!text.empty()) {
        // find returns npos when no ';' is left; min clamps it to the size, so the last item is
        // the whole remainder.
        const std::size_t end = std::min(text.find(';'), text.size());
        std::string_view item = text.substr(0, end);
        // end + 1 also skips the ';'. Clamping to the size keeps remove_prefix in range when the
        // item ran to the end.
        text.remove_prefix(std::min(end + 1, text.size()));
        // Only leading blanks are trimmed: in "a=1 ;b" the value of a is "1 " with its trailing
        // blank.
        while (item.starts_with(' '))
            item.remove_prefix(1);
        // The split is at the first '=', so a value may itself contain '='. Items without any '='
        // are dropped, and a repeated key keeps its last value.
        const std::size_t equals = item.find('=');
        if (equals != std::string_view::npos)
            out[std::string(item.substr(0, equals))] = item.substr(equals + 1);
    }
    return out;
}

// One record, decoded with layout version 1, and the snapshot of the family record it must leave.
struct SnapshotCase {
    // Record is the text handed to the decoder, and Family is a Values or Units instantiation that
    // reads back the family record under test.
    const char* Record;
    Take Family;
    std::string Expected;
    // The UnknownFunction flag that the decoder must report for this record.
    bool Unknown = false;
    // The edition is passed through to DecodeRecord unchanged; the empty default is what the other
    // helpers pass as well.
    const char* Edition = "";
};

inline void CheckSnapshot(const SnapshotCase& c) {
    // Each case decodes into a fresh TResultsData, so nothing carries over between cases.
    TResultsData data;
    const DecodeResult result = DecodeRecord(c.Record, 1, c.Edition, data);
    EXPECT_EQ(result.UnknownFunction, c.Unknown) << c.Record;
    // The maps are compared whole, so the order of keys in Expected does not matter, and any
    // missing or extra key fails the case and shows up in the printed maps.
    EXPECT_EQ(c.Family(data), Parse(c.Expected)) << c.Record << " " << c.Edition;
}

inline void CheckSnapshots(std::span<const SnapshotCase> cases) {
    // EXPECT checks do not stop the loop, so every case is reported even after one fails.
    for (const SnapshotCase& c : cases)
        CheckSnapshot(c);
}

// A record of the function alone ("F;" and its code) gives every quantity its base unit.
struct BaseUnitsCase {
    const char* Record;
    Take Family;
    std::string Expected;
};

// The function must be known to the decoder. Family is meant to be a Units instantiation, though
// any Take is accepted.
inline void CheckBaseUnits(const BaseUnitsCase& c) {
    TResultsData data;
    EXPECT_FALSE(DecodeRecord(c.Record, 1, "", data).UnknownFunction) << c.Record;
    EXPECT_EQ(c.Family(data), Parse(c.Expected)) << c.Record;
}

// ---- Single quantities and texts, picked out of the decoded values by their path.

using PickValue = const TResultValue& (*)(const TResultsData&);
using PickText = const std::string& (*)(const TResultsData&);
using PickSettings = const FamilySettings& (*)(const TResultsData&);

struct ExpectedValue {
    // The printed label for a failure; the VALUE macro fills it with the path text.
    const char* Name;
    PickValue Pick;
    std::string Value;
    std::string Unit;
};

struct ExpectedText {
    const char* Name;
    PickText Pick;
    std::string Text;
};

inline void ExpectValues(const TResultsData& data, const std::vector<ExpectedValue>& values) {
    for (const ExpectedValue& expected : values) {
        // The value and the unit are checked apart, so a failure names which of the two differs.
        EXPECT_EQ(expected.Pick(data).Value, expected.Value) << expected.Name;
        EXPECT_EQ(expected.Pick(data).Unit, expected.Unit) << expected.Name;
    }
}

inline void ExpectTexts(const TResultsData& data, const std::vector<ExpectedText>& texts) {
    // Pick returns a reference into data, which must stay alive for the whole loop.
    for (const ExpectedText& expected : texts)
        EXPECT_EQ(expected.Pick(data), expected.Text) << expected.Name;
}

// One record, the verdict it must leave in its family record and whether it flags.
struct StatusCase {
    const char* Record;
    PickSettings Family;
    Verdict Status;
    // The UnknownFunction flag that the decoder must report.
    bool Unknown;
};

inline void CheckStatus(const StatusCase& c) {
    TResultsData data;
    const DecodeResult result = DecodeRecord(c.Record, 1, "", data);
    // The verdicts are compared through their VerdictWord texts, so a mismatch prints as words.
    EXPECT_EQ(VerdictWord(c.Family(data).Status), VerdictWord(c.Status)) << c.Record;
    EXPECT_EQ(result.UnknownFunction, c.Unknown) << c.Record;
}

// The quantity or text at `path` in the decoded values ("Rcd.Idn", "UIf.U[2]") with what it must hold, and
// the settings of a family record.
#define VALUE(path, value, unit)                                                                            \
    ::veltro::testing::ExpectedValue {                                                                      \
#path, [](const ::veltro::TResultsData& d) -> const ::veltro::TResultValue& { return d.path; },     \
                                                                                                     value, \
                                                                                                     unit   \
    }
// The path is stringified for Name, and the captureless lambda converts to PickText. It returns a
// reference into d, so the path must name a std::string member that is stored in TResultsData.
#define TEXT(path, text)                                                                          \
    ::veltro::testing::ExpectedText {                                                             \
#path, [](const ::veltro::TResultsData& d) -> const std::string& { return d.path; }, text \
    }
// Yields a captureless lambda that converts to PickSettings; the member must bind as const
// FamilySettings&, as every family record does in the Visit overloads.
#define FAMILY(member) \
    [](const ::veltro::TResultsData& d) -> const ::veltro::FamilySettings& { return d.member; }

}  // namespace veltro::testing
