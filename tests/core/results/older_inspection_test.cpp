// Decoding of the older installation-tester records of codes 16 to 39 and the twins 125 and 127: inspection
// checklists and the tests that go with the certificates. Every expectation below is worked out by hand
// from the record's fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "core/results/result_decoder.h"

namespace veltro {
namespace {

// What a decode left in one family record: the settings that are not 0, every quantity that has a value
// as "value|unit", every text that is not empty. In unit mode: the unit of every quantity that has one.
using Snapshot = std::map<std::string, std::string>;

// Gathers what one decode left in a family record into the referenced Snapshot, with one call
// operator per field kind. Out is a reference, so the snapshot must outlive the recorder; Values
// and Units make sure of this by building both in the same scope. UnitsOnly switches every
// operator from value mode to unit mode.
struct Recorder {
    Snapshot& Out;
    bool UnitsOnly = false;

    // In unit mode the unit is kept whenever it is not empty, even if no value was read. In value
    // mode an empty value drops the quantity. Otherwise value and unit are joined with a bar, so
    // Value "0.45" with Unit "#S258" becomes "0.45|#S258".
    void operator()(const std::string& name, const TResultValue& quantity) {
        if (UnitsOnly) {
            if (!quantity.Unit.empty())
                Out[name] = quantity.Unit;
        } else if (!quantity.Value.empty()) {
            Out[name] = quantity.Value + "|" + quantity.Unit;
        }
    }
    // Texts never reach a unit snapshot, which is why text fields such as FuseType or Answers are
    // absent from the BaseUnits expectations.
    void operator()(const std::string& name, const std::string& text) {
        if (!UnitsOnly && !text.empty())
            Out[name] = text;
    }
    // A zero byte is dropped, so a setting of 0 cannot be told apart from one that was never set,
    // and expectations simply omit it; a byte of 7 becomes "7".
    void operator()(const std::string& name, uint8_t byte) {
        if (!UnitsOnly && byte != 0)
            Out[name] = std::to_string(byte);
    }
    // The prefix keeps a second settings block, such as the Second member of the polarity and
    // socket records, under its own keys ("second sub" and so on) so it cannot overwrite the first
    // block's keys.
    void Settings(const FamilySettings& settings, const std::string& prefix = "") {
        (*this)(prefix + "sub", settings.SubFunction);
        // A status of None is dropped like a zero byte; any other verdict is stored as its word,
        // for example "passed" or "failed2".
        if (!UnitsOnly && settings.Status != Verdict::None)
            Out[prefix + "status"] = VerdictWord(settings.Status);
        (*this)(prefix + "system", settings.SupplySystem);
        (*this)(prefix + "setting", settings.Setting);
    }
};

// Each Visit overload matches one family record type, chosen by overload resolution on the member
// Values or Units selects. Each overload records the settings first, then every field under the
// exact key the expected strings use.
void Visit(const TFunct_VISUAL& f, Recorder& r) {
    r.Settings(f);
    // Each answer gets an indexed key ("Answers0", "Answers1", …); only the non-empty ones
    // survive, so a record that fills group 1 yields just Answers1.
    for (std::size_t i = 0; i < f.Answers.size(); ++i)
        r("Answers" + std::to_string(i), f.Answers[i]);
}

void Visit(const TFunct_ERTCONT& f, Recorder& r) {
    r.Settings(f);
    // The comma operator only chains the calls; their order has no effect because the snapshot is
    // a map keyed by name.
    r("R", f.R), r("R+", f.RPlus), r("R-", f.RMinus), r("Limit", f.Limit), r("TestCurrent", f.TestCurrent);
    r("FuseType", f.FuseType), r("CrossSection", f.CrossSection), r("FuseCurrent", f.FuseCurrent);
    r("Re_lim", f.Re_lim);
}

// The names pair with R and Um by index. The loop runs to kIsoResistanceCount over a ten-entry
// table, so that constant must not exceed ten.
void Visit(const TFunct_ISO& f, Recorder& r) {
    static const char* const kNames[] = {"Rln",  "Roc+", "Roc-", "Roc", "Rlpe",
                                         "Rnpe", "R",    "R12",  "R13", "R23"};
    r.Settings(f);
    for (int i = 0; i < kIsoResistanceCount; ++i) {
        r(kNames[i], f.R[i]);
        // Voltage keys prepend "Um " to the resistance name, giving keys like "Um Rlpe" beside
        // "Rlpe".
        r(std::string("Um ") + kNames[i], f.Um[i]);
    }
    r("Uiso", f.Uiso), r("Limit", f.Limit), r("Time", f.Time), r("PI", f.PI), r("DAR", f.DAR),
        r("R60", f.R60);
}

void Visit(const TFunct_POLAR& f, Recorder& r) {
    r.Settings(f);
    // No expectation in this file contains a "second " key, so every case requires the second
    // settings block to stay all zero with status None.
    r.Settings(f.Second, "second ");
    r("R", f.R), r("U", f.U);
}

void Visit(const TFunct_CorrCONN& f, Recorder& r) {
    r.Settings(f);
    r.Settings(f.Second, "second ");
    r("R", f.R), r("Rln", f.Rln), r("Rlpe", f.Rlpe), r("Rnpe", f.Rnpe), r("Rln_lim", f.Rln_lim);
    r("Rlpe_lim", f.Rlpe_lim), r("Rnpe_lim", f.Rnpe_lim);
}

void Visit(const TFunct_FOLTLOOP& f, Recorder& r) {
    r.Settings(f);
    r("Z", f.Z), r("R", f.R), r("Z1", f.Z1), r("Z2", f.Z2), r("Device", f.ProtectiveDevice);
    r("FuseType", f.FuseType), r("CrossSection1", f.CrossSection1), r("CrossSection2", f.CrossSection2);
    r("FuseCurrent", f.FuseCurrent), r("Rphe_lim", f.Rphe_lim), r("Time", f.Time), r("Zphe_lim", f.Zphe_lim);
}

// One answers record type serves all checklist codes; the answers text and the part number are its
// only fields besides the settings.
void Visit(const InspectionAnswers& f, Recorder& r) {
    r.Settings(f);
    r("Answers", f.Answers), r("Part", f.PartNumber);
}

void Visit(const TFunct_RING& f, Recorder& r) {
    r.Settings(f);
    r("r1", f.r1), r("rN", f.rN), r("r2", f.r2), r("R1RN", f.R1RN), r("R1R2", f.R1R2), r("r1rN4", f.r1rN4);
    r("r1r24", f.r1r24), r("Text", f.Text), r("R+", f.RPlus), r("R-", f.RMinus), r("Limit", f.Limit);
    r("R1RNSum", f.R1RNSum);
}

void Visit(const TFunct_CONTAT& f, Recorder& r) {
    r.Settings(f);
    r("R2", f.R2), r("R1R2", f.R1R2), r("R", f.R), r("R+", f.RPlus), r("R-", f.RMinus), r("Limit", f.Limit);
    r("TestCurrent", f.TestCurrent), r("Lead", f.TestLeadKind);
}

void Visit(const TFunct_VARISTOR& f, Recorder& r) {
    r.Settings(f);
    r("U", f.U), r("Uac", f.Uac), r("LoLim", f.LoLim), r("HiLim", f.HiLim), r("It", f.It);
}

void Visit(const TFunct_LOOP_Re& f, Recorder& r) {
    r.Settings(f);
    r("Re", f.Re);
}

void Visit(const TFunct_TCH_VOLT& f, Recorder& r) {
    r.Settings(f);
    r("Udc", f.Udc), r("Uac", f.Uac), r("Limit", f.Limit);
}

void Visit(const TFunct_INC_NEUTR& f, Recorder& r) {
    r.Settings(f);
    r("Z", f.Z), r("Isc", f.Isc), r("R", f.R), r("Xl", f.Xl), r("Z_lim", f.Z_lim);
}

// Member is a pointer to a TResultsData member, so data.*Member picks the family record and
// overload resolution picks its Visit. The signature matches Take, so each instantiation's address
// can be stored in a case table.
template <auto Member>
Snapshot Values(const TResultsData& data) {
    Snapshot out;
    // Aggregate initialisation leaves UnitsOnly false, so this snapshot holds values and texts.
    Recorder recorder{out};
    Visit(data.*Member, recorder);
    return out;
}

// Same as Values, except that the recorder is in unit mode, so the snapshot holds only the units
// the decoder assigned.
template <auto Member>
Snapshot Units(const TResultsData& data) {
    Snapshot out;
    Recorder recorder{out, true};
    Visit(data.*Member, recorder);
    return out;
}

using Take = Snapshot (*)(const TResultsData&);

// "key=value; key=value" as a snapshot.
Snapshot Parse(std::string_view text) {
    // Empty input gives an empty snapshot, and items without '=' are skipped. If a key repeats,
    // the last value wins.
    Snapshot out;
    while (!text.empty()) {
        // find gives npos when no ';' is left; clamping it to the size makes the last item run to
        // the end of the text.
        const std::size_t end = std::min(text.find(';'), text.size());
        std::string_view item = text.substr(0, end);
        // end + 1 skips the semicolon; the min keeps remove_prefix in range on the last item,
        // where end equals the size.
        text.remove_prefix(std::min(end + 1, text.size()));
        // Only leading spaces are stripped, so a value may hold inner spaces, as in "Limit=50 V".
        while (item.starts_with(' '))
            item.remove_prefix(1);
        // The split is at the first '=', so a value may itself contain '='.
        const std::size_t equals = item.find('=');
        if (equals != std::string_view::npos)
            out[std::string(item.substr(0, equals))] = item.substr(equals + 1);
    }
    return out;
}

// One decode expectation: the record text, the snapshot taker for the family it fills, the
// expected snapshot in Parse syntax, and whether the decoder must report an unknown function.
struct Case {
    const char* Record;
    Take Family;
    std::string Expected;
    bool Unknown = false;
};

// Each case decodes into a fresh TResultsData so that no earlier record's fields leak into the
// snapshot. The record is streamed into each failure message to name the failing case.
void Check(const Case& c) {
    TResultsData data;
    const DecodeResult result = DecodeRecord(c.Record, 1, "", data);
    // Cases marked Unknown carry a field past the layout or a variant outside it; the snapshot
    // check below still requires everything read before that point to be kept.
    EXPECT_EQ(result.UnknownFunction, c.Unknown) << c.Record;
    EXPECT_EQ(c.Family(data), Parse(c.Expected)) << c.Record;
}

// These can be constexpr because the address of a function template instantiation is a constant
// expression.
constexpr Take kVisual = Values<&TResultsData::Visual>;
constexpr Take kErt = Values<&TResultsData::ErtCont>;
constexpr Take kIso = Values<&TResultsData::Iso>;
constexpr Take kPolar = Values<&TResultsData::Polar>;
constexpr Take kSocket = Values<&TResultsData::CorrConn>;
constexpr Take kFault = Values<&TResultsData::FoltLoop>;
constexpr Take kRing = Values<&TResultsData::Ring>;
constexpr Take kContAt = Values<&TResultsData::ContAt>;

// Every quantity of the function gets its base unit before the fields are read.
TEST(OlderInspection, BaseUnits) {
    // The record holds only the code, so any unit found must come from the decoder seeding units
    // before reading fields. Code 16 expects an empty snapshot because its answers are texts.
    const struct {
        const char* Record;
        Take Family;
        std::string Expected;
    } cases[] = {
        {"F;16;", Units<&TResultsData::Visual>, ""},
        {"F;17;", Units<&TResultsData::ErtCont>,
         "R=#S258; R+=#S258; R-=#S258; Limit=#S258; Re_lim=#S258; TestCurrent=mA; CrossSection=mm2; "
         "FuseCurrent=A"},
        {"F;18;", Units<&TResultsData::Iso>,
         "Rln=#S258; Roc+=#S258; Roc-=#S258; Roc=#S258; Rlpe=#S258; Rnpe=#S258; R=#S258; R12=#S258; "
         "R13=#S258; "
         "R23=#S258; Um Rln=V; Um Roc+=V; Um Roc-=V; Um Roc=V; Um Rlpe=V; Um Rnpe=V; Um R=V; Um R12=V; Um "
         "R13=V; "
         "Um R23=V; Uiso=V; Limit=#S258"},
        {"F;19;", Units<&TResultsData::Polar>, "R=#S258; U=V"},
        {"F;20;", Units<&TResultsData::CorrConn>,
         "R=#S258; Rln=#S258; Rlpe=#S258; Rnpe=#S258; Rln_lim=#S258; Rlpe_lim=#S258; Rnpe_lim=#S258"},
        {"F;21;", Units<&TResultsData::FoltLoop>,
         "Z=#S258; R=#S258; Z1=#S258; Z2=#S258; Rphe_lim=#S258; Zphe_lim=#S258; CrossSection1=mm2; "
         "CrossSection2=mm2; FuseCurrent=A; Time=s"},
        {"F;25;", Units<&TResultsData::Ring>,
         "r1=#S258; rN=#S258; r2=#S258; R1RN=#S258; R1R2=#S258; r1rN4=#S258; r1r24=#S258; R+=#S258; "
         "R-=#S258; "
         "Limit=#S258"},
        {"F;26;", Units<&TResultsData::Polar>, "R=#S258"},
        {"F;27;", Units<&TResultsData::ContAt>,
         "R2=#S258; R1R2=#S258; R=#S258; R+=#S258; R-=#S258; Limit=#S258; TestCurrent=mA"},
        {"F;28;", Units<&TResultsData::Varistor>, "U=V; Uac=V; LoLim=V; HiLim=V; It=A"},
        {"F;29;", Units<&TResultsData::LoopRe>, "Re=#S258"},
        {"F;33;", Units<&TResultsData::TouchVolt>, "Udc=V; Uac=V"},
        {"F;35;", Units<&TResultsData::IncNeutr>, "Z=#S258; R=#S258; Xl=#S258; Z_lim=#S258; Isc=A"},
    };
    for (const auto& c : cases) {
        TResultsData data;
        // A record with nothing but a code must still count as a known function.
        EXPECT_FALSE(DecodeRecord(c.Record, 1, "", data).UnknownFunction) << c.Record;
        EXPECT_EQ(c.Family(data), Parse(c.Expected)) << c.Record;
    }
}

// Groups n and n + 6 share one of the six answer texts; a field after the answers flags.
TEST(OlderInspection, VisualInspection) {
    // Worked from the records: sub 7 with status 0 gives "passed", and its answers land in
    // Answers1 (7 is 1 + 6). Status 3 leaves no status, and the extra "x" field flags. Sub 12 is
    // not kept, but its answers still go to Answers0 and the record flags.
    const Case cases[] = {
        {"F;16;7;0;0120;", kVisual, "sub=7; status=passed; Answers1=0120"},
        {"F;16;5;1;22;", kVisual, "sub=5; status=failed; Answers5=22"},
        {"F;16;0;3;01;x;", kVisual, "Answers0=01", true},
        {"F;16;12;0;01;", kVisual, "status=passed; Answers0=01", true},
    };
    for (const Case& c : cases)
        Check(c);
}

// Every checklist code keeps the answers and the part number in its own family record and flags a
// seventh field; field 3 is not read.
TEST(OlderInspection, Checklists) {
    // Each listed code is paired with the family record its answers must land in.
    const struct {
        const char* Code;
        Take Family;
    } codes[] = {
        {"22", Values<&TResultsData::FulSched>},  {"23", Values<&TResultsData::DomSched>},
        {"24", Values<&TResultsData::Function>},  {"30", Values<&TResultsData::Rebt02>},
        {"31", Values<&TResultsData::Rebt73>},    {"32", Values<&TResultsData::Rebt75>},
        {"36", Values<&TResultsData::VisualDcr>}, {"37", Values<&TResultsData::VisualDpr>},
        {"38", Values<&TResultsData::VisualIcr>}, {"39", Values<&TResultsData::VisualIpr>},
    };
    for (const auto& code : codes) {
        // Records are built from this prefix, so both records below are checked for every code.
        const std::string prefix = std::string("F;") + code.Code + ";";
        // The temporary string lives until the end of the full expression, so c_str stays valid
        // for the whole Check call but must not be stored beyond it. Field 3 "x" is ignored,
        // status "1" gives "failed", and part "2" is kept.
        Check({(prefix + "x;1;0120;2;").c_str(), code.Family, "status=failed; Answers=0120; Part=2"});
        // With status "0" this gives "passed" with part 1; the trailing "7" is the seventh field
        // that flags.
        Check({(prefix + "0;0;1;1;7;").c_str(), code.Family, "status=passed; Answers=1; Part=1", true});
    }
}

// The kinds arrive as "3", "0", "1", "2", "4" for 0 to 4. Kind 0 with 7 mA has its supply system in
// field 8; the fuse type "0" is no fuse.
TEST(OlderInspection, EarthContinuity) {
    // Traced: kind "3" is kind 0, so sub stays 0 and is dropped. Current "1" gives 200 mA and "0"
    // gives 7 mA, which moves the supply system up to field 8. Status "2" becomes "failed2". For
    // kind 4, fuse type "4" gives "Fuse", while "5" flags after the cross-section. Current "2" and
    // kind "5" stop decoding at the field that flags.
    const Case cases[] = {
        {"F;17;3;0;1;1.00;0.45;0.44;0.46;1;", kErt,
         "status=passed; system=1; TestCurrent=200|mA; Limit=1.00|#S258; R=0.45|#S258; R+=0.44|#S258; "
         "R-=0.46|#S258"},
        {"F;17;3;1;0;1.00;0.45;2;", kErt,
         "status=failed; system=2; TestCurrent=7|mA; Limit=1.00|#S258; R=0.45|#S258"},
        {"F;17;0;0;1.00;0.45;0.44;0.46;1;", kErt,
         "sub=1; status=passed; system=1; Limit=1.00|#S258; R=0.45|#S258; R+=0.44|#S258; R-=0.46|#S258"},
        {"F;17;2;2;2.00;0.55;0.54;0.56;3;", kErt,
         "sub=3; status=failed2; system=3; Limit=2.00|#S258; R=0.55|#S258; R+=0.54|#S258; R-=0.56|#S258"},
        {"F;17;1;0;2;1.5;16;2.87;0.45;0.44;0.46;1;", kErt,
         "sub=2; status=passed; system=1; FuseType=C; CrossSection=1.5|mm2; FuseCurrent=16|A; "
         "Re_lim=2.87|#S258; R=0.45|#S258; R+=0.44|#S258; R-=0.46|#S258"},
        {"F;17;4;0;0;2.5;;;0.30;", kErt, "sub=4; status=passed; CrossSection=2.5|mm2; R=0.30|#S258"},
        {"F;17;4;0;4;2.5;", kErt, "sub=4; status=passed; FuseType=Fuse; CrossSection=2.5|mm2"},
        {"F;17;4;0;5;2.5;", kErt, "sub=4; status=passed; CrossSection=2.5|mm2", true},
        {"F;17;3;0;2;1.00;", kErt, "status=passed; Limit=1.00|#S258", true},
        {"F;17;5;0;", kErt, "status=passed", true},
    };
    for (const Case& c : cases)
        Check(c);
}

// Kind 0 reads the resistances of insulation variant 0 to 5 (field 5), then their test voltages; kinds 1
// and 2 give each resistance with its test voltage in turn.
TEST(OlderInspection, Insulation) {
    // Traced: the limit "1M" becomes value 1 with unit "M#S258", so the multiplier letter moves
    // into the unit. Variant "4" reads Rlpe and Rnpe with two voltages, and "3" adds Rln with a
    // third voltage. Kind 1 reads the single R. Variant "6" and kind "3" flag once the fields
    // before them are kept.
    const Case cases[] = {
        {"F;18;0;0;4;500;1M;30M;40M;501;502;1;", kIso,
         "status=passed; setting=4; system=1; Uiso=500|V; Limit=1|M#S258; Rlpe=30|M#S258; Rnpe=40|M#S258; "
         "Um Rlpe=501|V; Um Rnpe=502|V"},
        {"F;18;0;0;3;500;1M;10M;30M;40M;501;502;503;2;", kIso,
         "status=passed; setting=3; system=2; Uiso=500|V; Limit=1|M#S258; Rln=10|M#S258; Rlpe=30|M#S258; "
         "Rnpe=40|M#S258; Um Rln=501|V; Um Rlpe=502|V; Um Rnpe=503|V"},
        {"F;18;1;1;1M;250M;510;2;", kIso,
         "sub=1; status=failed; system=2; Limit=1|M#S258; R=250|M#S258; Um R=510|V"},
        {"F;18;2;0;1M;30M;501;40M;502;3;", kIso,
         "sub=2; status=passed; system=3; Limit=1|M#S258; Rlpe=30|M#S258; Um Rlpe=501|V; Rnpe=40|M#S258; "
         "Um Rnpe=502|V"},
        {"F;18;0;0;6;500;", kIso, "status=passed; Uiso=500|V", true},
        {"F;18;3;0;", kIso, "status=passed", true},
    };
    for (const Case& c : cases)
        Check(c);
}

// Variant 3 names its conductor pair in field 6 (kept as 1 L-N, 2 L-PE, 3 N-PE, 0 for any other value);
// variants 4 to 6 of code 19 measure a voltage.
TEST(OlderInspection, PolarityAndSocket) {
    // Traced: for code 19 variant 3, pair field "1" is stored as setting 2, and "7" as 0, which
    // drops the setting. Variant 5 reads the voltage U. For code 20, field 6 "0" gives setting 1
    // and "2" gives setting 3. Variants 4 and 6 read the three resistances, and 6 also reads their
    // limits. Code 26 fills the polarity record.
    const Case cases[] = {
        {"F;19;3;0;0.12;1;1;", kPolar, "sub=3; status=passed; setting=2; system=1; R=0.12|#S258"},
        {"F;19;3;0;0.12;7;1;", kPolar, "sub=3; status=passed; system=1; R=0.12|#S258"},
        {"F;19;1;0;0.12;2;", kPolar, "sub=1; status=passed; system=2; R=0.12|#S258"},
        {"F;19;5;1;230;2;", kPolar, "sub=5; status=failed; system=2; U=230|V"},
        {"F;19;7;0;", kPolar, "status=passed", true},
        {"F;26;0;0;0.25;1;", kPolar, "status=passed; system=1; R=0.25|#S258"},
        {"F;20;2;0;0.40;0;1;", kSocket, "sub=2; status=passed; setting=1; system=1; R=0.40|#S258"},
        {"F;20;0;0;0.40;2;1;", kSocket, "status=passed; setting=3; system=1; R=0.40|#S258"},
        {"F;20;4;0;0.40;0.50;0.60;2;", kSocket,
         "sub=4; status=passed; system=2; Rln=0.40|#S258; Rlpe=0.50|#S258; Rnpe=0.60|#S258"},
        {"F;20;6;1;0.40;0.50;0.60;1.00;1.10;1.20;1;", kSocket,
         "sub=6; status=failed; system=1; Rln=0.40|#S258; Rlpe=0.50|#S258; Rnpe=0.60|#S258; "
         "Rln_lim=1.00|#S258; Rlpe_lim=1.10|#S258; Rnpe_lim=1.20|#S258"},
        {"F;20;7;0;", kSocket, "status=passed", true},
    };
    for (const Case& c : cases)
        Check(c);
}

// Field 3 "0" the loop resistance against fuse and conductor data, "1" the loop impedance against a fuse or
// an RCD; loop kinds 3 to 5 read Z1 and Z2. The fuse type "0" is shown as "-".
TEST(OlderInspection, FaultLoop) {
    // Traced: in the first record, fuse type "0" shows as "-" and two cross-sections are followed
    // by fuse current and limit before R. With field 3 "1", the device field "0" is "FUSE" and "1"
    // is "RCD". Loop kind 4 reads Z1 and Z2 in place of Z. Kind 255 is kept as setting 255 yet
    // flags, as do "6" and field 3 "2".
    const Case cases[] = {
        {"F;21;0;0;0;0;2.5;1.5;16;1.44;0.80;", kFault,
         "status=passed; FuseType=-; CrossSection1=2.5|mm2; CrossSection2=1.5|mm2; FuseCurrent=16|A; "
         "Rphe_lim=1.44|#S258; R=0.80|#S258"},
        {"F;21;1;0;1;0;3;20;0.4;1.15;0.90;", kFault,
         "sub=1; status=passed; setting=1; Device=FUSE; FuseType=D; FuseCurrent=20|A; Time=0.4|s; "
         "Zphe_lim=1.15|#S258; Z=0.90|#S258"},
        // Loop kind 2 is the plain loop: no Z2 in field 12.
        {"F;21;1;0;2;0;0;16;0.4;1.15;0.90;0.95;", kFault,
         "sub=1; status=passed; setting=2; Device=FUSE; FuseType=-; FuseCurrent=16|A; Time=0.4|s; "
         "Zphe_lim=1.15|#S258; Z=0.90|#S258"},
        {"F;21;1;1;4;1;1;16;0.2;1666;1.05;1.10;", kFault,
         "sub=1; status=failed; setting=4; Device=RCD; FuseType=B; FuseCurrent=16|A; Time=0.2|s; "
         "Zphe_lim=1666|#S258; Z1=1.05|#S258; Z2=1.10|#S258"},
        {"F;21;1;0;255;2;", kFault, "sub=1; status=passed; setting=255", true},
        {"F;21;0;0;6;", kFault, "status=passed", true},
        {"F;21;2;0;", kFault, "status=passed", true},
    };
    for (const Case& c : cases)
        Check(c);
}

// r1, rN and r2 in fields 5 to 7; the variant decides fields 8 to 12; a field from 13 on flags.
TEST(OlderInspection, RingContinuity) {
    // Variant 0 reads R1RN and r1rN4, variant 1 reads R1R2 and r1r24, and variant 2 reads all
    // four. In the code 125 record, status 3 leaves no status, and the empty rN and r2 fields drop
    // out. The "x" after the system and variant "3" both flag.
    const Case cases[] = {
        {"F;25;0;0;0.30;0.31;0.50;0.16;0.15;1;", kRing,
         "status=passed; system=1; r1=0.30|#S258; rN=0.31|#S258; r2=0.50|#S258; R1RN=0.16|#S258; "
         "r1rN4=0.15|#S258"},
        {"F;25;1;1;0.30;0.31;0.50;0.21;0.20;2;", kRing,
         "sub=1; status=failed; system=2; r1=0.30|#S258; rN=0.31|#S258; r2=0.50|#S258; R1R2=0.21|#S258; "
         "r1r24=0.20|#S258"},
        {"F;25;2;0;0.30;0.31;0.50;0.16;0.21;0.15;0.20;1;", kRing,
         "sub=2; status=passed; system=1; r1=0.30|#S258; rN=0.31|#S258; r2=0.50|#S258; R1RN=0.16|#S258; "
         "R1R2=0.21|#S258; r1rN4=0.15|#S258; r1r24=0.20|#S258"},
        {"F;125;4;3;0.45;;;0.44;0.46;1;2.00;", kRing,
         "sub=4; system=1; r1=0.45|#S258; R+=0.44|#S258; R-=0.46|#S258; Limit=2.00|#S258"},
        {"F;25;2;0;0.30;0.31;0.50;0.16;0.21;0.15;0.20;1;x;", kRing,
         "sub=2; status=passed; system=1; r1=0.30|#S258; rN=0.31|#S258; r2=0.50|#S258; R1RN=0.16|#S258; "
         "R1R2=0.21|#S258; r1rN4=0.15|#S258; r1r24=0.20|#S258",
         true},
        {"F;25;3;0;", kRing, "status=passed", true},
    };
    for (const Case& c : cases)
        Check(c);
}

// Variants "0" and "1" name the test lead, "2" the test current; with 7 mA field 8 is the supply system and
// field 9 is not read. A field from 11 on flags.
TEST(OlderInspection, ContinuityR1R2) {
    // Traced: for variants "0" and "1", the lead field "1" is "Universal" and "0" is "Plug";
    // variant 0 reads R2 and variant 1 reads R1R2. For variant 2, lead field "0" means 7 mA with
    // the system in field 8 and the "x" in field 9 unread, while "1" means 200 mA with R+ and R-.
    // Code 127 fills the same record.
    const Case cases[] = {
        {"F;27;0;0;1;1.00;0.42;0.41;0.43;1;", kContAt,
         "status=passed; system=1; Lead=Universal; Limit=1.00|#S258; R2=0.42|#S258; R+=0.41|#S258; "
         "R-=0.43|#S258"},
        {"F;27;1;1;0;1.00;0.62;0.61;0.63;2;", kContAt,
         "sub=1; status=failed; system=2; Lead=Plug; Limit=1.00|#S258; R1R2=0.62|#S258; R+=0.61|#S258; "
         "R-=0.63|#S258"},
        {"F;27;2;0;0;1.00;0.42;2;x;", kContAt,
         "sub=2; status=passed; system=2; TestCurrent=7|mA; Limit=1.00|#S258; R=0.42|#S258"},
        {"F;27;2;0;1;1.00;0.42;0.41;0.43;1;", kContAt,
         "sub=2; status=passed; system=1; TestCurrent=200|mA; Limit=1.00|#S258; R=0.42|#S258; R+=0.41|#S258; "
         "R-=0.43|#S258"},
        {"F;127;4;3;;1.00;0.52;0.51;0.53;1;", kContAt,
         "sub=4; system=1; Limit=1.00|#S258; R1R2=0.52|#S258; R+=0.51|#S258; R-=0.53|#S258"},
        {"F;27;4;0;;1.00;0.52;0.51;0.53;1;0;", kContAt,
         "sub=4; status=passed; system=1; Limit=1.00|#S258; R1R2=0.52|#S258; R+=0.51|#S258; R-=0.53|#S258",
         true},
        {"F;27;0;0;2;", kContAt, "status=passed", true},
        {"F;27;5;0;", kContAt, "status=passed", true},
    };
    for (const Case& c : cases)
        Check(c);
}

// Codes with one layout each: field 3 is not read and fields after the layout are ignored.
TEST(OlderInspection, SingleLayoutFunctions) {
    // Traced: "1m" becomes It=1 with unit mA, the touch-voltage limit stays the text "50 V",
    // status 5 is "notEvaluated", and status 6 is "blank". In the last record, code 26 with system
    // "9" drops the system and flags.
    const Case cases[] = {
        {"F;28;9;0;300;400;1m;350;248;1;", Values<&TResultsData::Varistor>,
         "status=passed; system=1; LoLim=300|V; HiLim=400|V; It=1|mA; U=350|V; Uac=248|V"},
        {"F;29;0;1;12.5;2;x;", Values<&TResultsData::LoopRe>, "status=failed; system=2; Re=12.5|#S258"},
        {"F;33;0;5;50 V;12.0;11.5;1;", Values<&TResultsData::TouchVolt>,
         "status=notEvaluated; system=1; Limit=50 V; Udc=12.0|V; Uac=11.5|V"},
        {"F;35;0;6;0.80;0.35;657;0.33;0.10;3;", Values<&TResultsData::IncNeutr>,
         "status=blank; system=3; Z_lim=0.80|#S258; Z=0.35|#S258; Isc=657|A; R=0.33|#S258; Xl=0.10|#S258"},
        {"F;26;0;0;0.25;9;", kPolar, "status=passed; R=0.25|#S258", true},
    };
    for (const Case& c : cases)
        Check(c);
}

// The twins 125 and 127 reach the layouts of 25 and 27; there is no code 34.
TEST(OlderInspection, KnownCodes) {
    // Every code decoded above must be known, including the twins 125 and 127.
    for (const int code : {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,  27, 28,
                           29, 30, 31, 32, 33, 35, 36, 37, 38, 39, 125, 127})
        EXPECT_TRUE(IsKnownFunctionCode(code)) << code;
    // Code 34 lies inside the decoded range but must be unknown, as must the neighbours of the
    // twins.
    for (const int code : {34, 122, 123, 124, 126, 128})
        EXPECT_FALSE(IsKnownFunctionCode(code)) << code;
}

}  // namespace
}  // namespace veltro
