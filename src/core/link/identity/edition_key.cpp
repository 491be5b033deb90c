#include "core/link/identity/edition_key.h"

#include <optional>

namespace veltro {
namespace {

// The endings of a hardware version that a row of the suffix table accepts for its suffix S.
enum class SuffixForms {
    // S; S and "x"; S and a variant digit 1 to 4; S, such a digit and any one character ("-E3a").
    Variants,
    // S and S with "x" only: "-AU1" already ends in its digit.
    PlainOrX,
    // The version ends with exactly S.
    Exact,
};

struct EditionRow {
    std::string_view Suffix;
    SuffixForms Forms;
    std::string_view Key;
    bool MainWindowOnly = false;
};

constexpr SuffixForms kVariants = SuffixForms::Variants;

// In the order the rows are tried; the three endings of the British instruments without a dash form one
// row of the table, kept together in its place.
constexpr EditionRow kEditionRows[] = {
    {"-E", kVariants, "EU"},
    {"-R", kVariants, "RUSIJA"},
    {"-K", kVariants, "Brovik"},
    {"-H", kVariants, "HUNGARIAN"},
    {"-ESP", kVariants, "ESP"},
    {"-AUS", kVariants, "AUS"},
    {"-Aus", kVariants, "Aus"},
    {"-OST", kVariants, "AVSTRIJA"},
    {"-NRV", kVariants, "Norvane"},
    {"-HLS", kVariants, "Hollis"},
    {"-PL2", kVariants, "Pellmar"},
    {"-PL3", kVariants, "Pellmar"},
    {"-PL", kVariants, "Pellmar"},
    {"-CH", kVariants, "SVICA"},
    {"-GS", kVariants, "Gastor"},
    {"-SK", kVariants, "Solvek"},
    {"-IT", kVariants, "Varnet"},
    {"-DE", kVariants, "DE"},
    {"-KM", kVariants, "Kemmer"},
    {"-VY", kVariants, "Torvel"},
    {"-NZ", kVariants, "NEWZELAND"},
    {"-AU1", SuffixForms::PlainOrX, "NEWZELAND", true},
    {"UK  ", SuffixForms::Exact, "Alquin"},
    {"UK ", SuffixForms::Exact, "Alquin"},
    {"UKx  ", SuffixForms::Exact, "Alquin"},
    {"-Q", kVariants, "Alquin"},
    {"-UKE", kVariants, "Alquin"},
    {"-UK", kVariants, "Alquin"},
    {"-VDRN", kVariants, "Edrin"},
    {"-PNDR", kVariants, "Pandor"},
};

// The `extra` last characters of `text` when `suffix` stands right before them.
std::optional<std::string_view> AfterSuffix(std::string_view text, std::string_view suffix,
                                            std::size_t extra) {
    if (text.size() < suffix.size() + extra)
        return std::nullopt;
    const std::size_t at = text.size() - extra - suffix.size();
    if (text.substr(at, suffix.size()) != suffix)
        return std::nullopt;
    return text.substr(at + suffix.size());
}

bool IsVariantDigit(char c) {
    return c >= '1' && c <= '4';
}

bool RowMatches(const EditionRow& row, std::string_view version) {
    if (version.ends_with(row.Suffix))
        return true;
    if (row.Forms == SuffixForms::Exact)
        return false;
    const std::optional<std::string_view> one = AfterSuffix(version, row.Suffix, 1);
    if (one == "x")
        return true;
    if (row.Forms == SuffixForms::PlainOrX)
        return false;
    if (one && IsVariantDigit(one->front()))
        return true;
    const std::optional<std::string_view> two = AfterSuffix(version, row.Suffix, 2);
    return two && IsVariantDigit(two->front());
}

bool CarriesEditionOnFirmware(std::string_view typeCode) {
    return typeCode == "20" || typeCode == "24" || typeCode == "25" || typeCode == "26";
}

}  // namespace

std::string EditionKeyOf(std::string_view version, EditionSource source) {
    for (const EditionRow& row : kEditionRows) {
        if (row.MainWindowOnly && source != EditionSource::MainWindow)
            continue;
        if (RowMatches(row, version))
            return std::string(row.Key);
    }
    return {};
}

std::string DocumentEditionKey(const TInstrumentData& instrument) {
    const std::string& version =
        CarriesEditionOnFirmware(instrument.TypeCode) ? instrument.FwVersion : instrument.HwVersion;
    return EditionKeyOf(version, EditionSource::ProjectFile);
}

}  // namespace veltro
