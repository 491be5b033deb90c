#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/result_value.h"
#include "core/results/verdicts/verdict.h"

namespace veltro {

// The decoded values of one result record. Decoding clears the whole record,
// sets the base units of the record's function and fills the fields of the
// function's family record; everything else stays empty.
//
// Every family record begins with its settings: the sub-function, the
// verdict, the supply system and a further per-function setting (connection,
// loop kind, limit kind …). Six families hold a second group of such settings.

struct FamilySettings {
    uint8_t SubFunction = 0;
    Verdict Status = Verdict::None;
    uint8_t SupplySystem = 0;
    uint8_t Setting = 0;
};

struct TFunct_VOLT : FamilySettings {
    // The phase-to-phase and phase-to-earth readings U12, U13, U23, U1pe and
    // U2pe use the same seven quantities.
    TResultValue Uln, Ulpe, Unpe, U21, U31, U32, f;
    uint8_t PhaseRotation = 0;
    // The second connection field of the older testers (codes 1 and 101): kept
    // as its number, 0 when the field held none.
    uint8_t SecondConnection = 0;
};

// The resistances an insulation test can measure, in declaration order; the
// test voltage Um of each is kept at the same index.
enum IsoResistance {
    kRln,
    kRocPlus,
    kRocMinus,
    kRoc,
    kRlpe,
    kRnpe,
    kR,
    kR12,
    kR13,
    kR23,
    kIsoResistanceCount
};

struct TFunct_ISO : FamilySettings {
    std::array<TResultValue, kIsoResistanceCount> R;
    std::array<TResultValue, kIsoResistanceCount> Um;
    TResultValue Uiso, Limit, Time, PI, DAR, R60;
};

struct TFunct_CONT : FamilySettings {
    std::string FuseFlag;
    TResultValue R, RPlus, RMinus, Limit, Rpe, Text598Value, Fuse_I, Uc, Limit559, Text596Value, RPEcal,
        RPE_lim;
};

struct TFunct_ZLINE : FamilySettings {
    TResultValue Z, Isc, R, Xl;
    std::string FuseType;
    TResultValue FuseCurrent, FuseTime, Isc_lim, Z_lim, IscMaxLN, IscMinLN, IscMax3ph, IscMin3ph, IscMax2ph,
        IscMin2ph, IscStd, dU_lim, dU, Zref, Isc038, Isc076, Isc115;
    FamilySettings Second;  // Second.Setting: the REBT mark
};

struct TFunct_ZLOOP : FamilySettings {
    TResultValue Z, Isc, Z1, Isc1, Z2, Isc2, R, Xl;
    std::string FuseType;
    TResultValue FuseCurrent, FuseTime, Isc_lim, Z_lim, IscMaxLPE, IscMinLPE, IscStd, Ub, RcdCurrent, Rlim,
        Uc;
    FamilySettings Second;  // Second.Setting: the REBT mark
};

struct TFunct_RCD : FamilySettings {
    TResultValue I, Uci, t, Uc, Uc1, Uc2;
    // Trip times at ½ ×, 1 ×, 5 × and 2 × Idn, each for 0° and 180°.
    TResultValue t12_0, t12_180, t1_0, t1_180, t5_0, t5_180, t2_0, t2_180;
    TResultValue tdc_0, tdc_180;  // DC trip times, positive and negative
    TResultValue Id_0, Id_180;    // ramp trip currents
    TResultValue Idc_0, Idc_180;  // DC trip currents, positive and negative
    TResultValue Rl, Rl1, Rl2, Idn;
    std::string RcdType, Multiplier;
    TResultValue Ulim, Rlim;
};

struct TFunct_EARTH : FamilySettings {
    TResultValue R, Re, Rc, Rp, Limit, Rho, Distance;
};

struct TFunct_CURRENT : FamilySettings {
    TResultValue I, Limit, I1, I2;
};

struct TFunct_SENSOR : FamilySettings {
    TResultValue E, Limit;
};

struct TFunct_IMD : FamilySettings {
    TResultValue R1, R2, I1, I2, CurrentLimit, ResistanceLimit;
    FamilySettings Second;
};

struct TFunct_ISFL : FamilySettings {
    TResultValue Isc1, Isc2, Limit;
};

struct TFunct_VISUAL : FamilySettings {
    std::array<std::string, 6> Answers;  // one per inspection group
};

struct TFunct_ERTCONT : FamilySettings {
    TResultValue R, RPlus, RMinus, Limit, TestCurrent;
    std::string FuseType;
    TResultValue CrossSection, FuseCurrent, Re_lim;
};

struct TFunct_POLAR : FamilySettings {
    TResultValue R, U;
    FamilySettings Second;
};

struct TFunct_CorrCONN : FamilySettings {
    TResultValue R, Rln, Rlpe, Rnpe, Rln_lim, Rlpe_lim, Rnpe_lim;
    FamilySettings Second;
};

struct TFunct_FOLTLOOP : FamilySettings {
    TResultValue Z, R, Z1, Z2;
    std::string ProtectiveDevice, FuseType;
    TResultValue CrossSection1, CrossSection2, FuseCurrent, Rphe_lim, Time, Zphe_lim;
};

// Inspection schedules: one answer character per inspection item and the
// part number of the schedule.
struct InspectionAnswers : FamilySettings {
    std::string Answers, PartNumber;
};
using TFunct_FULSCHED = InspectionAnswers;
using TFunct_DOMSCHED = InspectionAnswers;
using TFunct_FUNCTION = InspectionAnswers;
using TFunct_REBT_02 = InspectionAnswers;
using TFunct_REBT_73 = InspectionAnswers;
using TFunct_REBT_75 = InspectionAnswers;
using TFunct_VISUAL_DCR = InspectionAnswers;
using TFunct_VISUAL_DPR = InspectionAnswers;
using TFunct_VISUAL_ICR = InspectionAnswers;
using TFunct_VISUAL_IPR = InspectionAnswers;

struct TFunct_RING : FamilySettings {
    // R1RN and R1R2 hold (R1+Rn)max and (R1+R2)max where the variant says so.
    TResultValue r1, rN, r2, R1RN, R1R2, r1rN4, r1r24;
    std::string Text;
    TResultValue RPlus, RMinus, Limit, R1RNSum;
};

struct TFunct_CONTAT : FamilySettings {
    TResultValue R2, R1R2, R, RPlus, RMinus, Limit, TestCurrent;
    std::string TestLeadKind;
};

struct TFunct_VARISTOR : FamilySettings {
    TResultValue U, Uac, LoLim, HiLim, It;
};

struct TFunct_LOOP_Re : FamilySettings {
    TResultValue Re;
};

struct TFunct_TCH_VOLT : FamilySettings {
    TResultValue Udc, Uac;
    std::string Limit;
};

struct TFunct_INC_NEUTR : FamilySettings {
    TResultValue Z, Isc, R, Xl, Z_lim;
};

struct TFunct_RPE : FamilySettings {
    TResultValue Limit, R;
};

struct TFunct_Zs : FamilySettings {
    TResultValue Limit, Zs, Idn;
    std::string RcdType;
    TResultValue Uc;
};

struct TFunct_VISUAL_EAS : FamilySettings {
    std::string SafetyMeasure;
};

struct TFunct_SOCKET : FamilySettings {
    TResultValue Rln, Rlpe, Rnpe, Rpe, Limit;
};

struct TFunct_POWER : FamilySettings {
    TResultValue P, S, Q, PF, THD_U, THD_I, EPlus, EMinus;
    std::string Time;
    TResultValue Uef, Ief;
    // The family record keeps a text after each list; no field of the
    // harmonics or wave-shape layouts fills them, so both stay empty.
    std::vector<TResultValue> VoltageHarmonics, CurrentHarmonics;
    std::string HarmonicsText;
    std::vector<TResultValue> VoltageSamples, CurrentSamples;
    std::string WaveText;
    // The counts the harmonics and wave-shape records give for their lists
    // (each list holds at most that many values: those the record carries).
    int32_t HarmonicCount = 0, SampleCount = 0;
};

// One side of a PV measurement: at standard test conditions or as measured.
struct SolarSide {
    TResultValue U, I, P;
    TResultValue Uoc, Isc, Umpp, Impp, Pmpp;
};

struct TFunct_SOLAR : FamilySettings {
    SolarSide Stc, Measured;
    TResultValue PmStc, EtaStc, PtMeasured, EtaMeasured;
    TResultValue Irr, T, Tcell_5, Tcell_10, Tcell_15;
    // Inverter: DC and AC side and the efficiency; per phase (three) and total.
    TResultValue InverterUdc, InverterUac, InverterIdc, InverterIac, InverterPdc, InverterPac, InverterEta;
    std::array<TResultValue, 3> PhaseU, PhaseI;
    std::array<TResultValue, 4> PhaseP, PhaseQ, PhaseS;  // three phases and the total
    TResultValue PhaseEta;
    std::string HiddenText;
    // The module data.
    std::string ModuleName;
    TResultValue Pmax, ModuleUmpp, ModuleImpp, ModuleUoc, ModuleIsc, ModuleSpare, NOCT, Alfa, Beta, Gamma, Rs;
    std::string TestStandard, IrradianceSensor;
    TResultValue IrrMin;
    std::string TemperatureSensor, ModulesInSeries, ModulesInParallel;
    TResultValue CorrectT, WarnIrr, WarnUoc;
    // The point count of a U-I curve record (0 for the other records); the
    // points themselves go to the structure item's curve table.
    int32_t CurvePoints = 0;
    FamilySettings Second;  // Second.Setting: temperature kind; Second.SubFunction: irradiance source
};

// Columns of the power analyser: L1 and L2 of the two-phase form, then L12,
// L23 and L31 of the three-phase form.
struct TFunct_UIf : FamilySettings {
    std::array<TResultValue, 5> U;
    std::array<TResultValue, 3> I;
    std::array<TResultValue, 5> PhiU;
    std::array<TResultValue, 3> PhiI;
    std::array<TResultValue, 2> PhiUI;
    TResultValue PhiUU;  // the angle between the two voltages of the two-phase form
    TResultValue PhiII, f;
    struct Phase {
        TResultValue P, Q;
        std::string QCharacter;
        TResultValue S, PF;
        std::string PFCharacter;
        TResultValue DPF;
    };
    std::array<Phase, 2> Phases;
    TResultValue TotalP, TotalQ;
    std::string TotalQCharacter;
    TResultValue TotalS, TotalPF;
    std::string TotalPFCharacter;
    std::array<TResultValue, 5> VoltageDistortionPercent, VoltageDistortionVolt;
    std::array<TResultValue, 5> CurrentDistortionPercent, CurrentDistortionAmpere;
};

struct TFunct_VOLT_TO : FamilySettings {
    TResultValue U, f;
    std::string Time, Date;
};

struct TFunct_ISO_TO : FamilySettings {
    TResultValue R, U, I, C, Rmax, Rmin, Un, tm, AVG, Lim;
    std::string Time, Date;
};

struct TFunct_DIAGN_TO : FamilySettings {
    TResultValue R, U, I, C, Rt1, Rt2, Rt3, DAR, PI, DD, Un, tm, t1, t2, t3, AVG;
    std::string Time, Date;
};

struct TFunct_STEPV_TO : FamilySettings {
    TResultValue R, U, I, C;
    std::array<TResultValue, 5> StepR, StepU;
    TResultValue Un, tm;
    std::array<TResultValue, 5> StepTime;
    TResultValue AVG;
    std::string Time, Date;
};

struct TFunct_WITHST_TO : FamilySettings {
    TResultValue U, I, Ustart, Uend, Itrigg, Tramp, Tend, tm, Tstart;
    std::string Time, Date;
};

struct TFunct_HV_MT : FamilySettings {
    TResultValue Un, Imax, I, U, Spare;
};

struct TFunct_dU_MT : FamilySettings {
    TResultValue dUmax, Spare1, dU, U, I, Spare2;
};

struct TFunct_R10A_MT : FamilySettings {
    TResultValue Rmax, R, I, U, Spare;
};

struct TFunct_MOhm_MT : FamilySettings {
    TResultValue Un, Rmin, R, Spare;
};

struct TFunct_dt_MT : FamilySettings {
    TResultValue System, t, Spare;
};

struct TFunct_CONTVOLT : FamilySettings {
    TResultValue U, Um, Iset, Igen, Iflt, Rinp, Ulim;
};
using TFunct_STEPVOLT = TFunct_CONTVOLT;

struct TFunct_RES_MICRO : FamilySettings {
    TResultValue Rx, RPlus, RMinus, Ux, Ix, Limit, Range, Duration, Amb, Ref;
    std::string Mode;
};

struct TFunct_VOLT_MICRO : FamilySettings {
    TResultValue U, f;
};

struct TResultsData {
    std::string Code;  // the function code text of the record decoded last
    TFunct_VOLT Volt;
    TFunct_ISO Iso;
    TFunct_CONT Cont;
    TFunct_ZLINE ZLine;
    TFunct_ZLOOP ZLoop;
    TFunct_RCD Rcd;
    TFunct_EARTH Earth;
    TFunct_CURRENT Current;
    TFunct_SENSOR Sensor;
    TFunct_IMD Imd;
    TFunct_ISFL Isfl;
    TFunct_VISUAL Visual;
    TFunct_ERTCONT ErtCont;
    TFunct_POLAR Polar;
    TFunct_CorrCONN CorrConn;
    TFunct_FOLTLOOP FoltLoop;
    TFunct_FULSCHED FulSched;
    TFunct_DOMSCHED DomSched;
    TFunct_FUNCTION Function;
    TFunct_RING Ring;
    TFunct_CONTAT ContAt;
    TFunct_VARISTOR Varistor;
    TFunct_LOOP_Re LoopRe;
    TFunct_REBT_02 Rebt02;
    TFunct_REBT_73 Rebt73;
    TFunct_REBT_75 Rebt75;
    TFunct_TCH_VOLT TouchVolt;
    TFunct_INC_NEUTR IncNeutr;
    TFunct_VISUAL_DCR VisualDcr;
    TFunct_VISUAL_DPR VisualDpr;
    TFunct_VISUAL_ICR VisualIcr;
    TFunct_VISUAL_IPR VisualIpr;
    TFunct_RPE Rpe;
    TFunct_Zs Zs;
    TFunct_VISUAL_EAS VisualEas;
    TFunct_SOCKET Socket;
    TFunct_POWER Power;
    TFunct_SOLAR Solar;
    TFunct_UIf UIf;
    TFunct_VOLT_TO VoltTo;
    TFunct_ISO_TO IsoTo;
    TFunct_DIAGN_TO DiagnTo;
    TFunct_STEPV_TO StepVTo;
    TFunct_WITHST_TO WithstTo;
    TFunct_HV_MT HvMt;
    TFunct_dU_MT DuMt;
    TFunct_R10A_MT R10aMt;
    TFunct_MOhm_MT MOhmMt;
    TFunct_dt_MT DtMt;
    TFunct_CONTVOLT ContVolt;
    TFunct_STEPVOLT StepVolt;
    TFunct_RES_MICRO ResMicro;
    TFunct_VOLT_MICRO VoltMicro;
};

}  // namespace veltro
