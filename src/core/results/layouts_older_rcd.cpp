// The RCD test of the older installation testers, code 6 and its binary twin 106 (status mapping C).
//
// Field 3 names the test group: "0" trip time, "1" trip current (ramp), "2" automatic sequence, "3" contact
// voltage, and 10 to 21 the same tests on one phase (10 to 12 contact voltage, 13 to 15 trip time, 16 to 18
// trip current, 19 to 21 automatic sequence on L1/PE, L2/PE, L3/PE). Field 5 is the supply system, field 6
// Idn and field 7 the RCD type; from field 8 on the group decides. Under a reduced low voltage or PP230
// supply the contact-voltage test measures two contact voltages and two fault loop resistances.
#include <span>

#include "core/results/function_layout.h"
#include "core/results/value_text.h"

namespace veltro {
namespace {

enum class Read : uint8_t {
    Plain,  // the whole text is the value
    Named,  // a quantity with a name: prefix splitting
    Text,   // a setting kept as text
    Skip,   // not read
    Flag,   // a field this group never sends: the record is of an unknown function
};

struct RcdField {
    int Field;
    Read How;
    TResultValue TFunct_RCD::*Quantity = nullptr;
    std::string TFunct_RCD::*Setting = nullptr;
};

using R = TFunct_RCD;

constexpr RcdField kTripTime[] = {
    {8, Read::Text, nullptr, &R::Multiplier},
    {9, Read::Plain, &R::Ulim},
    {10, Read::Named, &R::t},
    {11, Read::Plain, &R::Uc},
    {12, Read::Flag},
    {13, Read::Flag},
    {14, Read::Flag},
    {15, Read::Skip},
    {16, Read::Flag},
    {17, Read::Flag},
};

constexpr RcdField kTripCurrent[] = {
    {8, Read::Plain, &R::Ulim}, {9, Read::Named, &R::I}, {10, Read::Plain, &R::Uci}, {11, Read::Named, &R::t},
    {12, Read::Flag},           {13, Read::Flag},        {14, Read::Flag},           {15, Read::Skip},
    {16, Read::Flag},           {17, Read::Flag},
};

// Trip times at ½ ×, 1 ×, 5 × and 2 × Idn, each at 0° and 180°, then the DC trip times; fields after 19
// carry further values that are not read.
constexpr RcdField kAutomatic[] = {
    {8, Read::Plain, &R::Ulim},    {9, Read::Named, &R::t12_0},   {10, Read::Named, &R::t12_180},
    {11, Read::Named, &R::t1_0},   {12, Read::Named, &R::t1_180}, {13, Read::Named, &R::t5_0},
    {14, Read::Named, &R::t5_180}, {15, Read::Plain, &R::Uc},     {16, Read::Named, &R::t2_0},
    {17, Read::Named, &R::t2_180}, {18, Read::Named, &R::tdc_0},  {19, Read::Named, &R::tdc_180},
};

// Contact voltage under TN/TT and IT: one contact voltage, its fault loop resistance and the largest
// resistance allowed (Rmax, kept as Rlim).
constexpr RcdField kContactVoltage[] = {
    {8, Read::Plain, &R::Ulim}, {9, Read::Plain, &R::Uc},
    {10, Read::Plain, &R::Rl},  {11, Read::Plain, &R::Rlim},
    {12, Read::Skip},           {13, Read::Flag},
    {14, Read::Flag},           {15, Read::Skip},
    {16, Read::Flag},           {17, Read::Flag},
};

constexpr RcdField kTwoContactVoltages[] = {
    {8, Read::Plain, &R::Ulim}, {9, Read::Plain, &R::Uc1},  {10, Read::Plain, &R::Rl1},
    {11, Read::Plain, &R::Uc2}, {12, Read::Plain, &R::Rl2}, {13, Read::Flag},
    {14, Read::Flag},           {15, Read::Skip},           {16, Read::Flag},
    {17, Read::Flag},
};

// The fields from 8 on of the record's group; a field after the table is not read.
std::span<const RcdField> GroupFields(const TFunct_RCD& rcd) {
    switch (rcd.SubFunction) {
        case 0:
        case 13:
        case 14:
        case 15:
            return kTripTime;
        case 1:
        case 16:
        case 17:
        case 18:
            return kTripCurrent;
        case 2:
        case 19:
        case 20:
        case 21:
            return kAutomatic;
        default: {
            const bool twoContactVoltages = rcd.SupplySystem >= 3 && rcd.SupplySystem <= 5;
            if (twoContactVoltages)
                return kTwoContactVoltages;
            return kContactVoltage;
        }
    }
}

void RcdUnits(TResultsData& data) {
    TFunct_RCD& rcd = data.Rcd;
    for (TResultValue* current : {&rcd.I, &rcd.Id_0, &rcd.Id_180, &rcd.Idc_0, &rcd.Idc_180, &rcd.Idn})
        current->Unit = "A";
    for (TResultValue* voltage : {&rcd.Uci, &rcd.Uc, &rcd.Uc1, &rcd.Uc2, &rcd.Ulim})
        voltage->Unit = "V";
    for (TResultValue* time : {&rcd.t, &rcd.t12_0, &rcd.t12_180, &rcd.t1_0, &rcd.t1_180, &rcd.t5_0,
                               &rcd.t5_180, &rcd.t2_0, &rcd.t2_180, &rcd.tdc_0, &rcd.tdc_180})
        time->Unit = "s";
    for (TResultValue* resistance : {&rcd.Rl, &rcd.Rl1, &rcd.Rl2, &rcd.Rlim})
        resistance->Unit = kOhm;
}

void ReadRcdField(DecodeContext& context, int field, std::string_view text) {
    TFunct_RCD& rcd = context.Data.Rcd;
    switch (field) {
        case 3:
            if (const auto group =
                    context.ReadEnum(text, {0, 1, 2, 3, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}))
                rcd.SubFunction = static_cast<uint8_t>(*group);
            return;
        case 4:
            context.ReadStatus(rcd, text);
            return;
        case 5:
            context.ReadSupplySystem(rcd, text);
            return;
        case 6:
            SetNamedValue(rcd.Idn, text);
            return;
        case 7:
            rcd.RcdType = std::string(text);
            return;
        default:
            break;
    }
    for (const RcdField& rule : GroupFields(rcd)) {
        if (rule.Field != field)
            continue;
        switch (rule.How) {
            case Read::Plain:
                SetValue(rcd.*rule.Quantity, text);
                break;
            case Read::Named:
                SetNamedValue(rcd.*rule.Quantity, text);
                break;
            case Read::Text:
                rcd.*rule.Setting = std::string(text);
                break;
            case Read::Skip:
                break;
            case Read::Flag:
                context.Flag();
                break;
        }
        return;
    }
}

}  // namespace

FunctionLayout OlderRcdLayout() {
    return {6, RcdUnits, ReadRcdField};
}

}  // namespace veltro
