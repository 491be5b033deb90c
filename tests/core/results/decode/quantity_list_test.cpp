// The named quantities of a decoded record, by the family record of its code.
#include "core/results/decode/quantity_list.h"

#include <gtest/gtest.h>

#include <ostream>

namespace veltro {

// Shows a quantity in failure messages.
static void PrintTo(const NamedQuantity& q, std::ostream* out) {
    *out << "{" << q.Name << ", " << q.Value << ", " << q.Unit << "}";
}

namespace {

using Quantities = std::vector<NamedQuantity>;

// Fields of a family record are listed in declared order as name, value and unit. A "-" value is
// listed as stored. An empty value is dropped even when a unit is set. An integer such as
// PhaseRotation appears as decimal text with no unit. Setting fields such as SupplySystem and
// SecondConnection are left out. Codes 1, 51 and 101 share the voltage record.
TEST(DecodedQuantities, VoltageInDeclarationOrderWithoutEmptyValues) {
    TResultsData data;
    data.Volt.Uln = {"230", "V"};
    data.Volt.Ulpe = {"-", "V"};  // not measured: listed as stored
    data.Volt.Unpe = {"", "V"};   // a base unit alone is no value
    data.Volt.f = {"50.0", "Hz"};
    data.Volt.PhaseRotation = 2;
    data.Volt.SupplySystem = 1;      // a setting byte, not a quantity
    data.Volt.SecondConnection = 3;  // a setting of the test, not a result
    const Quantities expected = {
        {"Uln", "230", "V"}, {"Ulpe", "-", "V"}, {"f", "50.0", "Hz"}, {"PhaseRotation", "2", ""}};
    for (const int code : {1, 51, 101})
        EXPECT_EQ(DecodedQuantities(data, code), expected) << code;
    // Another family's code reads another record, which is empty here.
    EXPECT_TRUE(DecodedQuantities(data, 2).empty());
}

// Resistances come first, in the order Rln, RocMinus, Rlpe, whatever order they were set in. Then
// come the test voltages, named Um(<resistance>), and then Uiso and DAR. All five codes read the
// insulation record.
TEST(DecodedQuantities, InsulationResistancesThenTheirTestVoltages) {
    TResultsData data;
    data.Iso.R[kRlpe] = {"12.5", "M\xCE\xA9"};
    data.Iso.R[kRln] = {">1.00", "G\xCE\xA9"};
    data.Iso.Um[kRlpe] = {"512", "V"};
    data.Iso.Um[kRln] = {"509", "V"};
    data.Iso.R[kRocMinus] = {"3.3", "M\xCE\xA9"};
    data.Iso.Uiso = {"500", "V"};
    data.Iso.DAR = {"1.32", ""};
    const Quantities expected = {
        {"Rln", ">1.00", "G\xCE\xA9"}, {"RocMinus", "3.3", "M\xCE\xA9"}, {"Rlpe", "12.5", "M\xCE\xA9"},
        {"Um(Rln)", "509", "V"},       {"Um(Rlpe)", "512", "V"},         {"Uiso", "500", "V"},
        {"DAR", "1.32", ""},
    };
    for (const int code : {2, 102, 18, 55, 116})
        EXPECT_EQ(DecodedQuantities(data, code), expected) << code;
}

TEST(DecodedQuantities, RcdValuesAndTextSettings) {
    TResultsData data;
    data.Rcd.Idn = {"30", "mA"};
    data.Rcd.t1_0 = {"18.2", "ms"};
    data.Rcd.t5_180 = {"9.1", "ms"};
    data.Rcd.I = {"21.0", "mA"};
    data.Rcd.RcdType = "General_B";
    data.Rcd.Multiplier = "x1";
    data.Rcd.Ulim = {"50", "V"};
    const Quantities expected = {
        {"I", "21.0", "mA"},          {"t1_0", "18.2", "ms"},   {"t5_180", "9.1", "ms"}, {"Idn", "30", "mA"},
        {"RcdType", "General_B", ""}, {"Multiplier", "x1", ""}, {"Ulim", "50", "V"},
    };
    for (const int code : {6, 106, 54})
        EXPECT_EQ(DecodedQuantities(data, code), expected) << code;
}

// Harmonic entries are named Uh and Ih plus their zero-based index. The empty entry at index 1 is
// dropped, but the next one keeps the name Uh2 rather than being renumbered. HarmonicCount is left
// out, and HarmonicsText follows the lists.
TEST(DecodedQuantities, HarmonicListsAreNumberedFromZero) {
    TResultsData data;
    data.Power.THD_U = {"2.1", "%"};
    data.Power.VoltageHarmonics = {{"230", "V"}, {"", "V"}, {"4.2", "V"}};
    data.Power.CurrentHarmonics = {{"5.0", "A"}};
    data.Power.HarmonicsText = "h";
    data.Power.HarmonicCount = 3;  // the count of the list, not a quantity
    const Quantities expected = {
        {"THD_U", "2.1", "%"}, {"Uh0", "230", "V"},        {"Uh2", "4.2", "V"},
        {"Ih0", "5.0", "A"},   {"HarmonicsText", "h", ""},
    };
    EXPECT_EQ(DecodedQuantities(data, 65), expected);
}

// The voltage columns at indexes 2, 3 and 4 are named L12, L23 and L31. I[1] becomes I2 and
// Phases[1] fields take the suffix L2, so currents and phases are numbered from one.
TEST(DecodedQuantities, PowerAnalyserColumnsAndPhases) {
    TResultsData data;
    data.UIf.U[2] = {"400", "V"};
    data.UIf.U[4] = {"398", "V"};
    data.UIf.I[1] = {"3.2", "A"};
    data.UIf.PhiUU = {"180", "\u00B0"};
    data.UIf.f = {"50.0", "Hz"};
    data.UIf.Phases[1].QCharacter = "3";
    data.UIf.Phases[1].S = {"1.2", "kVA"};
    data.UIf.TotalP = {"2.5", "kW"};
    data.UIf.CurrentDistortionAmpere[3] = {"0.1", "A"};
    const Quantities expected = {
        {"U L12", "400", "V"},      {"U L31", "398", "V"},   {"I2", "3.2", "A"},
        {"PhiUU", "180", "\u00B0"}, {"f", "50.0", "Hz"},     {"QCharacter L2", "3", ""},
        {"S L2", "1.2", "kVA"},     {"TotalP", "2.5", "kW"}, {"CurrentDistortionAmpere L23", "0.1", "A"},
    };
    EXPECT_EQ(DecodedQuantities(data, 67), expected);
}

// Side records prefix their field names with Stc. or Measured. PhaseP[3] is named PhasePTotal, and
// the curve point count is left out. Within Measured, U precedes Isc whatever the assignment
// order.
TEST(DecodedQuantities, PhotovoltaicSidesPhasesAndModuleTexts) {
    TResultsData data;
    data.Solar.Stc.Uoc = {"41.2", "V"};
    data.Solar.Measured.Isc = {"8.7", "A"};
    data.Solar.Measured.U = {"35.0", "V"};
    data.Solar.PhaseP[3] = {"4.1", "kW"};
    data.Solar.ModuleName = "PV-250";
    data.Solar.TestStandard = "IEC_60891";
    data.Solar.WarnUoc = {"5", "%"};
    data.Solar.CurvePoints = 12;  // the point count of a curve, not a quantity
    const Quantities expected = {
        {"Stc.Uoc", "41.2", "V"},     {"Measured.U", "35.0", "V"},  {"Measured.Isc", "8.7", "A"},
        {"PhasePTotal", "4.1", "kW"}, {"ModuleName", "PV-250", ""}, {"TestStandard", "IEC_60891", ""},
        {"WarnUoc", "5", "%"},
    };
    EXPECT_EQ(DecodedQuantities(data, 66), expected);
}

// Fills one marked value into every family record, so that the quantities of
// a code show which record served it.
TResultsData EveryFamilyMarked() {
    // Each family gets a distinct text in one field with an empty unit, so each code yields
    // exactly one quantity, and its value names the family that was read.
    TResultsData d;
    d.Volt.U32 = {"volt", ""};
    d.Iso.R60 = {"iso", ""};
    d.Cont.RPE_lim = {"cont", ""};
    d.ZLine.Isc115 = {"zline", ""};
    d.ZLoop.Uc = {"zloop", ""};
    d.Rcd.Rlim = {"rcd", ""};
    d.Earth.Distance = {"earth", ""};
    d.Current.I2 = {"current", ""};
    d.Sensor.E = {"sensor", ""};
    d.Imd.ResistanceLimit = {"imd", ""};
    d.Isfl.Limit = {"isfl", ""};
    // Answers[5] is listed as Answers6: answers are numbered from one, unlike the harmonic lists.
    d.Visual.Answers[5] = "visual";
    d.ErtCont.Re_lim = {"ertcont", ""};
    d.Polar.U = {"polar", ""};
    d.CorrConn.Rnpe_lim = {"corrconn", ""};
    d.FoltLoop.Zphe_lim = {"foltloop", ""};
    d.FulSched.PartNumber = "fulsched";
    d.DomSched.PartNumber = "domsched";
    d.Function.PartNumber = "function";
    d.Ring.R1RNSum = {"ring", ""};
    d.ContAt.TestLeadKind = "contat";
    d.Varistor.It = {"varistor", ""};
    d.LoopRe.Re = {"loopre", ""};
    d.Rebt02.PartNumber = "rebt02";
    d.Rebt73.PartNumber = "rebt73";
    d.Rebt75.PartNumber = "rebt75";
    d.TouchVolt.Limit = "touchvolt";
    d.IncNeutr.Z_lim = {"incneutr", ""};
    d.VisualDcr.PartNumber = "dcr";
    d.VisualDpr.PartNumber = "dpr";
    d.VisualIcr.PartNumber = "icr";
    d.VisualIpr.PartNumber = "ipr";
    d.Rpe.R = {"rpe", ""};
    d.Zs.Uc = {"zs", ""};
    d.VisualEas.SafetyMeasure = "eas";
    d.Socket.Limit = {"socket", ""};
    d.Power.WaveText = "power";
    d.Solar.WarnUoc = {"solar", ""};
    // Index 4 of the analyser's distortion columns is named L31.
    d.UIf.CurrentDistortionAmpere[4] = {"uif", ""};
    d.VoltTo.Date = "voltto";
    d.IsoTo.Date = "isoto";
    d.DiagnTo.Date = "diagnto";
    d.StepVTo.Date = "stepvto";
    d.WithstTo.Date = "withstto";
    d.HvMt.Spare = {"hvmt", ""};
    d.DuMt.Spare2 = {"dumt", ""};
    d.R10aMt.Spare = {"r10amt", ""};
    d.MOhmMt.Spare = {"mohmmt", ""};
    d.DtMt.Spare = {"dtmt", ""};
    d.ContVolt.Ulim = {"contvolt", ""};
    d.StepVolt.Ulim = {"stepvolt", ""};
    d.ResMicro.Mode = "resmicro";
    d.VoltMicro.f = {"voltmicro", ""};
    return d;
}

// Each row's codes must return only that family's mark. A code that reads another family, or
// returns more than one quantity, fails the comparison.
TEST(DecodedQuantities, EachCodeReadsItsFamilyRecord) {
    const struct {
        std::vector<int> Codes;
        NamedQuantity Marked;
    } cases[] = {
        {{1, 101, 51}, {"U32", "volt", ""}},
        {{2, 102, 18, 55, 116}, {"R60", "iso", ""}},
        {{3, 103, 56}, {"RPE_lim", "cont", ""}},
        {{4, 104, 52}, {"Isc115", "zline", ""}},
        {{5, 105, 53}, {"Uc", "zloop", ""}},
        {{6, 106, 54}, {"Rlim", "rcd", ""}},
        {{8, 108, 57, 73}, {"Distance", "earth", ""}},
        {{9, 109, 58}, {"I2", "current", ""}},
        {{13, 113}, {"E", "sensor", ""}},
        {{14, 114, 69}, {"ResistanceLimit", "imd", ""}},
        {{15, 115, 68}, {"Limit", "isfl", ""}},
        {{16}, {"Answers6", "visual", ""}},
        {{17}, {"Re_lim", "ertcont", ""}},
        {{19, 26}, {"U", "polar", ""}},
        {{20}, {"Rnpe_lim", "corrconn", ""}},
        {{21}, {"Zphe_lim", "foltloop", ""}},
        {{22}, {"PartNumber", "fulsched", ""}},
        {{23}, {"PartNumber", "domsched", ""}},
        {{24}, {"PartNumber", "function", ""}},
        {{25, 125, 61, 63}, {"R1RNSum", "ring", ""}},
        {{27, 127, 62}, {"TestLeadKind", "contat", ""}},
        {{28, 41}, {"It", "varistor", ""}},
        {{29}, {"Re", "loopre", ""}},
        {{30}, {"PartNumber", "rebt02", ""}},
        {{31}, {"PartNumber", "rebt73", ""}},
        {{32}, {"PartNumber", "rebt75", ""}},
        {{33}, {"Limit", "touchvolt", ""}},
        {{35}, {"Z_lim", "incneutr", ""}},
        {{36}, {"PartNumber", "dcr", ""}},
        {{37}, {"PartNumber", "dpr", ""}},
        {{38}, {"PartNumber", "icr", ""}},
        {{39}, {"PartNumber", "ipr", ""}},
        {{40}, {"R", "rpe", ""}},
        {{42}, {"Uc", "zs", ""}},
        {{43}, {"SafetyMeasure", "eas", ""}},
        {{64}, {"Limit", "socket", ""}},
        {{65}, {"WaveText", "power", ""}},
        {{66}, {"WarnUoc", "solar", ""}},
        {{67}, {"CurrentDistortionAmpere L31", "uif", ""}},
        {{201}, {"Date", "voltto", ""}},
        {{202}, {"Date", "isoto", ""}},
        {{204}, {"Date", "diagnto", ""}},
        {{206}, {"Date", "stepvto", ""}},
        {{207}, {"Date", "withstto", ""}},
        {{301}, {"Spare", "hvmt", ""}},
        {{302}, {"Spare2", "dumt", ""}},
        {{303}, {"Spare", "r10amt", ""}},
        {{304}, {"Spare", "mohmmt", ""}},
        {{305}, {"Spare", "dtmt", ""}},
        {{71}, {"Ulim", "contvolt", ""}},
        {{72}, {"Ulim", "stepvolt", ""}},
        {{80}, {"Mode", "resmicro", ""}},
        {{81}, {"f", "voltmicro", ""}},
    };
    const TResultsData data = EveryFamilyMarked();
    for (const auto& c : cases) {
        for (const int code : c.Codes)
            EXPECT_EQ(DecodedQuantities(data, code), Quantities{c.Marked}) << code;
    }
    // Codes outside every group, including 0 and -1, return an empty list even though every family
    // holds a value.
    for (const int code : {0, 7, 10, 34, 44, 70, 107, 203, 306, -1})
        EXPECT_TRUE(DecodedQuantities(data, code).empty()) << code;
}

// A default TResultsData has only empty values, so no family lists anything.
TEST(DecodedQuantities, EmptyRecordGivesNothing) {
    const TResultsData data;
    for (const int code : {1, 2, 54, 65, 66, 67, 206})
        EXPECT_TRUE(DecodedQuantities(data, code).empty()) << code;
}

}  // namespace
}  // namespace veltro
