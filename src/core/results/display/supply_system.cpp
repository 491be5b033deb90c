/*
 * Stored supply-system numbers become display text here. SupplySystemName reads systems 1 to 5
 * from kSystemNames, and SupplySystemLine adds the label while letting 255 through with an empty
 * name.
 */
#include "core/results/display/supply_system.h"

#include <array>

#include "core/base/language.h"

namespace veltro {
namespace {

// The names of systems 1 to 5.
constexpr std::array<LangKey, 5> kSystemNames = {
    LangKey("Unit_SYS-TN/TT"), LangKey("Unit_SYS-IT"),    LangKey("Unit_SYS-RV55"),
    LangKey("Unit_SYS-RV63"),  LangKey("Unit_SYS-PP230"),
};

}  // namespace

std::string SupplySystemName(int system) {
    if (system < 1 || system > static_cast<int>(kSystemNames.size()))
        return {};
    // The index is system - 1 because the table starts at system 1.
    return LangText(kSystemNames[static_cast<std::size_t>(system - 1)]);
}

std::string SupplySystemLine(int system) {
    const bool named = system >= 1 && system <= static_cast<int>(kSystemNames.size());
    if (!named && system != kUnnamedSupplySystem)
        return {};
    return LangText("System_7") + ": " + SupplySystemName(system);
}

}  // namespace veltro
