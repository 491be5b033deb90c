/*
 * Turns the decoded record of a function code into a flat list of named quantities, and also finds
 * that family's settings or resets it. Each family record type has a constexpr table of Quantity
 * rows, built by Q, At, In and InAt, that binds a member path to an output name through a
 * captureless lambda. Collect walks a table in row order and hands each member to the Add overload
 * matching its type, which drops empty values. kFamilies ties code lists to the collect, settings
 * and clear lambdas, and FamilyOf searches it, so all three public functions resolve a code the
 * same way; a code found in no family gives an empty list, null settings or false.
 */
#include "core/results/decode/quantity_list.h"

#include <algorithm>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace veltro {
namespace {

// The primary template is only declared; the partial specialisation below takes the class C out of
// a pointer-to-member type M C::*, so anything that is not a member pointer has no Class and fails
// to compile.
template <class T>
struct MemberPointer;
template <class C, class M>
struct MemberPointer<M C::*> {
    using Class = C;
};
// The record that declares a member.
template <auto Member>
using ClassOf = typename MemberPointer<decltype(Member)>::Class;

using QuantityList = std::vector<NamedQuantity>;

// Adds a quantity under its name when it holds a value.
void Add(QuantityList& out, std::string_view name, const TResultValue& value) {
    // An empty value text is taken as not measured, so a unit on its own is never listed.
    if (!value.Value.empty())
        out.push_back({std::string(name), value.Value, value.Unit});
}

// Text members are listed with an empty unit.
void Add(QuantityList& out, std::string_view name, const std::string& text) {
    if (!text.empty())
        out.push_back({std::string(name), text, {}});
}

// A setting byte that is a result in itself (the phase sequence); 0 is none.
void Add(QuantityList& out, std::string_view name, uint8_t number) {
    // The byte goes through std::to_string as a number, so 2 becomes the text "2", not a
    // character.
    if (number != 0)
        out.push_back({std::string(name), std::to_string(number), {}});
}

// A list of variable length: one quantity per element, the name followed by
// the element's index from 0.
void Add(QuantityList& out, std::string_view name, const std::vector<TResultValue>& values) {
    // Name "Uh" with three values gives "Uh0", "Uh1" and "Uh2". An empty element is skipped by the
    // overload above, but the later ones keep their own index, so the numbers can have gaps.
    for (std::size_t i = 0; i < values.size(); ++i)
        Add(out, std::string(name) + std::to_string(i), values[i]);
}

// One row of a family's quantity table: the quantity's name and how to add it.
template <class Family>
struct Quantity {
    // Stored in the row and passed to AddTo at collect time, so the lambdas need no capture.
    std::string_view Name;
    // A plain function pointer: the lambdas of Q, At, In and InAt capture nothing and convert to
    // it, which lets the tables be constexpr.
    void (*AddTo)(const Family& family, std::string_view name, QuantityList& out);
};

// A member of the family record.
template <auto Member>
constexpr Quantity<ClassOf<Member>> Q(std::string_view name) {
    // The member pointer is a template argument, so each row gets its own lambda; the Add overload
    // is chosen by the member's declared type.
    return {name, [](const ClassOf<Member>& family, std::string_view n, QuantityList& out) {
                Add(out, n, family.*Member);
            }};
}

// Element `Index` of an array member.
template <auto Member, std::size_t Index>
constexpr Quantity<ClassOf<Member>> At(std::string_view name) {
    // Index is fixed at compile time; At<&Iso::R, kRln> reads R[kRln].
    return {name, [](const ClassOf<Member>& family, std::string_view n, QuantityList& out) {
                Add(out, n, (family.*Member)[Index]);
            }};
}

// A member of a member record.
template <auto Outer, auto Inner>
constexpr Quantity<ClassOf<Outer>> In(std::string_view name) {
    // Reads one level deeper, as the Stc and Measured sides of the solar record do:
    // In<&Solar::Stc, &SolarSide::Uoc> reads Stc.Uoc.
    return {name, [](const ClassOf<Outer>& family, std::string_view n, QuantityList& out) {
                Add(out, n, (family.*Outer).*Inner);
            }};
}

// A member of element `Index` of an array of records.
template <auto Outer, std::size_t Index, auto Inner>
constexpr Quantity<ClassOf<Outer>> InAt(std::string_view name) {
    // InAt<&UIf::Phases, 1, &UIfPhase::Q> reads Phases[1].Q, the reactive power of the second
    // phase record.
    return {name, [](const ClassOf<Outer>& family, std::string_view n, QuantityList& out) {
                Add(out, n, (family.*Outer)[Index].*Inner);
            }};
}

// The quantity tables of the family records, each in declaration order.
// clang-format off

// The connection settings (Setting, SecondConnection) are settings of the
// test, not results: only the phase sequence is listed.
using Volt = TFunct_VOLT;
// Row order fixes the order of the output list; only rows with a value appear, so a list can be
// shorter than its table.
constexpr Quantity<Volt> kVolt[] = {
    Q<&Volt::Uln>("Uln"), Q<&Volt::Ulpe>("Ulpe"), Q<&Volt::Unpe>("Unpe"), Q<&Volt::U21>("U21"),
    Q<&Volt::U31>("U31"), Q<&Volt::U32>("U32"), Q<&Volt::f>("f"), Q<&Volt::PhaseRotation>("PhaseRotation")};

using Iso = TFunct_ISO;
// Resistances and measuring voltages use the same index constants, so "Um(Rlpe)" is the Um element
// at the Rlpe index; the ten R rows come first, then the ten Um rows, then the single results.
constexpr Quantity<Iso> kIso[] = {
    At<&Iso::R, kRln>("Rln"), At<&Iso::R, kRocPlus>("RocPlus"), At<&Iso::R, kRocMinus>("RocMinus"),
    At<&Iso::R, kRoc>("Roc"), At<&Iso::R, kRlpe>("Rlpe"), At<&Iso::R, kRnpe>("Rnpe"), At<&Iso::R, kR>("R"),
    At<&Iso::R, kR12>("R12"), At<&Iso::R, kR13>("R13"), At<&Iso::R, kR23>("R23"),
    At<&Iso::Um, kRln>("Um(Rln)"), At<&Iso::Um, kRocPlus>("Um(RocPlus)"),
    At<&Iso::Um, kRocMinus>("Um(RocMinus)"), At<&Iso::Um, kRoc>("Um(Roc)"), At<&Iso::Um, kRlpe>("Um(Rlpe)"),
    At<&Iso::Um, kRnpe>("Um(Rnpe)"), At<&Iso::Um, kR>("Um(R)"), At<&Iso::Um, kR12>("Um(R12)"),
    At<&Iso::Um, kR13>("Um(R13)"), At<&Iso::Um, kR23>("Um(R23)"), Q<&Iso::Uiso>("Uiso"),
    Q<&Iso::Limit>("Limit"), Q<&Iso::Time>("Time"), Q<&Iso::PI>("PI"), Q<&Iso::DAR>("DAR"),
    Q<&Iso::R60>("R60")};

using Cont = TFunct_CONT;
// Limits such as Limit and RPE_lim are listed beside the results, in the same way as any other
// member with a value.
constexpr Quantity<Cont> kCont[] = {
    Q<&Cont::FuseFlag>("FuseFlag"), Q<&Cont::R>("R"), Q<&Cont::RPlus>("RPlus"), Q<&Cont::RMinus>("RMinus"),
    Q<&Cont::Limit>("Limit"), Q<&Cont::Rpe>("Rpe"), Q<&Cont::Text598Value>("Text598Value"),
    Q<&Cont::Fuse_I>("Fuse_I"), Q<&Cont::Uc>("Uc"), Q<&Cont::Limit559>("Limit559"),
    Q<&Cont::Text596Value>("Text596Value"), Q<&Cont::RPEcal>("RPEcal"), Q<&Cont::RPE_lim>("RPE_lim")};

using ZLine = TFunct_ZLINE;
// Every row is a plain member; the fuse data and the limits are listed like the measured values.
constexpr Quantity<ZLine> kZLine[] = {
    Q<&ZLine::Z>("Z"), Q<&ZLine::Isc>("Isc"), Q<&ZLine::R>("R"), Q<&ZLine::Xl>("Xl"),
    Q<&ZLine::FuseType>("FuseType"), Q<&ZLine::FuseCurrent>("FuseCurrent"), Q<&ZLine::FuseTime>("FuseTime"),
    Q<&ZLine::Isc_lim>("Isc_lim"), Q<&ZLine::Z_lim>("Z_lim"), Q<&ZLine::IscMaxLN>("IscMaxLN"),
    Q<&ZLine::IscMinLN>("IscMinLN"), Q<&ZLine::IscMax3ph>("IscMax3ph"), Q<&ZLine::IscMin3ph>("IscMin3ph"),
    Q<&ZLine::IscMax2ph>("IscMax2ph"), Q<&ZLine::IscMin2ph>("IscMin2ph"), Q<&ZLine::IscStd>("IscStd"),
    Q<&ZLine::dU_lim>("dU_lim"), Q<&ZLine::dU>("dU"), Q<&ZLine::Zref>("Zref"), Q<&ZLine::Isc038>("Isc038"),
    Q<&ZLine::Isc076>("Isc076"), Q<&ZLine::Isc115>("Isc115")};

using ZLoop = TFunct_ZLOOP;
// Names such as Z, Isc and R repeat those of kZLine; they never meet in one list, as each code
// resolves to one family only.
constexpr Quantity<ZLoop> kZLoop[] = {
    Q<&ZLoop::Z>("Z"), Q<&ZLoop::Isc>("Isc"), Q<&ZLoop::Z1>("Z1"), Q<&ZLoop::Isc1>("Isc1"),
    Q<&ZLoop::Z2>("Z2"), Q<&ZLoop::Isc2>("Isc2"), Q<&ZLoop::R>("R"), Q<&ZLoop::Xl>("Xl"),
    Q<&ZLoop::FuseType>("FuseType"), Q<&ZLoop::FuseCurrent>("FuseCurrent"), Q<&ZLoop::FuseTime>("FuseTime"),
    Q<&ZLoop::Isc_lim>("Isc_lim"), Q<&ZLoop::Z_lim>("Z_lim"), Q<&ZLoop::IscMaxLPE>("IscMaxLPE"),
    Q<&ZLoop::IscMinLPE>("IscMinLPE"), Q<&ZLoop::IscStd>("IscStd"), Q<&ZLoop::Ub>("Ub"),
    Q<&ZLoop::RcdCurrent>("RcdCurrent"), Q<&ZLoop::Rlim>("Rlim"), Q<&ZLoop::Uc>("Uc")};

using Rcd = TFunct_RCD;
// The 0 and 180 variants are separate members, each listed under its own name.
constexpr Quantity<Rcd> kRcd[] = {
    Q<&Rcd::I>("I"), Q<&Rcd::Uci>("Uci"), Q<&Rcd::t>("t"), Q<&Rcd::Uc>("Uc"), Q<&Rcd::Uc1>("Uc1"),
    Q<&Rcd::Uc2>("Uc2"), Q<&Rcd::t12_0>("t12_0"), Q<&Rcd::t12_180>("t12_180"), Q<&Rcd::t1_0>("t1_0"),
    Q<&Rcd::t1_180>("t1_180"), Q<&Rcd::t5_0>("t5_0"), Q<&Rcd::t5_180>("t5_180"), Q<&Rcd::t2_0>("t2_0"),
    Q<&Rcd::t2_180>("t2_180"), Q<&Rcd::tdc_0>("tdc_0"), Q<&Rcd::tdc_180>("tdc_180"), Q<&Rcd::Id_0>("Id_0"),
    Q<&Rcd::Id_180>("Id_180"), Q<&Rcd::Idc_0>("Idc_0"), Q<&Rcd::Idc_180>("Idc_180"), Q<&Rcd::Rl>("Rl"),
    Q<&Rcd::Rl1>("Rl1"), Q<&Rcd::Rl2>("Rl2"), Q<&Rcd::Idn>("Idn"), Q<&Rcd::RcdType>("RcdType"),
    Q<&Rcd::Multiplier>("Multiplier"), Q<&Rcd::Ulim>("Ulim"), Q<&Rcd::Rlim>("Rlim")};

using Earth = TFunct_EARTH;
// Serves the codes 8, 108, 57 and 73, all of which fill the one Earth record.
constexpr Quantity<Earth> kEarth[] = {
    Q<&Earth::R>("R"), Q<&Earth::Re>("Re"), Q<&Earth::Rc>("Rc"), Q<&Earth::Rp>("Rp"),
    Q<&Earth::Limit>("Limit"), Q<&Earth::Rho>("Rho"), Q<&Earth::Distance>("Distance")};

using Current = TFunct_CURRENT;
// Serves the codes 9, 109 and 58.
constexpr Quantity<Current> kCurrent[] = {
    Q<&Current::I>("I"), Q<&Current::Limit>("Limit"), Q<&Current::I1>("I1"), Q<&Current::I2>("I2")};

using Sensor = TFunct_SENSOR;
// Serves the codes 13 and 113.
constexpr Quantity<Sensor> kSensor[] = {
    Q<&Sensor::E>("E"), Q<&Sensor::Limit>("Limit")};

using Imd = TFunct_IMD;
// Serves the codes 14, 114 and 69.
constexpr Quantity<Imd> kImd[] = {
    Q<&Imd::R1>("R1"), Q<&Imd::R2>("R2"), Q<&Imd::I1>("I1"), Q<&Imd::I2>("I2"),
    Q<&Imd::CurrentLimit>("CurrentLimit"), Q<&Imd::ResistanceLimit>("ResistanceLimit")};

using Isfl = TFunct_ISFL;
// Serves the codes 15, 115 and 68.
constexpr Quantity<Isfl> kIsfl[] = {
    Q<&Isfl::Isc1>("Isc1"), Q<&Isfl::Isc2>("Isc2"), Q<&Isfl::Limit>("Limit")};

using Visual = TFunct_VISUAL;
// The six answers are named from 1 though the array index starts at 0: element 0 is "Answers1".
constexpr Quantity<Visual> kVisual[] = {
    At<&Visual::Answers, 0>("Answers1"), At<&Visual::Answers, 1>("Answers2"),
    At<&Visual::Answers, 2>("Answers3"), At<&Visual::Answers, 3>("Answers4"),
    At<&Visual::Answers, 4>("Answers5"), At<&Visual::Answers, 5>("Answers6")};

using ErtCont = TFunct_ERTCONT;
// Serves code 17 only.
constexpr Quantity<ErtCont> kErtCont[] = {
    Q<&ErtCont::R>("R"), Q<&ErtCont::RPlus>("RPlus"), Q<&ErtCont::RMinus>("RMinus"),
    Q<&ErtCont::Limit>("Limit"), Q<&ErtCont::TestCurrent>("TestCurrent"), Q<&ErtCont::FuseType>("FuseType"),
    Q<&ErtCont::CrossSection>("CrossSection"), Q<&ErtCont::FuseCurrent>("FuseCurrent"),
    Q<&ErtCont::Re_lim>("Re_lim")};

using Polar = TFunct_POLAR;
// Serves the codes 19 and 26.
constexpr Quantity<Polar> kPolar[] = {
    Q<&Polar::R>("R"), Q<&Polar::U>("U")};

using CorrConn = TFunct_CorrCONN;
// The three limits follow the three resistances they belong to.
constexpr Quantity<CorrConn> kCorrConn[] = {
    Q<&CorrConn::R>("R"), Q<&CorrConn::Rln>("Rln"), Q<&CorrConn::Rlpe>("Rlpe"), Q<&CorrConn::Rnpe>("Rnpe"),
    Q<&CorrConn::Rln_lim>("Rln_lim"), Q<&CorrConn::Rlpe_lim>("Rlpe_lim"),
    Q<&CorrConn::Rnpe_lim>("Rnpe_lim")};

using FoltLoop = TFunct_FOLTLOOP;
// Serves code 21 only; the fuse and cross-section settings are listed as they are held in the
// record.
constexpr Quantity<FoltLoop> kFoltLoop[] = {
    Q<&FoltLoop::Z>("Z"), Q<&FoltLoop::R>("R"), Q<&FoltLoop::Z1>("Z1"), Q<&FoltLoop::Z2>("Z2"),
    Q<&FoltLoop::ProtectiveDevice>("ProtectiveDevice"), Q<&FoltLoop::FuseType>("FuseType"),
    Q<&FoltLoop::CrossSection1>("CrossSection1"), Q<&FoltLoop::CrossSection2>("CrossSection2"),
    Q<&FoltLoop::FuseCurrent>("FuseCurrent"), Q<&FoltLoop::Rphe_lim>("Rphe_lim"), Q<&FoltLoop::Time>("Time"),
    Q<&FoltLoop::Zphe_lim>("Zphe_lim")};

// One table for every family held as InspectionAnswers: codes 22, 23, 24, 30, 31, 32, 36, 37, 38
// and 39 all collect through it, each from its own member of the results.
constexpr Quantity<InspectionAnswers> kInspection[] = {
    Q<&InspectionAnswers::Answers>("Answers"), Q<&InspectionAnswers::PartNumber>("PartNumber")};

using Ring = TFunct_RING;
// Serves the codes 25, 125, 61 and 63.
constexpr Quantity<Ring> kRing[] = {
    Q<&Ring::r1>("r1"), Q<&Ring::rN>("rN"), Q<&Ring::r2>("r2"), Q<&Ring::R1RN>("R1RN"),
    Q<&Ring::R1R2>("R1R2"), Q<&Ring::r1rN4>("r1rN4"), Q<&Ring::r1r24>("r1r24"), Q<&Ring::Text>("Text"),
    Q<&Ring::RPlus>("RPlus"), Q<&Ring::RMinus>("RMinus"), Q<&Ring::Limit>("Limit"),
    Q<&Ring::R1RNSum>("R1RNSum")};

using ContAt = TFunct_CONTAT;
// Serves the codes 27, 127 and 62.
constexpr Quantity<ContAt> kContAt[] = {
    Q<&ContAt::R2>("R2"), Q<&ContAt::R1R2>("R1R2"), Q<&ContAt::R>("R"), Q<&ContAt::RPlus>("RPlus"),
    Q<&ContAt::RMinus>("RMinus"), Q<&ContAt::Limit>("Limit"), Q<&ContAt::TestCurrent>("TestCurrent"),
    Q<&ContAt::TestLeadKind>("TestLeadKind")};

using Varistor = TFunct_VARISTOR;
// Serves the codes 28 and 41.
constexpr Quantity<Varistor> kVaristor[] = {
    Q<&Varistor::U>("U"), Q<&Varistor::Uac>("Uac"), Q<&Varistor::LoLim>("LoLim"),
    Q<&Varistor::HiLim>("HiLim"), Q<&Varistor::It>("It")};

// A one-row table for code 29.
constexpr Quantity<TFunct_LOOP_Re> kLoopRe[] = {
    Q<&TFunct_LOOP_Re::Re>("Re")};

using TouchVolt = TFunct_TCH_VOLT;
// Serves code 33 only.
constexpr Quantity<TouchVolt> kTouchVolt[] = {
    Q<&TouchVolt::Udc>("Udc"), Q<&TouchVolt::Uac>("Uac"), Q<&TouchVolt::Limit>("Limit")};

using IncNeutr = TFunct_INC_NEUTR;
// Serves code 35 only.
constexpr Quantity<IncNeutr> kIncNeutr[] = {
    Q<&IncNeutr::Z>("Z"), Q<&IncNeutr::Isc>("Isc"), Q<&IncNeutr::R>("R"), Q<&IncNeutr::Xl>("Xl"),
    Q<&IncNeutr::Z_lim>("Z_lim")};

// Limit comes before R here, in the order of the record's members.
constexpr Quantity<TFunct_RPE> kRpe[] = {
    Q<&TFunct_RPE::Limit>("Limit"), Q<&TFunct_RPE::R>("R")};

using Zs = TFunct_Zs;
// The member Zs shares its name with the record alias; Q<&Zs::Zs> is the member inside the record.
constexpr Quantity<Zs> kZs[] = {
    Q<&Zs::Limit>("Limit"), Q<&Zs::Zs>("Zs"), Q<&Zs::Idn>("Idn"), Q<&Zs::RcdType>("RcdType"),
    Q<&Zs::Uc>("Uc")};

// A one-row table for code 43.
constexpr Quantity<TFunct_VISUAL_EAS> kVisualEas[] = {
    Q<&TFunct_VISUAL_EAS::SafetyMeasure>("SafetyMeasure")};

using Socket = TFunct_SOCKET;
// Serves code 64 only.
constexpr Quantity<Socket> kSocket[] = {
    Q<&Socket::Rln>("Rln"), Q<&Socket::Rlpe>("Rlpe"), Q<&Socket::Rnpe>("Rnpe"), Q<&Socket::Rpe>("Rpe"),
    Q<&Socket::Limit>("Limit")};

// The harmonics and wave samples are named as the records name them: "Uh",
// "Ih", "ScU" and "ScI" followed by the index from 0.
using Power = TFunct_POWER;
// Every sub-function of the power record fills the same record, so a list holds only the members
// that sub-function set; the four list members go through the vector overload and give one row per
// element.
constexpr Quantity<Power> kPower[] = {
    Q<&Power::P>("P"), Q<&Power::S>("S"), Q<&Power::Q>("Q"), Q<&Power::PF>("PF"), Q<&Power::THD_U>("THD_U"),
    Q<&Power::THD_I>("THD_I"), Q<&Power::EPlus>("EPlus"), Q<&Power::EMinus>("EMinus"),
    Q<&Power::Time>("Time"), Q<&Power::Uef>("Uef"), Q<&Power::Ief>("Ief"), Q<&Power::VoltageHarmonics>("Uh"),
    Q<&Power::CurrentHarmonics>("Ih"), Q<&Power::HarmonicsText>("HarmonicsText"),
    Q<&Power::VoltageSamples>("ScU"), Q<&Power::CurrentSamples>("ScI"), Q<&Power::WaveText>("WaveText")};

// PV quantities: the STC and the measured side, named by their path in the
// record ("Stc.Uoc", "Measured.P"); per-phase values numbered 1 to 3 and the
// total.
using Solar = TFunct_SOLAR;
// PhaseP, PhaseQ and PhaseS have a fourth element, index 3, listed as the total instead of a
// fourth phase; PhaseU and PhaseI list only indices 0 to 2.
constexpr Quantity<Solar> kSolar[] = {
    In<&Solar::Stc, &SolarSide::U>("Stc.U"), In<&Solar::Stc, &SolarSide::I>("Stc.I"),
    In<&Solar::Stc, &SolarSide::P>("Stc.P"), In<&Solar::Stc, &SolarSide::Uoc>("Stc.Uoc"),
    In<&Solar::Stc, &SolarSide::Isc>("Stc.Isc"), In<&Solar::Stc, &SolarSide::Umpp>("Stc.Umpp"),
    In<&Solar::Stc, &SolarSide::Impp>("Stc.Impp"), In<&Solar::Stc, &SolarSide::Pmpp>("Stc.Pmpp"),
    In<&Solar::Measured, &SolarSide::U>("Measured.U"), In<&Solar::Measured, &SolarSide::I>("Measured.I"),
    In<&Solar::Measured, &SolarSide::P>("Measured.P"), In<&Solar::Measured, &SolarSide::Uoc>("Measured.Uoc"),
    In<&Solar::Measured, &SolarSide::Isc>("Measured.Isc"),
    In<&Solar::Measured, &SolarSide::Umpp>("Measured.Umpp"),
    In<&Solar::Measured, &SolarSide::Impp>("Measured.Impp"),
    In<&Solar::Measured, &SolarSide::Pmpp>("Measured.Pmpp"), Q<&Solar::PmStc>("PmStc"),
    Q<&Solar::EtaStc>("EtaStc"), Q<&Solar::PtMeasured>("PtMeasured"), Q<&Solar::EtaMeasured>("EtaMeasured"),
    Q<&Solar::Irr>("Irr"), Q<&Solar::T>("T"), Q<&Solar::Tcell_5>("Tcell_5"), Q<&Solar::Tcell_10>("Tcell_10"),
    Q<&Solar::Tcell_15>("Tcell_15"), Q<&Solar::InverterUdc>("InverterUdc"),
    Q<&Solar::InverterUac>("InverterUac"), Q<&Solar::InverterIdc>("InverterIdc"),
    Q<&Solar::InverterIac>("InverterIac"), Q<&Solar::InverterPdc>("InverterPdc"),
    Q<&Solar::InverterPac>("InverterPac"), Q<&Solar::InverterEta>("InverterEta"),
    At<&Solar::PhaseU, 0>("PhaseU1"), At<&Solar::PhaseU, 1>("PhaseU2"), At<&Solar::PhaseU, 2>("PhaseU3"),
    At<&Solar::PhaseI, 0>("PhaseI1"), At<&Solar::PhaseI, 1>("PhaseI2"), At<&Solar::PhaseI, 2>("PhaseI3"),
    At<&Solar::PhaseP, 0>("PhaseP1"), At<&Solar::PhaseP, 1>("PhaseP2"), At<&Solar::PhaseP, 2>("PhaseP3"),
    At<&Solar::PhaseP, 3>("PhasePTotal"), At<&Solar::PhaseQ, 0>("PhaseQ1"), At<&Solar::PhaseQ, 1>("PhaseQ2"),
    At<&Solar::PhaseQ, 2>("PhaseQ3"), At<&Solar::PhaseQ, 3>("PhaseQTotal"), At<&Solar::PhaseS, 0>("PhaseS1"),
    At<&Solar::PhaseS, 1>("PhaseS2"), At<&Solar::PhaseS, 2>("PhaseS3"), At<&Solar::PhaseS, 3>("PhaseSTotal"),
    Q<&Solar::PhaseEta>("PhaseEta"), Q<&Solar::HiddenText>("HiddenText"),
    Q<&Solar::ModuleName>("ModuleName"), Q<&Solar::Pmax>("Pmax"), Q<&Solar::ModuleUmpp>("ModuleUmpp"),
    Q<&Solar::ModuleImpp>("ModuleImpp"), Q<&Solar::ModuleUoc>("ModuleUoc"),
    Q<&Solar::ModuleIsc>("ModuleIsc"), Q<&Solar::ModuleSpare>("ModuleSpare"), Q<&Solar::NOCT>("NOCT"),
    Q<&Solar::Alfa>("Alfa"), Q<&Solar::Beta>("Beta"), Q<&Solar::Gamma>("Gamma"), Q<&Solar::Rs>("Rs"),
    Q<&Solar::TestStandard>("TestStandard"), Q<&Solar::IrradianceSensor>("IrradianceSensor"),
    Q<&Solar::IrrMin>("IrrMin"), Q<&Solar::TemperatureSensor>("TemperatureSensor"),
    Q<&Solar::ModulesInSeries>("ModulesInSeries"), Q<&Solar::ModulesInParallel>("ModulesInParallel"),
    Q<&Solar::CorrectT>("CorrectT"), Q<&Solar::WarnIrr>("WarnIrr"), Q<&Solar::WarnUoc>("WarnUoc")};

// Power analyser columns: L1 and L2 of the two-phase form, L12, L23 and L31 of
// the three-phase form; the currents and current angles by column number.
using UIf = TFunct_UIf;
using UIfPhase = TFunct_UIf::Phase;
constexpr Quantity<UIf> kUIf[] = {
    At<&UIf::U, 0>("U L1"), At<&UIf::U, 1>("U L2"), At<&UIf::U, 2>("U L12"), At<&UIf::U, 3>("U L23"),
    At<&UIf::U, 4>("U L31"), At<&UIf::I, 0>("I1"), At<&UIf::I, 1>("I2"), At<&UIf::I, 2>("I3"),
    At<&UIf::PhiU, 0>("PhiU L1"), At<&UIf::PhiU, 1>("PhiU L2"), At<&UIf::PhiU, 2>("PhiU L12"),
    At<&UIf::PhiU, 3>("PhiU L23"), At<&UIf::PhiU, 4>("PhiU L31"), At<&UIf::PhiI, 0>("PhiI1"),
    At<&UIf::PhiI, 1>("PhiI2"), At<&UIf::PhiI, 2>("PhiI3"), At<&UIf::PhiUI, 0>("PhiUI L1"),
    At<&UIf::PhiUI, 1>("PhiUI L2"), Q<&UIf::PhiUU>("PhiUU"), Q<&UIf::PhiII>("PhiII"), Q<&UIf::f>("f"),
    InAt<&UIf::Phases, 0, &UIfPhase::P>("P L1"), InAt<&UIf::Phases, 0, &UIfPhase::Q>("Q L1"),
    InAt<&UIf::Phases, 0, &UIfPhase::QCharacter>("QCharacter L1"),
    InAt<&UIf::Phases, 0, &UIfPhase::S>("S L1"), InAt<&UIf::Phases, 0, &UIfPhase::PF>("PF L1"),
    InAt<&UIf::Phases, 0, &UIfPhase::PFCharacter>("PFCharacter L1"),
    InAt<&UIf::Phases, 0, &UIfPhase::DPF>("DPF L1"), InAt<&UIf::Phases, 1, &UIfPhase::P>("P L2"),
    InAt<&UIf::Phases, 1, &UIfPhase::Q>("Q L2"),
    InAt<&UIf::Phases, 1, &UIfPhase::QCharacter>("QCharacter L2"),
    InAt<&UIf::Phases, 1, &UIfPhase::S>("S L2"), InAt<&UIf::Phases, 1, &UIfPhase::PF>("PF L2"),
    InAt<&UIf::Phases, 1, &UIfPhase::PFCharacter>("PFCharacter L2"),
    InAt<&UIf::Phases, 1, &UIfPhase::DPF>("DPF L2"), Q<&UIf::TotalP>("TotalP"), Q<&UIf::TotalQ>("TotalQ"),
    Q<&UIf::TotalQCharacter>("TotalQCharacter"), Q<&UIf::TotalS>("TotalS"), Q<&UIf::TotalPF>("TotalPF"),
    Q<&UIf::TotalPFCharacter>("TotalPFCharacter"),
    At<&UIf::VoltageDistortionPercent, 0>("VoltageDistortionPercent L1"),
    At<&UIf::VoltageDistortionPercent, 1>("VoltageDistortionPercent L2"),
    At<&UIf::VoltageDistortionPercent, 2>("VoltageDistortionPercent L12"),
    At<&UIf::VoltageDistortionPercent, 3>("VoltageDistortionPercent L23"),
    At<&UIf::VoltageDistortionPercent, 4>("VoltageDistortionPercent L31"),
    At<&UIf::VoltageDistortionVolt, 0>("VoltageDistortionVolt L1"),
    At<&UIf::VoltageDistortionVolt, 1>("VoltageDistortionVolt L2"),
    At<&UIf::VoltageDistortionVolt, 2>("VoltageDistortionVolt L12"),
    At<&UIf::VoltageDistortionVolt, 3>("VoltageDistortionVolt L23"),
    At<&UIf::VoltageDistortionVolt, 4>("VoltageDistortionVolt L31"),
    At<&UIf::CurrentDistortionPercent, 0>("CurrentDistortionPercent L1"),
    At<&UIf::CurrentDistortionPercent, 1>("CurrentDistortionPercent L2"),
    At<&UIf::CurrentDistortionPercent, 2>("CurrentDistortionPercent L12"),
    At<&UIf::CurrentDistortionPercent, 3>("CurrentDistortionPercent L23"),
    At<&UIf::CurrentDistortionPercent, 4>("CurrentDistortionPercent L31"),
    At<&UIf::CurrentDistortionAmpere, 0>("CurrentDistortionAmpere L1"),
    At<&UIf::CurrentDistortionAmpere, 1>("CurrentDistortionAmpere L2"),
    At<&UIf::CurrentDistortionAmpere, 2>("CurrentDistortionAmpere L12"),
    At<&UIf::CurrentDistortionAmpere, 3>("CurrentDistortionAmpere L23"),
    At<&UIf::CurrentDistortionAmpere, 4>("CurrentDistortionAmpere L31")};

using VoltTo = TFunct_VOLT_TO;
// Time and Date are listed as quantities like the measured values.
constexpr Quantity<VoltTo> kVoltTo[] = {
    Q<&VoltTo::U>("U"), Q<&VoltTo::f>("f"), Q<&VoltTo::Time>("Time"), Q<&VoltTo::Date>("Date")};

using IsoTo = TFunct_ISO_TO;
// Serves code 202 only.
constexpr Quantity<IsoTo> kIsoTo[] = {
    Q<&IsoTo::R>("R"), Q<&IsoTo::U>("U"), Q<&IsoTo::I>("I"), Q<&IsoTo::C>("C"), Q<&IsoTo::Rmax>("Rmax"),
    Q<&IsoTo::Rmin>("Rmin"), Q<&IsoTo::Un>("Un"), Q<&IsoTo::tm>("tm"), Q<&IsoTo::AVG>("AVG"),
    Q<&IsoTo::Lim>("Lim"), Q<&IsoTo::Time>("Time"), Q<&IsoTo::Date>("Date")};

using DiagnTo = TFunct_DIAGN_TO;
// Serves code 204 only; the three timed resistances Rt1 to Rt3 sit beside their times t1 to t3
// further down.
constexpr Quantity<DiagnTo> kDiagnTo[] = {
    Q<&DiagnTo::R>("R"), Q<&DiagnTo::U>("U"), Q<&DiagnTo::I>("I"), Q<&DiagnTo::C>("C"),
    Q<&DiagnTo::Rt1>("Rt1"), Q<&DiagnTo::Rt2>("Rt2"), Q<&DiagnTo::Rt3>("Rt3"), Q<&DiagnTo::DAR>("DAR"),
    Q<&DiagnTo::PI>("PI"), Q<&DiagnTo::DD>("DD"), Q<&DiagnTo::Un>("Un"), Q<&DiagnTo::tm>("tm"),
    Q<&DiagnTo::t1>("t1"), Q<&DiagnTo::t2>("t2"), Q<&DiagnTo::t3>("t3"), Q<&DiagnTo::AVG>("AVG"),
    Q<&DiagnTo::Time>("Time"), Q<&DiagnTo::Date>("Date")};

using StepVTo = TFunct_STEPV_TO;
// The five steps of each array are named 1 to 5 from the indices 0 to 4.
constexpr Quantity<StepVTo> kStepVTo[] = {
    Q<&StepVTo::R>("R"), Q<&StepVTo::U>("U"), Q<&StepVTo::I>("I"), Q<&StepVTo::C>("C"),
    At<&StepVTo::StepR, 0>("StepR1"), At<&StepVTo::StepR, 1>("StepR2"), At<&StepVTo::StepR, 2>("StepR3"),
    At<&StepVTo::StepR, 3>("StepR4"), At<&StepVTo::StepR, 4>("StepR5"), At<&StepVTo::StepU, 0>("StepU1"),
    At<&StepVTo::StepU, 1>("StepU2"), At<&StepVTo::StepU, 2>("StepU3"), At<&StepVTo::StepU, 3>("StepU4"),
    At<&StepVTo::StepU, 4>("StepU5"), Q<&StepVTo::Un>("Un"), Q<&StepVTo::tm>("tm"),
    At<&StepVTo::StepTime, 0>("StepTime1"), At<&StepVTo::StepTime, 1>("StepTime2"),
    At<&StepVTo::StepTime, 2>("StepTime3"), At<&StepVTo::StepTime, 3>("StepTime4"),
    At<&StepVTo::StepTime, 4>("StepTime5"), Q<&StepVTo::AVG>("AVG"), Q<&StepVTo::Time>("Time"),
    Q<&StepVTo::Date>("Date")};

using WithstTo = TFunct_WITHST_TO;
// Serves code 207 only.
constexpr Quantity<WithstTo> kWithstTo[] = {
    Q<&WithstTo::U>("U"), Q<&WithstTo::I>("I"), Q<&WithstTo::Ustart>("Ustart"), Q<&WithstTo::Uend>("Uend"),
    Q<&WithstTo::Itrigg>("Itrigg"), Q<&WithstTo::Tramp>("Tramp"), Q<&WithstTo::Tend>("Tend"),
    Q<&WithstTo::tm>("tm"), Q<&WithstTo::Tstart>("Tstart"), Q<&WithstTo::Time>("Time"),
    Q<&WithstTo::Date>("Date")};

using HvMt = TFunct_HV_MT;
// Serves code 301 only.
constexpr Quantity<HvMt> kHvMt[] = {
    Q<&HvMt::Un>("Un"), Q<&HvMt::Imax>("Imax"), Q<&HvMt::I>("I"), Q<&HvMt::U>("U"),
    Q<&HvMt::Spare>("Spare")};

using DuMt = TFunct_dU_MT;
// Serves code 302 only.
constexpr Quantity<DuMt> kDuMt[] = {
    Q<&DuMt::dUmax>("dUmax"), Q<&DuMt::Spare1>("Spare1"), Q<&DuMt::dU>("dU"), Q<&DuMt::U>("U"),
    Q<&DuMt::I>("I"), Q<&DuMt::Spare2>("Spare2")};

using R10aMt = TFunct_R10A_MT;
// Serves code 303 only.
constexpr Quantity<R10aMt> kR10aMt[] = {
    Q<&R10aMt::Rmax>("Rmax"), Q<&R10aMt::R>("R"), Q<&R10aMt::I>("I"), Q<&R10aMt::U>("U"),
    Q<&R10aMt::Spare>("Spare")};

using MOhmMt = TFunct_MOhm_MT;
// Serves code 304 only.
constexpr Quantity<MOhmMt> kMOhmMt[] = {
    Q<&MOhmMt::Un>("Un"), Q<&MOhmMt::Rmin>("Rmin"), Q<&MOhmMt::R>("R"), Q<&MOhmMt::Spare>("Spare")};

using DtMt = TFunct_dt_MT;
// Serves code 305 only.
constexpr Quantity<DtMt> kDtMt[] = {
    Q<&DtMt::System>("System"), Q<&DtMt::t>("t"), Q<&DtMt::Spare>("Spare")};

using ContVolt = TFunct_CONTVOLT;
// Shared by the ContVolt record (code 71) and the StepVolt record (code 72), so both use the same
// record type.
constexpr Quantity<ContVolt> kContVolt[] = {
    Q<&ContVolt::U>("U"), Q<&ContVolt::Um>("Um"), Q<&ContVolt::Iset>("Iset"), Q<&ContVolt::Igen>("Igen"),
    Q<&ContVolt::Iflt>("Iflt"), Q<&ContVolt::Rinp>("Rinp"), Q<&ContVolt::Ulim>("Ulim")};

using ResMicro = TFunct_RES_MICRO;
// Serves code 80 only.
constexpr Quantity<ResMicro> kResMicro[] = {
    Q<&ResMicro::Rx>("Rx"), Q<&ResMicro::RPlus>("RPlus"), Q<&ResMicro::RMinus>("RMinus"),
    Q<&ResMicro::Ux>("Ux"), Q<&ResMicro::Ix>("Ix"), Q<&ResMicro::Limit>("Limit"),
    Q<&ResMicro::Range>("Range"), Q<&ResMicro::Duration>("Duration"), Q<&ResMicro::Amb>("Amb"),
    Q<&ResMicro::Ref>("Ref"), Q<&ResMicro::Mode>("Mode")};

using VoltMicro = TFunct_VOLT_MICRO;
// Serves code 81 only.
constexpr Quantity<VoltMicro> kVoltMicro[] = {
    Q<&VoltMicro::U>("U"), Q<&VoltMicro::f>("f")};
// clang-format on

template <class Family, std::size_t N>
QuantityList Collect(const Quantity<Family> (&table)[N], const Family& family) {
    // A new list per call, filled in table order.
    QuantityList out;
    // Each row gets its own name with the record, so one lambda form serves every table.
    for (const Quantity<Family>& quantity : table)
        quantity.AddTo(family, quantity.Name, out);
    return out;
}

// The family record that serves each code and its quantity table.
struct FamilyOfCodes {
    // Up to five codes per family; the places not given are 0 by aggregate initialisation, which
    // is why FamilyOf turns code 0 away first.
    std::array<int, 5> Codes;
    // Runs Collect over the family's table and its member of the results.
    QuantityList (*Collect)(const TResultsData& data);
    // Returns the family's member viewed as FamilySettings; every family record must bind to a
    // const FamilySettings reference for this to compile.
    const FamilySettings& (*Settings)(const TResultsData& data);
    // Value-initialises only that family's member; the other families keep their data.
    void (*Clear)(TResultsData& data);
};

// clang-format off
constexpr FamilyOfCodes kFamilies[] = {
    {{1, 101, 51}, [](const TResultsData& d) { return Collect(kVolt, d.Volt); },
     [](const TResultsData& d) -> const FamilySettings& { return d.Volt; },
     [](TResultsData& d) { d.Volt = {}; }},
    {{2, 102, 18, 55, 116}, [](const TResultsData& d) { return Collect(kIso, d.Iso); },
     [](const TResultsData& d) -> const FamilySettings& { return d.Iso; },
     [](TResultsData& d) { d.Iso = {}; }},
    {{3, 103, 56}, [](const TResultsData& d) { return Collect(kCont, d.Cont); },
     [](const TResultsData& d) -> const FamilySettings& { return d.Cont; },
     [](TResultsData& d) { d.Cont = {}; }},
    {{4, 104, 52}, [](const TResultsData& d) { return Collect(kZLine, d.ZLine); },
     [](const TResultsData& d) -> const FamilySettings& { return d.ZLine; },
     [](TResultsData& d) { d.ZLine = {}; }},
    {{5, 105, 53}, [](const TResultsData& d) { return Collect(kZLoop, d.ZLoop); },
     [](const TResultsData& d) -> const FamilySettings& { return d.ZLoop; },
     [](TResultsData& d) { d.ZLoop = {}; }},
    {{6, 106, 54}, [](const TResultsData& d) { return Collect(kRcd, d.Rcd); },
     [](const TResultsData& d) -> const FamilySettings& { return d.Rcd; },
     [](TResultsData& d) { d.Rcd = {}; }},
    {{8, 108, 57, 73}, [](const TResultsData& d) { return Collect(kEarth, d.Earth); },
     [](const TResultsData& d) -> const FamilySettings& { return d.Earth; },
     [](TResultsData& d) { d.Earth = {}; }},
    {{9, 109, 58}, [](const TResultsData& d) { return Collect(kCurrent, d.Current); },
     [](const TResultsData& d) -> const FamilySettings& { return d.Current; },
     [](TResultsData& d) { d.Current = {}; }},
    {{13, 113}, [](const TResultsData& d) { return Collect(kSensor, d.Sensor); },
     [](const TResultsData& d) -> const FamilySettings& { return d.Sensor; },
     [](TResultsData& d) { d.Sensor = {}; }},
    {{14, 114, 69}, [](const TResultsData& d) { return Collect(kImd, d.Imd); },
     [](const TResultsData& d) -> const FamilySettings& { return d.Imd; },
     [](TResultsData& d) { d.Imd = {}; }},
    {{15, 115, 68}, [](const TResultsData& d) { return Collect(kIsfl, d.Isfl); },
     [](const TResultsData& d) -> const FamilySettings& { return d.Isfl; },
     [](TResultsData& d) { d.Isfl = {}; }},
    {{16}, [](const TResultsData& d) { return Collect(kVisual, d.Visual); },
     [](const TResultsData& d) -> const FamilySettings& { return d.Visual; },
     [](TResultsData& d) { d.Visual = {}; }},
    {{17}, [](const TResultsData& d) { return Collect(kErtCont, d.ErtCont); },
     [](const TResultsData& d) -> const FamilySettings& { return d.ErtCont; },
     [](TResultsData& d) { d.ErtCont = {}; }},
    {{19, 26}, [](const TResultsData& d) { return Collect(kPolar, d.Polar); },
     [](const TResultsData& d) -> const FamilySettings& { return d.Polar; },
     [](TResultsData& d) { d.Polar = {}; }},
    {{20}, [](const TResultsData& d) { return Collect(kCorrConn, d.CorrConn); },
     [](const TResultsData& d) -> const FamilySettings& { return d.CorrConn; },
     [](TResultsData& d) { d.CorrConn = {}; }},
    {{21}, [](const TResultsData& d) { return Collect(kFoltLoop, d.FoltLoop); },
     [](const TResultsData& d) -> const FamilySettings& { return d.FoltLoop; },
     [](TResultsData& d) { d.FoltLoop = {}; }},
    {{22}, [](const TResultsData& d) { return Collect(kInspection, d.FulSched); },
     [](const TResultsData& d) -> const FamilySettings& { return d.FulSched; },
     [](TResultsData& d) { d.FulSched = {}; }},
    {{23}, [](const TResultsData& d) { return Collect(kInspection, d.DomSched); },
     [](const TResultsData& d) -> const FamilySettings& { return d.DomSched; },
     [](TResultsData& d) { d.DomSched = {}; }},
    {{24}, [](const TResultsData& d) { return Collect(kInspection, d.Function); },
     [](const TResultsData& d) -> const FamilySettings& { return d.Function; },
     [](TResultsData& d) { d.Function = {}; }},
    {{25, 125, 61, 63}, [](const TResultsData& d) { return Collect(kRing, d.Ring); },
     [](const TResultsData& d) -> const FamilySettings& { return d.Ring; },
     [](TResultsData& d) { d.Ring = {}; }},
    {{27, 127, 62}, [](const TResultsData& d) { return Collect(kContAt, d.ContAt); },
     [](const TResultsData& d) -> const FamilySettings& { return d.ContAt; },
     [](TResultsData& d) { d.ContAt = {}; }},
    {{28, 41}, [](const TResultsData& d) { return Collect(kVaristor, d.Varistor); },
     [](const TResultsData& d) -> const FamilySettings& { return d.Varistor; },
     [](TResultsData& d) { d.Varistor = {}; }},
    {{29}, [](const TResultsData& d) { return Collect(kLoopRe, d.LoopRe); },
     [](const TResultsData& d) -> const FamilySettings& { return d.LoopRe; },
     [](TResultsData& d) { d.LoopRe = {}; }},
    {{30}, [](const TResultsData& d) { return Collect(kInspection, d.Rebt02); },
     [](const TResultsData& d) -> const FamilySettings& { return d.Rebt02; },
     [](TResultsData& d) { d.Rebt02 = {}; }},
    {{31}, [](const TResultsData& d) { return Collect(kInspection, d.Rebt73); },
     [](const TResultsData& d) -> const FamilySettings& { return d.Rebt73; },
     [](TResultsData& d) { d.Rebt73 = {}; }},
    {{32}, [](const TResultsData& d) { return Collect(kInspection, d.Rebt75); },
     [](const TResultsData& d) -> const FamilySettings& { return d.Rebt75; },
     [](TResultsData& d) { d.Rebt75 = {}; }},
    {{33}, [](const TResultsData& d) { return Collect(kTouchVolt, d.TouchVolt); },
     [](const TResultsData& d) -> const FamilySettings& { return d.TouchVolt; },
     [](TResultsData& d) { d.TouchVolt = {}; }},
    {{35}, [](const TResultsData& d) { return Collect(kIncNeutr, d.IncNeutr); },
     [](const TResultsData& d) -> const FamilySettings& { return d.IncNeutr; },
     [](TResultsData& d) { d.IncNeutr = {}; }},
    {{36}, [](const TResultsData& d) { return Collect(kInspection, d.VisualDcr); },
     [](const TResultsData& d) -> const FamilySettings& { return d.VisualDcr; },
     [](TResultsData& d) { d.VisualDcr = {}; }},
    {{37}, [](const TResultsData& d) { return Collect(kInspection, d.VisualDpr); },
     [](const TResultsData& d) -> const FamilySettings& { return d.VisualDpr; },
     [](TResultsData& d) { d.VisualDpr = {}; }},
    {{38}, [](const TResultsData& d) { return Collect(kInspection, d.VisualIcr); },
     [](const TResultsData& d) -> const FamilySettings& { return d.VisualIcr; },
     [](TResultsData& d) { d.VisualIcr = {}; }},
    {{39}, [](const TResultsData& d) { return Collect(kInspection, d.VisualIpr); },
     [](const TResultsData& d) -> const FamilySettings& { return d.VisualIpr; },
     [](TResultsData& d) { d.VisualIpr = {}; }},
    {{40}, [](const TResultsData& d) { return Collect(kRpe, d.Rpe); },
     [](const TResultsData& d) -> const FamilySettings& { return d.Rpe; },
     [](TResultsData& d) { d.Rpe = {}; }},
    {{42}, [](const TResultsData& d) { return Collect(kZs, d.Zs); },
     [](const TResultsData& d) -> const FamilySettings& { return d.Zs; },
     [](TResultsData& d) { d.Zs = {}; }},
    {{43}, [](const TResultsData& d) { return Collect(kVisualEas, d.VisualEas); },
     [](const TResultsData& d) -> const FamilySettings& { return d.VisualEas; },
     [](TResultsData& d) { d.VisualEas = {}; }},
    {{64}, [](const TResultsData& d) { return Collect(kSocket, d.Socket); },
     [](const TResultsData& d) -> const FamilySettings& { return d.Socket; },
     [](TResultsData& d) { d.Socket = {}; }},
    {{65}, [](const TResultsData& d) { return Collect(kPower, d.Power); },
     [](const TResultsData& d) -> const FamilySettings& { return d.Power; },
     [](TResultsData& d) { d.Power = {}; }},
    {{66}, [](const TResultsData& d) { return Collect(kSolar, d.Solar); },
     [](const TResultsData& d) -> const FamilySettings& { return d.Solar; },
     [](TResultsData& d) { d.Solar = {}; }},
    {{67}, [](const TResultsData& d) { return Collect(kUIf, d.UIf); },
     [](const TResultsData& d) -> const FamilySettings& { return d.UIf; },
     [](TResultsData& d) { d.UIf = {}; }},
    {{201}, [](const TResultsData& d) { return Collect(kVoltTo, d.VoltTo); },
     [](const TResultsData& d) -> const FamilySettings& { return d.VoltTo; },
     [](TResultsData& d) { d.VoltTo = {}; }},
    {{202}, [](const TResultsData& d) { return Collect(kIsoTo, d.IsoTo); },
     [](const TResultsData& d) -> const FamilySettings& { return d.IsoTo; },
     [](TResultsData& d) { d.IsoTo = {}; }},
    {{204}, [](const TResultsData& d) { return Collect(kDiagnTo, d.DiagnTo); },
     [](const TResultsData& d) -> const FamilySettings& { return d.DiagnTo; },
     [](TResultsData& d) { d.DiagnTo = {}; }},
    {{206}, [](const TResultsData& d) { return Collect(kStepVTo, d.StepVTo); },
     [](const TResultsData& d) -> const FamilySettings& { return d.StepVTo; },
     [](TResultsData& d) { d.StepVTo = {}; }},
    {{207}, [](const TResultsData& d) { return Collect(kWithstTo, d.WithstTo); },
     [](const TResultsData& d) -> const FamilySettings& { return d.WithstTo; },
     [](TResultsData& d) { d.WithstTo = {}; }},
    {{301}, [](const TResultsData& d) { return Collect(kHvMt, d.HvMt); },
     [](const TResultsData& d) -> const FamilySettings& { return d.HvMt; },
     [](TResultsData& d) { d.HvMt = {}; }},
    {{302}, [](const TResultsData& d) { return Collect(kDuMt, d.DuMt); },
     [](const TResultsData& d) -> const FamilySettings& { return d.DuMt; },
     [](TResultsData& d) { d.DuMt = {}; }},
    {{303}, [](const TResultsData& d) { return Collect(kR10aMt, d.R10aMt); },
     [](const TResultsData& d) -> const FamilySettings& { return d.R10aMt; },
     [](TResultsData& d) { d.R10aMt = {}; }},
    {{304}, [](const TResultsData& d) { return Collect(kMOhmMt, d.MOhmMt); },
     [](const TResultsData& d) -> const FamilySettings& { return d.MOhmMt; },
     [](TResultsData& d) { d.MOhmMt = {}; }},
    {{305}, [](const TResultsData& d) { return Collect(kDtMt, d.DtMt); },
     [](const TResultsData& d) -> const FamilySettings& { return d.DtMt; },
     [](TResultsData& d) { d.DtMt = {}; }},
    {{71}, [](const TResultsData& d) { return Collect(kContVolt, d.ContVolt); },
     [](const TResultsData& d) -> const FamilySettings& { return d.ContVolt; },
     [](TResultsData& d) { d.ContVolt = {}; }},
    {{72}, [](const TResultsData& d) { return Collect(kContVolt, d.StepVolt); },
     [](const TResultsData& d) -> const FamilySettings& { return d.StepVolt; },
     [](TResultsData& d) { d.StepVolt = {}; }},
    {{80}, [](const TResultsData& d) { return Collect(kResMicro, d.ResMicro); },
     [](const TResultsData& d) -> const FamilySettings& { return d.ResMicro; },
     [](TResultsData& d) { d.ResMicro = {}; }},
    {{81}, [](const TResultsData& d) { return Collect(kVoltMicro, d.VoltMicro); },
     [](const TResultsData& d) -> const FamilySettings& { return d.VoltMicro; },
     [](TResultsData& d) { d.VoltMicro = {}; }},
};
// clang-format on

// The family of a code; code 0 is no function (the unused places of a code
// list hold 0).
const FamilyOfCodes* FamilyOf(int code) {
    // Without this check code 0 would match the first family with a spare place: the Volt entry,
    // whose codes are {1, 101, 51, 0, 0}.
    if (code == 0)
        return nullptr;
    // Linear search in table order, so the first family that lists a code serves it.
    for (const FamilyOfCodes& family : kFamilies) {
        if (std::find(family.Codes.begin(), family.Codes.end(), code) != family.Codes.end())
            return &family;
    }
    // A code listed by no family, such as 7 or 10, has no family.
    return nullptr;
}

}  // namespace

// An unknown code gives an empty list, and so does a known code whose record holds no values.
std::vector<NamedQuantity> DecodedQuantities(const TResultsData& data, int code) {
    const FamilyOfCodes* family = FamilyOf(code);
    return family != nullptr ? family->Collect(data) : std::vector<NamedQuantity>{};
}

// The pointer refers into data, so it is valid only while data is.
const FamilySettings* DecodedSettings(const TResultsData& data, int code) {
    const FamilyOfCodes* family = FamilyOf(code);
    return family != nullptr ? &family->Settings(data) : nullptr;
}

// Returns whether the code has a family, not whether its record held anything; a known code always
// gives true.
bool ClearDecodedFamily(TResultsData& data, int code) {
    const FamilyOfCodes* family = FamilyOf(code);
    if (family == nullptr)
        return false;
    family->Clear(data);
    return true;
}

}  // namespace veltro
