// Machine tester, codes 301 to 305.
//
// The download writes six decoded BCD values into fields 3 to 8; there is no sub-function and no status.
// Each value text already carries its unit ("1000V", "2.50mA", "*****MOhm"), so the quantities have no base
// unit and keep the text whole. Fields up to 8 that the table does not name are passed over; a field from 9
// on sets the unknown-function flag.
#include <array>

#include "core/results/function_layout.h"
#include "core/results/value_text.h"

namespace veltro {
namespace {

constexpr int kLastValueField = 8;

template <class Family>
struct MachineField {
    int Field = 0;
    TResultValue Family::*Value = nullptr;
};

using Hv = TFunct_HV_MT;
constexpr std::array<MachineField<Hv>, 4> kHighVoltageFields = {{
    {3, &Hv::I},
    {5, &Hv::U},
    {6, &Hv::Imax},
    {7, &Hv::Un},
}};

using Du = TFunct_dU_MT;
constexpr std::array<MachineField<Du>, 4> kVoltageDropFields = {{
    {3, &Du::dU},
    {4, &Du::I},
    {5, &Du::U},
    {6, &Du::dUmax},
}};

using R10a = TFunct_R10A_MT;
constexpr std::array<MachineField<R10a>, 4> kResistanceFields = {{
    {3, &R10a::R},
    {4, &R10a::I},
    {5, &R10a::U},
    {6, &R10a::Rmax},
}};

using MOhm = TFunct_MOhm_MT;
constexpr std::array<MachineField<MOhm>, 3> kInsulationFields = {{
    {3, &MOhm::R},
    {6, &MOhm::Rmin},
    {7, &MOhm::Un},
}};

using Dt = TFunct_dt_MT;
constexpr std::array<MachineField<Dt>, 2> kDischargeTimeFields = {{
    {3, &Dt::t},
    {7, &Dt::System},
}};

// The value texts carry their own units: nothing to set.
void NoBaseUnits(TResultsData&) {}

template <auto Family, const auto& Fields>
void MachineTesterField(DecodeContext& context, int field, std::string_view text) {
    auto& family = context.Data.*Family;
    for (const auto& row : Fields) {
        if (row.Field == field) {
            SetValue(family.*row.Value, text);
            return;
        }
    }
    if (field > kLastValueField)
        context.Flag();
}

constexpr std::array kLayouts = {
    FunctionLayout{301, NoBaseUnits, MachineTesterField<&TResultsData::HvMt, kHighVoltageFields>},
    FunctionLayout{302, NoBaseUnits, MachineTesterField<&TResultsData::DuMt, kVoltageDropFields>},
    FunctionLayout{303, NoBaseUnits, MachineTesterField<&TResultsData::R10aMt, kResistanceFields>},
    FunctionLayout{304, NoBaseUnits, MachineTesterField<&TResultsData::MOhmMt, kInsulationFields>},
    FunctionLayout{305, NoBaseUnits, MachineTesterField<&TResultsData::DtMt, kDischargeTimeFields>},
};

}  // namespace

std::span<const FunctionLayout> MachineTesterLayouts() {
    return kLayouts;
}

}  // namespace veltro
