#pragma once

// Field layouts written as data: one rule per field number, naming what the
// field fills in the family record (a quantity with its base unit, a text, a
// setting) and how the field text becomes the value. Every layout file writes
// its tables with these rules.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/model/result_value.h"
#include "core/results/decode/decode_context.h"
#include "core/results/decode/value_text.h"

namespace veltro {

// How a field text is stored.
enum class FieldKind : uint8_t {
    Plain,         // the field text is the value of the quantity
    Named,         // prefix splitting: a trailing prefix moves in front of the unit
    Dash,          // a text beginning with "-" is stored as "-" (not measured)
    NamedDash,     // both
    Text,          // a text member keeps the field text whole
    SupplySystem,  // the supply system "0" to "5" or "255"; any other value flags
    Setting,       // read by the rule's own reader (an enumerated setting, a text chosen by number)
    Skip,          // a field the layout sends but does not read
    Flag,          // a field this variant never sends: the record is of an unknown function
};

template <class Family>
struct FieldRule {
    int Field = 0;
    TResultValue Family::*Quantity = nullptr;
    const char* Unit = "";  // the base unit of the quantity
    FieldKind How = FieldKind::Plain;
    std::string Family::*Text = nullptr;          // FieldKind::Text
    TResultValue& (*Element)(Family&) = nullptr;  // a quantity inside an array or a record
    void (*Read)(DecodeContext&, Family&, std::string_view) = nullptr;  // FieldKind::Setting
};

// The rules of one layout variant.
template <class Family>
using FieldRules = std::span<const FieldRule<Family>>;

// A rule that names no member (the supply system, a field not read, a field
// that flags); it becomes a rule of whatever family its table is of.
struct FieldMark {
    int Field = 0;
    FieldKind How = FieldKind::Skip;

