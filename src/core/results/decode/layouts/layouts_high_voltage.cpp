// High-voltage insulation testers, codes 201 to 207.
//
// Field 3 is the sub-function: "0" plain, "1" and "2" with a recorded graph; any other value is taken as
// plain. Field 4 is the status (mapping A for 201 and 202, B for 204, 206 and 207); "9" is accepted and
// gives no verdict. Fields 5 onwards follow one table per code; a field beyond the table sets the
// unknown-function flag.
#include <array>
#include <string>
#include <type_traits>

#include "core/results/decode/function_layout.h"
#include "core/results/decode/layouts/layout_field_rules.h"
#include "core/results/decode/value_text.h"

namespace veltro {
namespace {

constexpr const char* kFarad = "F";

// Rules marked named split the prefix only in the plain sub-function; the graph variants keep the text whole.
constexpr FieldKind kNamedWhenPlain = FieldKind::Named;

using Volt = TFunct_VOLT_TO;
constexpr FieldRule<Volt> kVoltageFields[] = {
    {5, &Volt::U, kVolt},
    {6, &Volt::f, kHertz},
    TextField(7, &Volt::Time),
    TextField(8, &Volt::Date),
};

using Iso = TFunct_ISO_TO;
constexpr FieldRule<Iso> kInsulationFields[] = {
    {5, &Iso::R, kOhm},        {6, &Iso::U, kVolt},       {7, &Iso::I, kAmpere}, {8, &Iso::C, kFarad},
    {9, &Iso::Rmax, kOhm},     {10, &Iso::Rmin, kOhm},    {11, &Iso::Un, kVolt}, {12, &Iso::tm},
    TextField(13, &Iso::Time), TextField(14, &Iso::Date), {15, &Iso::AVG},       {16, &Iso::Lim, kOhm},
};

using Diagn = TFunct_DIAGN_TO;
constexpr FieldRule<Diagn> kDiagnosticFields[] = {
    {5, &Diagn::R, kOhm},
    {6, &Diagn::U, kVolt},
    {7, &Diagn::I, kAmpere},
    {8, &Diagn::C, kFarad},
    {9, &Diagn::Rt1, kOhm},
    {10, &Diagn::Rt2, kOhm},
    {11, &Diagn::Rt3, kOhm},
    {12, &Diagn::DAR},
    {13, &Diagn::PI},
    {14, &Diagn::DD},
    {15, &Diagn::Un, kVolt},
    {16, &Diagn::tm},
    {17, &Diagn::t1, kSecond, kNamedWhenPlain},
    {18, &Diagn::t2, kSecond, kNamedWhenPlain},
    {19, &Diagn::t3, kSecond, kNamedWhenPlain},
    TextField(20, &Diagn::Time),
    TextField(21, &Diagn::Date),
    {22, &Diagn::AVG},
};

using StepV = TFunct_STEPV_TO;
constexpr FieldRule<StepV> kStepVoltageFields[] = {
    {5, &StepV::R, kOhm},
    {6, &StepV::U, kVolt},
    {7, &StepV::I, kAmpere},
    {8, &StepV::C, kFarad},
    ElementField<&StepV::StepR, 0>(9, kOhm),
    ElementField<&StepV::StepR, 1>(10, kOhm),
    ElementField<&StepV::StepR, 2>(11, kOhm),
    ElementField<&StepV::StepR, 3>(12, kOhm),
    ElementField<&StepV::StepR, 4>(13, kOhm),
    ElementField<&StepV::StepU, 0>(14, kVolt),
    ElementField<&StepV::StepU, 1>(15, kVolt),
    ElementField<&StepV::StepU, 2>(16, kVolt),
    ElementField<&StepV::StepU, 3>(17, kVolt),
    ElementField<&StepV::StepU, 4>(18, kVolt),
    {19, &StepV::Un, kVolt},
    {20, &StepV::tm},
    ElementField<&StepV::StepTime, 0>(21, ""),
    ElementField<&StepV::StepTime, 1>(22, ""),
    ElementField<&StepV::StepTime, 2>(23, ""),
    ElementField<&StepV::StepTime, 3>(24, ""),
    ElementField<&StepV::StepTime, 4>(25, ""),
    TextField(26, &StepV::Time),
    TextField(27, &StepV::Date),
    {28, &StepV::AVG},
};

using Withst = TFunct_WITHST_TO;
constexpr FieldRule<Withst> kWithstandFields[] = {
    {5, &Withst::U, kVolt},        {6, &Withst::I, kAmpere},
    {7, &Withst::Ustart, kVolt},   {8, &Withst::Uend, kVolt},
    {9, &Withst::Itrigg, kAmpere}, {10, &Withst::Tramp},
    {11, &Withst::Tend},           {12, &Withst::tm},
    TextField(13, &Withst::Time),  TextField(14, &Withst::Date),
    {15, &Withst::Tstart},
};

template <auto Member, const auto& kRules>
void HighVoltageField(DecodeContext& context, int field, std::string_view text) {
    auto& family = context.Data.*Member;
    using Family = std::remove_reference_t<decltype(family)>;
    if (field == 3) {
        // The graph variants 1 and 2 are kept; anything else reads as the plain variant 0.
        const std::optional<int> subFunction = FieldNumber(text);
        family.SubFunction = subFunction == 1 || subFunction == 2 ? static_cast<uint8_t>(*subFunction) : 0;
        return;
    }
    if (field == 4) {
        if (text != "9")
            context.ReadStatus(family, text);  // "9": stored without a verdict
        return;
    }
    const FieldRule<Family>* rule = FindRule<Family>(kRules, field);
    if (rule == nullptr) {
        context.Flag();  // beyond the last field of the code
        return;
    }
    FieldRule<Family> read = *rule;
    if (read.How == kNamedWhenPlain && family.SubFunction != 0)
        read.How = FieldKind::Plain;
    ReadRule(context, family, read, text);
}

constexpr std::array kLayouts = {
    FunctionLayout{201, TableUnits<&TResultsData::VoltTo, kVoltageFields>,
                   HighVoltageField<&TResultsData::VoltTo, kVoltageFields>},
    FunctionLayout{202, TableUnits<&TResultsData::IsoTo, kInsulationFields>,
                   HighVoltageField<&TResultsData::IsoTo, kInsulationFields>},
    FunctionLayout{204, TableUnits<&TResultsData::DiagnTo, kDiagnosticFields>,
                   HighVoltageField<&TResultsData::DiagnTo, kDiagnosticFields>},
    FunctionLayout{206, TableUnits<&TResultsData::StepVTo, kStepVoltageFields>,
                   HighVoltageField<&TResultsData::StepVTo, kStepVoltageFields>},
    FunctionLayout{207, TableUnits<&TResultsData::WithstTo, kWithstandFields>,
                   HighVoltageField<&TResultsData::WithstTo, kWithstandFields>},
};

}  // namespace

std::span<const FunctionLayout> HighVoltageLayouts() {
    return kLayouts;
}

}  // namespace veltro
