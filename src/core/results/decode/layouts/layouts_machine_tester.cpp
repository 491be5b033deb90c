// Machine tester, codes 301 to 305.
//
// The download writes six decoded BCD values into fields 3 to 8; there is no sub-function and no status.
// Each value text already carries its unit ("1000V", "2.50mA", "*****MOhm"), so the quantities have no base
// unit and keep the text whole. Fields up to 8 that the table does not name are passed over; a field from 9
// on sets the unknown-function flag.
#include <array>

#include "core/results/decode/function_layout.h"
#include "core/results/decode/layouts/layout_field_rules.h"

namespace veltro {
namespace {

constexpr int kLastValueField = 8;

using Hv = TFunct_HV_MT;
constexpr FieldRule<Hv> kHighVoltageFields[] = {{3, &Hv::I}, {5, &Hv::U}, {6, &Hv::Imax}, {7, &Hv::Un}};

using Du = TFunct_dU_MT;
constexpr FieldRule<Du> kVoltageDropFields[] = {{3, &Du::dU}, {4, &Du::I}, {5, &Du::U}, {6, &Du::dUmax}};

using R10a = TFunct_R10A_MT;
constexpr FieldRule<R10a> kResistanceFields[] = {
    {3, &R10a::R}, {4, &R10a::I}, {5, &R10a::U}, {6, &R10a::Rmax}};

using MOhm = TFunct_MOhm_MT;
constexpr FieldRule<MOhm> kInsulationFields[] = {{3, &MOhm::R}, {6, &MOhm::Rmin}, {7, &MOhm::Un}};

using Dt = TFunct_dt_MT;
constexpr FieldRule<Dt> kDischargeTimeFields[] = {{3, &Dt::t}, {7, &Dt::System}};

// Fields 3 on are values; the value texts carry their own units.
template <auto Member, const auto& kRules>
void MachineTesterField(DecodeContext& context, int field, std::string_view text) {
    if (!ReadByRules(context, context.Data.*Member, kRules, field, text) && field > kLastValueField)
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
