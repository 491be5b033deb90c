// The result records of record-by-record instruments: the function codes each instrument group numbers in its
// own way become the program's codes, and automatic test sequences get their fixed names.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/link/download/r1/r1_download.h"
#include "core/link/download/r1/r1_exchange.h"

namespace veltro {

namespace {

// Every result record begins "F;", so its function code starts at the third character.
constexpr std::size_t kCodeStart = 2;

// One function code of an instrument and the program's code for it.
struct CodeChange {
    std::string_view From;
    std::string_view To;
};

bool IsOneOf(std::string_view value, std::initializer_list<std::string_view> candidates) {
    return std::ranges::find(candidates, value) != candidates.end();
}

// Character n of the record, counted from 1; NUL past the end.
char At(const std::string& record, std::size_t n) {
    return n <= record.size() ? record[n - 1] : '\0';
}

bool IsAnyOf(char character, std::string_view characters) {
    return character != '\0' && characters.find(character) != std::string_view::npos;
}

bool CharactersAre(const std::string& record, std::size_t first, std::string_view text) {
    return record.compare(first - 1, text.size(), text) == 0;
}

std::string_view FunctionCode(const std::string& record) {
    const std::string_view rest = std::string_view(record).substr(kCodeStart);
    return rest.substr(0, rest.find(';'));
}

void ReplaceFunctionCode(std::string& record, std::string_view code) {
    record.replace(kCodeStart, FunctionCode(record).size(), code);
}

// Changes the function code by the first row that names it; true when one did.
template <std::size_t N>
bool ChangeFunctionCode(std::string& record, const std::array<CodeChange, N>& changes) {
    const std::string_view code = FunctionCode(record);
    const auto change = std::ranges::find(changes, code, &CodeChange::From);
    if (change == changes.end()) {
        return false;
    }
    ReplaceFunctionCode(record, change->To);
    return true;
}

// The measurement of code 6 is split by its sub-function (the sixth character once the code has two digits)
// into two functions of the program; 9 and 10 are numbered anew.
void ChangeSplitFunctions(std::string& record) {
    if (CharactersAre(record, 3, "56") && IsAnyOf(At(record, 6), "2347")) {
        record.replace(kCodeStart, 2, "61");
    } else if (CharactersAre(record, 3, "56") && IsAnyOf(At(record, 6), "56")) {
        record.replace(kCodeStart, 2, "62");
    }
    if (CharactersAre(record, 3, "59")) {
        record.replace(kCodeStart, 2, "63");
    }
    if (CharactersAre(record, 3, "510")) {
        record.replace(kCodeStart, 3, "64");
    }
}

// Installation testers number their functions from 1: the program's codes are those numbers behind a "5".
void RewriteInstallationTester(std::string& record) {
    record.insert(kCodeStart, "5");
    ChangeSplitFunctions(record);
}

void RewriteEarthTester(std::string& record) {
    static constexpr std::array<CodeChange, 2> kChanges{{{"13", "71"}, {"12", "72"}}};
    if (!ChangeFunctionCode(record, kChanges) && At(record, 3) == '7') {
        record.insert(kCodeStart + 1, "3");
    }
}

void RewriteNewerInstallationTester(std::string& record) {
    static constexpr std::array<CodeChange, 4> kChanges{
        {{"11", "65"}, {"12", "66"}, {"13", "68"}, {"14", "69"}}};
    if (!ChangeFunctionCode(record, kChanges)) {
        RewriteInstallationTester(record);
    }
}

// The fourth field (the leading "F" counting as the first) of the RCD functions 113 and 116 numbers the RCD
// kinds otherwise than the program does.
void RenumberRcdKind(std::string& record) {
    static constexpr std::array<CodeChange, 3> kKinds{{{"1", "5"}, {"2", "1"}, {"3", "2"}}};
    std::size_t start = 0;
    for (int separator = 0; separator < 3; ++separator) {
        start = record.find(';', start);
        if (start == std::string::npos) {
            return;
        }
        ++start;
    }
    const std::size_t end = std::min(record.find(';', start), record.size());
    const auto kind =
        std::ranges::find(kKinds, std::string_view(record).substr(start, end - start), &CodeChange::From);
    if (kind != kKinds.end()) {
        record.replace(start, end - start, kind->To);
    }
}

void RewriteMultiFunctionTester(std::string& record) {
    if (At(record, 3) >= '1' && At(record, 3) <= '9' && At(record, 4) == ';') {
        record.insert(kCodeStart, "5");
    }
    if (At(record, 5) == ';') {
        static constexpr std::array<CodeChange, 5> kChanges{
            {{"11", "65"}, {"13", "68"}, {"14", "69"}, {"16", "113"}, {"10", "64"}}};
        if (!ChangeFunctionCode(record, kChanges)) {
            ChangeSplitFunctions(record);
        }
    }
    if (CharactersAre(record, 3, "113") || CharactersAre(record, 3, "116")) {
        RenumberRcdKind(record);
    }
}

void RewritePowerTester(std::string& record) {
    static constexpr std::array<CodeChange, 1> kChanges{{{"13", "67"}}};
    if (!ChangeFunctionCode(record, kChanges) && At(record, 3) >= '1' && At(record, 3) <= '8') {
        record.insert(kCodeStart, "5");
    }
}

void RewriteMicroOhmmeter(std::string& record) {
    static constexpr std::array<CodeChange, 2> kChanges{{{"1", "81"}, {"2", "80"}}};
    ChangeFunctionCode(record, kChanges);
}

struct RewriteGroup {
    std::initializer_list<std::string_view> TypeCodes;
    void (*Rewrite)(std::string&);
};

const std::array<RewriteGroup, 6>& RewriteGroups() {
    static const std::array<RewriteGroup, 6> kGroups{{
        {{"51", "52", "53", "54"}, RewriteInstallationTester},
        {{"55"}, RewriteEarthTester},
        {{"70", "72", "73"}, RewriteNewerInstallationTester},
        {{"80", "81", "82", "83", "85", "86"}, RewriteMultiFunctionTester},
        {{"75"}, RewritePowerTester},
        {{"62"}, RewriteMicroOhmmeter},
    }};
    return kGroups;
}

// The kinds of automatic test sequence by field 3 of the auto-test line (its letter being field 0).
constexpr std::array<CodeChange, 4> kAutoTestKinds{
    {{"1", "AUTO TT"}, {"2", "AUTO TN (rcd)"}, {"3", "AUTO TN"}, {"4", "AUTO IT"}}};

}  // namespace

std::string RewriteR1ResultRecord(std::string_view typeCode, std::string_view line) {
    std::string record(line);
    if (!record.starts_with("F;")) {
        return record;
    }
    for (const RewriteGroup& group : RewriteGroups()) {
        if (IsOneOf(typeCode, group.TypeCodes)) {
            group.Rewrite(record);
            break;
        }
    }
    return record;
}

std::string R1AutoTestName(std::string_view typeCode, std::string_view autoTestLine) {
    if (typeCode == "73") {
        return "AUTO SEQUENCE";
    }
    if (IsOneOf(typeCode, {"80", "81", "82", "83", "85", "86"})) {
        const auto kind =
            std::ranges::find(kAutoTestKinds, ZeroBasedField(autoTestLine, 3), &CodeChange::From);
        if (kind != kAutoTestKinds.end()) {
            return std::string(kind->To);
        }
    }
    return "AUTOTEST";
}

}  // namespace veltro
