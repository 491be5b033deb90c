// High-voltage insulation testers, codes 201 to 207.
//
// Field 3 is the sub-function: "0" plain, "1" and "2" with a recorded graph; any other value is taken as
// plain. Field 4 is the status (mapping A for 201 and 202, B for 204, 206 and 207); "9" is accepted and
// gives no verdict. Fields 5 onwards follow one table per code; a field beyond the table sets the
// unknown-function flag.
#include <array>
#include <string>

#include "core/results/function_layout.h"
#include "core/results/value_text.h"

namespace veltro {
namespace {

constexpr const char* kVolt = "V";
constexpr const char* kAmpere = "A";
constexpr const char* kFarad = "F";
constexpr const char* kHertz = "Hz";
constexpr const char* kSecond = "s";

// One field of a high-voltage record: a quantity (optionally one of five step values) or a text.
template <class Family>
struct HvField {
    int Field = 0;
    TResultValue Family::*Value = nullptr;
    // Points to an array of five values, and Step picks the element, so a row with Steps set fills
    // one step of a series.
    std::array<TResultValue, 5> Family::*Steps = nullptr;
    int Step = 0;
    // A row with Text set stores the field unchanged and has no unit.
    std::string Family::*Text = nullptr;
    const char* Unit = "";
    bool NamedWhenPlain = false;  // prefix splitting, but only in the plain sub-function
};

// Each builder sets only one of Value, Steps and Text, and QuantityOf and HighVoltageField rely on
// this. An empty unit marks a value without one, such as tm or AVG.
template <class Family>
constexpr HvField<Family> Quantity(int field, TResultValue Family::*value, const char* unit = "") {
    return {.Field = field, .Value = value, .Unit = unit};
}

template <class Family>
constexpr HvField<Family> NamedWhenPlain(int field, TResultValue Family::*value, const char* unit) {
    return {.Field = field, .Value = value, .Unit = unit, .NamedWhenPlain = true};
}

template <class Family>
constexpr HvField<Family> StepValue(int field, std::array<TResultValue, 5> Family::*steps, int step,
                                    const char* unit = "") {
    return {.Field = field, .Steps = steps, .Step = step, .Unit = unit};
}

template <class Family>
constexpr HvField<Family> Text(int field, std::string Family::*text) {
    return {.Field = field, .Text = text};
}

// Returns null only for a text row, which HighVoltageUnits then skips.
template <class Family>
TResultValue* QuantityOf(Family& family, const HvField<Family>& row) {
    if (row.Value != nullptr)
        return &(family.*row.Value);
    if (row.Steps != nullptr)
        return &(family.*row.Steps)[static_cast<std::size_t>(row.Step)];
    return nullptr;
}

using Volt = TFunct_VOLT_TO;
// Time and Date are kept as text, exactly as the record gives them.
constexpr std::array kVoltageFields = {
    Quantity(5, &Volt::U, kVolt),
    Quantity(6, &Volt::f, kHertz),
    Text(7, &Volt::Time),
    Text(8, &Volt::Date),
};

using Iso = TFunct_ISO_TO;
constexpr std::array kInsulationFields = {
    Quantity(5, &Iso::R, kOhm),    Quantity(6, &Iso::U, kVolt),   Quantity(7, &Iso::I, kAmpere),
    Quantity(8, &Iso::C, kFarad),  Quantity(9, &Iso::Rmax, kOhm), Quantity(10, &Iso::Rmin, kOhm),
    Quantity(11, &Iso::Un, kVolt), Quantity(12, &Iso::tm),        Text(13, &Iso::Time),
    Text(14, &Iso::Date),          Quantity(15, &Iso::AVG),       Quantity(16, &Iso::Lim, kOhm),
};

using Diagn = TFunct_DIAGN_TO;
// Fields 17 to 19 are the only rows in this file built with NamedWhenPlain.
constexpr std::array kDiagnosticFields = {
    Quantity(5, &Diagn::R, kOhm),
    Quantity(6, &Diagn::U, kVolt),
    Quantity(7, &Diagn::I, kAmpere),
    Quantity(8, &Diagn::C, kFarad),
    Quantity(9, &Diagn::Rt1, kOhm),
    Quantity(10, &Diagn::Rt2, kOhm),
    Quantity(11, &Diagn::Rt3, kOhm),
    Quantity(12, &Diagn::DAR),
    Quantity(13, &Diagn::PI),
    Quantity(14, &Diagn::DD),
    Quantity(15, &Diagn::Un, kVolt),
    Quantity(16, &Diagn::tm),
    NamedWhenPlain(17, &Diagn::t1, kSecond),
    NamedWhenPlain(18, &Diagn::t2, kSecond),
    NamedWhenPlain(19, &Diagn::t3, kSecond),
    Text(20, &Diagn::Time),
    Text(21, &Diagn::Date),
    Quantity(22, &Diagn::AVG),
};

using StepV = TFunct_STEPV_TO;
// Fields 9 to 13 fill StepR[0] to StepR[4], fields 14 to 18 fill StepU, and fields 21 to 25 fill
// StepTime. For example, field 12 sets StepR[3].
constexpr std::array kStepVoltageFields = {
    Quantity(5, &StepV::R, kOhm),
    Quantity(6, &StepV::U, kVolt),
    Quantity(7, &StepV::I, kAmpere),
    Quantity(8, &StepV::C, kFarad),
    StepValue(9, &StepV::StepR, 0, kOhm),
    StepValue(10, &StepV::StepR, 1, kOhm),
    StepValue(11, &StepV::StepR, 2, kOhm),
    StepValue(12, &StepV::StepR, 3, kOhm),
    StepValue(13, &StepV::StepR, 4, kOhm),
    StepValue(14, &StepV::StepU, 0, kVolt),
    StepValue(15, &StepV::StepU, 1, kVolt),
    StepValue(16, &StepV::StepU, 2, kVolt),
    StepValue(17, &StepV::StepU, 3, kVolt),
    StepValue(18, &StepV::StepU, 4, kVolt),
    Quantity(19, &StepV::Un, kVolt),
    Quantity(20, &StepV::tm),
    StepValue(21, &StepV::StepTime, 0),
    StepValue(22, &StepV::StepTime, 1),
    StepValue(23, &StepV::StepTime, 2),
    StepValue(24, &StepV::StepTime, 3),
    StepValue(25, &StepV::StepTime, 4),
    Text(26, &StepV::Time),
    Text(27, &StepV::Date),
    Quantity(28, &StepV::AVG),
};

using Withst = TFunct_WITHST_TO;
// Tramp, Tend, tm and Tstart carry no unit, because Quantity's default leaves it empty.
constexpr std::array kWithstandFields = {
    Quantity(5, &Withst::U, kVolt),
    Quantity(6, &Withst::I, kAmpere),
    Quantity(7, &Withst::Ustart, kVolt),
    Quantity(8, &Withst::Uend, kVolt),
    Quantity(9, &Withst::Itrigg, kAmpere),
    Quantity(10, &Withst::Tramp),
    Quantity(11, &Withst::Tend),
    Quantity(12, &Withst::tm),
    Text(13, &Withst::Time),
    Text(14, &Withst::Date),
    Quantity(15, &Withst::Tstart),
};

// Family is a member pointer into TResultsData and Fields a reference to one of the static tables,
// so each instantiation serves one code. Every step row sets the unit of its own element.
template <auto Family, const auto& Fields>
void HighVoltageUnits(TResultsData& data) {
    auto& family = data.*Family;
    for (const auto& row : Fields) {
        if (TResultValue* quantity = QuantityOf(family, row))
            quantity->Unit = row.Unit;
    }
}

template <auto Family, const auto& Fields>
void HighVoltageField(DecodeContext& context, int field, std::string_view text) {
    auto& family = context.Data.*Family;
    if (field == 3) {
        // The graph variants 1 and 2 are kept; anything else reads as the plain variant 0.
        const std::optional<int> subFunction = FieldNumber(text);
        // Example: "2" is kept as 2, while "7" or a text that is not a number gives 0.
        family.SubFunction = subFunction == 1 || subFunction == 2 ? static_cast<uint8_t>(*subFunction) : 0;
        return;
    }
    if (field == 4) {
        if (text != "9")
            context.ReadStatus(family, text);  // "9": stored without a verdict
        return;
    }
    // The first row carrying the field's number is used.
    for (const auto& row : Fields) {
        if (row.Field != field)
            continue;
        if (row.Text != nullptr) {
            family.*row.Text = std::string(text);
        } else if (row.NamedWhenPlain && family.SubFunction == 0) {
            // Whether t1 to t3 get prefix splitting depends on the SubFunction stored when field 3
            // was read, so field 3 must be read before fields 17 to 19. Under a graph sub-function
            // these fields are read plainly.
            SetNamedValue(*QuantityOf(family, row), text);
        } else {
            // Rows that are not text rows always hold Value or Steps, so the dereference has a
            // target.
            SetValue(*QuantityOf(family, row), text);
        }
        return;
    }
    context.Flag();  // beyond the last field of the code
}

// Each code's unit setter and field reader are built from the same family member and field table,
// so editing a table changes both.
constexpr std::array kLayouts = {
    FunctionLayout{201, HighVoltageUnits<&TResultsData::VoltTo, kVoltageFields>,
                   HighVoltageField<&TResultsData::VoltTo, kVoltageFields>},
    FunctionLayout{202, HighVoltageUnits<&TResultsData::IsoTo, kInsulationFields>,
                   HighVoltageField<&TResultsData::IsoTo, kInsulationFields>},
    FunctionLayout{204, HighVoltageUnits<&TResultsData::DiagnTo, kDiagnosticFields>,
                   HighVoltageField<&TResultsData::DiagnTo, kDiagnosticFields>},
    FunctionLayout{206, HighVoltageUnits<&TResultsData::StepVTo, kStepVoltageFields>,
                   HighVoltageField<&TResultsData::StepVTo, kStepVoltageFields>},
    FunctionLayout{207, HighVoltageUnits<&TResultsData::WithstTo, kWithstandFields>,
                   HighVoltageField<&TResultsData::WithstTo, kWithstandFields>},
};

}  // namespace

// Returns a span over the static table, valid for the life of the program.
std::span<const FunctionLayout> HighVoltageLayouts() {
    return kLayouts;
}

}  // namespace veltro
