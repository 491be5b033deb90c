#pragma once

#include <string>
#include <vector>

#include "core/results/decode/results_data.h"

namespace veltro {

// One decoded quantity under a stable short name: the member name of the
// family record ("Uln", "t1_0", "FuseType"), the column or conductor for the
// elements of arrays ("Um(Rlpe)", "U L12", "PhaseP2") and a 0-based index for
// lists of variable length ("Uh3", "ScI0"). A text setting has an empty unit.
struct NamedQuantity {
    std::string Name;
    std::string Value;
    std::string Unit;

    bool operator==(const NamedQuantity&) const = default;
};

// The quantities of the family record that serves `code`, in the record's
// declaration order, only those whose value text is not empty (a not-measured
// "-" is listed). The setting bytes of the record (sub-function, verdict,
// supply system and the per-function settings, the connections of a voltage
// record among them) and the counts of the lists and curve points are not
// listed; the phase sequence of a voltage record is, as "PhaseRotation", when
// it is not 0. An unknown code gives no quantities.
std::vector<NamedQuantity> DecodedQuantities(const TResultsData& data, int code);

// The settings (sub-function, verdict, supply system …) of the family record
// that serves `code`; nullptr for an unknown code.
const FamilySettings* DecodedSettings(const TResultsData& data, int code);

// Empties the family record that serves `code`; false for an unknown code.
bool ClearDecodedFamily(TResultsData& data, int code);

}  // namespace veltro
