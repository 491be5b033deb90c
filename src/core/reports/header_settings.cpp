/*
 * Loads and saves the seven header text fields through a settings store, each under a name taken
 * from a fixed table of pointers to ReportHeader members. The Defaults copy appends "Def" to each
 * name, so "Footer" becomes "FooterDef".
 */
#include "core/reports/header_settings.h"

#include <array>
#include <string>
#include <string_view>

namespace veltro {
namespace {

struct HeaderValue {
    std::string_view Name;
    std::string ReportHeader::*Field;
};

// Load and save walk this same table, so a field listed here is read and written under the same
// name.
constexpr std::array<HeaderValue, 7> kHeaderValues{{
    {"Operator1", &ReportHeader::Operator1},
    {"Operator2", &ReportHeader::Operator2},
    {"Operator3", &ReportHeader::Operator3},
    {"TestSite1", &ReportHeader::TestSite1},
    {"TestSite2", &ReportHeader::TestSite2},
    {"TestSite3", &ReportHeader::TestSite3},
    {"Footer", &ReportHeader::Footer},
}};

std::string ValueName(const HeaderValue& value, HeaderSettings which) {
    std::string name(value.Name);
    if (which == HeaderSettings::Defaults)
        name += "Def";
    return name;
}

}  // namespace

void LoadHeaderSettings(const SettingsStore& settings, HeaderSettings which, ReportHeader& header) {
    for (const HeaderValue& value : kHeaderValues) {
        if (std::optional<std::string> stored = settings.ReadString(ValueName(value, which)))
            header.*value.Field = std::move(*stored);
    }
}

void SaveHeaderSettings(SettingsStore& settings, HeaderSettings which, const ReportHeader& header) {
    for (const HeaderValue& value : kHeaderValues)
        settings.WriteString(ValueName(value, which), header.*value.Field);
}

}  // namespace veltro