    template <class Family>
    constexpr operator FieldRule<Family>() const {
        return {.Field = Field, .How = How};
    }
};

constexpr FieldMark SupplySystemField(int field) {
    return {field, FieldKind::SupplySystem};
}
constexpr FieldMark UnreadField(int field) {
    return {field, FieldKind::Skip};
}
constexpr FieldMark FlaggedField(int field) {
    return {field, FieldKind::Flag};
}

template <class Family>
constexpr FieldRule<Family> TextField(int field, std::string Family::*text) {
    return {.Field = field, .How = FieldKind::Text, .Text = text};
}

template <class Family>
constexpr FieldRule<Family> SettingField(int field, void (*read)(DecodeContext&, Family&, std::string_view)) {
    return {.Field = field, .How = FieldKind::Setting, .Read = read};
}

namespace field_rules_detail {
template <class T>
struct MemberOf;
template <class C, class M>
struct MemberOf<M C::*> {
    using Class = C;
};
}  // namespace field_rules_detail

// The record that declares a member.
template <auto Member>
using ClassOfMember = typename field_rules_detail::MemberOf<decltype(Member)>::Class;

// Element `Index` of an array of quantities.
template <auto Array, std::size_t Index>
constexpr FieldRule<ClassOfMember<Array>> ElementField(int field, const char* unit,
                                                       FieldKind how = FieldKind::Plain) {
    using Family = ClassOfMember<Array>;
    return {.Field = field, .Unit = unit, .How = how, .Element = [](Family& family) -> TResultValue& {
                return (family.*Array)[Index];
            }};
}

// A quantity of a record that the family record holds.
template <auto Record, auto Member>
constexpr FieldRule<ClassOfMember<Record>> PartField(int field, const char* unit,
                                                     FieldKind how = FieldKind::Plain) {
    using Family = ClassOfMember<Record>;
    return {.Field = field, .Unit = unit, .How = how, .Element = [](Family& family) -> TResultValue& {
                return (family.*Record).*Member;
            }};
}

inline void StoreValue(TResultValue& quantity, FieldKind how, std::string_view text) {
    switch (how) {
        case FieldKind::Named:
            SetNamedValue(quantity, text);
            break;
        case FieldKind::Dash:
            SetDashValue(quantity, text);
            break;
        case FieldKind::NamedDash:
            SetNamedDashValue(quantity, text);
            break;
        default:
            SetValue(quantity, text);
            break;
    }
}

// The quantity a rule fills; nullptr for a rule of a text or a setting.
template <class Family>
TResultValue* QuantityOf(Family& family, const FieldRule<Family>& rule) {
    if (rule.Quantity != nullptr)
        return &(family.*rule.Quantity);
    if (rule.Element != nullptr)
        return &rule.Element(family);
    return nullptr;
}

// Sets the base unit of every quantity the rules name.
template <class Family>
void SetBaseUnits(Family& family, std::type_identity_t<FieldRules<Family>> rules) {
    for (const FieldRule<Family>& rule : rules) {
        if (TResultValue* quantity = QuantityOf(family, rule))
            quantity->Unit = rule.Unit;
    }
}

// The same for the rules of every variant of a layout.
template <class Family>
void SetAllBaseUnits(Family& family,
                     std::initializer_list<std::type_identity_t<FieldRules<Family>>> variants) {
    for (const FieldRules<Family> rules : variants)
        SetBaseUnits(family, rules);
}

// The rule of `field`; nullptr when no rule names it.
template <class Family>
const FieldRule<Family>* FindRule(std::type_identity_t<FieldRules<Family>> rules, int field) {
    for (const FieldRule<Family>& rule : rules) {
        if (rule.Field == field)
            return &rule;
    }
    return nullptr;
}

// Stores the field text by one rule.
template <class Family>
void ReadRule(DecodeContext& context, Family& family, const FieldRule<Family>& rule, std::string_view text) {
    switch (rule.How) {
        case FieldKind::Plain:
        case FieldKind::Named:
        case FieldKind::Dash:
        case FieldKind::NamedDash:
            StoreValue(*QuantityOf(family, rule), rule.How, text);
            break;
        case FieldKind::Text:
            family.*rule.Text = std::string(text);
            break;
        case FieldKind::SupplySystem:
            context.ReadSupplySystem(family, text);
            break;
        case FieldKind::Setting:
            rule.Read(context, family, text);
            break;
        case FieldKind::Skip:
            break;
        case FieldKind::Flag:
            context.Flag();
            break;
    }
}

// Stores the field by its rule; false when no rule names the field.
template <class Family>
bool ReadByRules(DecodeContext& context, Family& family, std::type_identity_t<FieldRules<Family>> rules,
                 int field, std::string_view text) {
    const FieldRule<Family>* rule = FindRule<Family>(rules, field);
    if (rule == nullptr)
        return false;
    ReadRule(context, family, *rule, text);
    return true;
}

// What a field that no rule of the layout names does.
enum class ExtraField { Ignore, Flag };

// Fields 3 and 4 as most layouts read them: field 3 the sub-function, one of
// `subFunctions` (an empty list: field 3 is not read); field 4 the status.
// False for any other field.
template <class Family>
bool ReadSubFunctionAndStatus(DecodeContext& context, Family& family, int field, std::string_view text,
                              std::initializer_list<int> subFunctions) {
    if (field == 3) {
        if (subFunctions.size() != 0)
            context.ReadSetting(family.SubFunction, text, subFunctions);
        return true;
    }
    if (field == 4) {
        context.ReadStatus(family, text);
        return true;
    }
    return false;
}

// The rule most layouts share: fields 3 and 4 as above, later fields by
// `rules`. The caller picks the rules of the variant that the sub-function
// read earlier selects.
template <class Family>
void ReadLayoutField(DecodeContext& context, Family& family, int field, std::string_view text,
                     std::initializer_list<int> subFunctions, std::type_identity_t<FieldRules<Family>> rules,
                     ExtraField extra) {
    if (ReadSubFunctionAndStatus(context, family, field, text, subFunctions))
        return;
    if (!ReadByRules<Family>(context, family, rules, field, text) && extra == ExtraField::Flag)
        context.Flag();
}

// A layout of one table, filling the family record `Member` of the decoded
// values: its base units, and its fields (field 3 not read, field 4 the
// status, the rest by the table).
template <auto Member, const auto& kRules>
void TableUnits(TResultsData& data) {
    SetBaseUnits(data.*Member, kRules);
}

template <auto Member, const auto& kRules, ExtraField kExtra = ExtraField::Ignore>
void TableField(DecodeContext& context, int field, std::string_view text) {
    ReadLayoutField(context, context.Data.*Member, field, text, {}, kRules, kExtra);
}

// The base units of a layout with a table per variant (`kVariants`, an
// array of FieldRules).
template <auto Member, const auto& kVariants>
void VariantUnits(TResultsData& data) {
    for (const auto& rules : kVariants)
        SetBaseUnits(data.*Member, rules);
}

// Sets one base unit on several quantities.
inline void SetUnits(std::initializer_list<TResultValue*> quantities, const std::string& unit) {
    for (TResultValue* quantity : quantities)
        quantity->Unit = unit;
}

// Sets one base unit on every quantity of an array.
template <std::size_t N>
void SetUnits(std::array<TResultValue, N>& quantities, const std::string& unit) {
    for (TResultValue& quantity : quantities)
        quantity.Unit = unit;
}

}  // namespace veltro
