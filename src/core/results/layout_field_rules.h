#pragma once

// Field layouts written as data: one rule per field number, naming the
// quantity of the family record that the field fills, its base unit and how
// the field text becomes the value.

#include <span>
#include <string_view>
#include <type_traits>

#include "core/results/result_value.h"
#include "core/results/value_text.h"

namespace veltro {

enum class Kind {
    Plain,      // the field text is the value
    Named,      // prefix splitting: a trailing prefix moves in front of the unit
    Dash,       // a text beginning with "-" is stored as "-" (not measured)
    NamedDash,  // both
};

template <class Family>
struct FieldRule {
    int Field = 0;
    TResultValue Family::*Quantity = nullptr;
    const char* Unit = "";  // the base unit
    Kind How = Kind::Plain;
};

// The rules of one layout variant.
template <class Family>
using FieldRules = std::span<const FieldRule<Family>>;

inline void StoreValue(TResultValue& quantity, Kind how, std::string_view text) {
    switch (how) {
        case Kind::Plain:
            SetValue(quantity, text);
            break;
        case Kind::Named:
            SetNamedValue(quantity, text);
            break;
        case Kind::Dash:
            SetDashValue(quantity, text);
            break;
        case Kind::NamedDash:
            SetNamedDashValue(quantity, text);
            break;
    }
}

// Sets the base unit of every quantity the rules name.
template <class Family>
void SetBaseUnits(Family& family, std::type_identity_t<FieldRules<Family>> rules) {
    for (const FieldRule<Family>& rule : rules)
        (family.*rule.Quantity).Unit = rule.Unit;
}

// Stores the field by its rule; false when no rule names the field.
template <class Family>
bool ReadByRules(Family& family, std::type_identity_t<FieldRules<Family>> rules, int field,
                 std::string_view text) {
    for (const FieldRule<Family>& rule : rules) {
        if (rule.Field == field) {
            StoreValue(family.*rule.Quantity, rule.How, text);
            return true;
        }
    }
    return false;
}

}  // namespace veltro
