/*
 * Decodes one result record given on the command line and prints what it holds. The options give
 * the record, a layout version and an edition. DecodeRecord fills a results structure, and from it
 * come the heading name, the verdict, the named quantities and the display lines. These are
 * printed either as one JSON object or as plain text. Exit status is 2 for wrong usage, 1 when the
 * text is not a result record, and 0 otherwise.
 */
#include "cli/decode_command.h"

#include <iostream>

#include "cli/json_text.h"
#include "cli/usage.h"
#include "core/base/language.h"
#include "core/results/decode/quantity_list.h"
#include "core/results/decode/result_decoder.h"
#include "core/results/display/display_lines.h"
#include "core/results/display/function_names.h"

namespace veltro::cli {
namespace {

struct DecodeOptions {
    std::string Record;
    int LayoutVersion = 1;
    std::string Edition;
    bool Json = false;
};

// The first argument is always taken as the record. --protver and --edition each need a following
// argument, and any other or incomplete option fails the whole parse; a repeated option overwrites
// the earlier one.
bool ParseOptions(const QStringList& arguments, DecodeOptions& options) {
    if (arguments.isEmpty())
        return false;
    options.Record = arguments[0].toStdString();
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--json") {
            options.Json = true;
        } else if (arguments[i] == "--protver" && i + 1 < arguments.size()) {
            bool ok = false;
            // A value that is not an integer fails the parse; any integer, zero or negative
            // included, is accepted.
            options.LayoutVersion = arguments[++i].toInt(&ok);
            if (!ok)
                return false;
        } else if (arguments[i] == "--edition" && i + 1 < arguments.size()) {
            options.Edition = arguments[++i].toStdString();
        } else {
            return false;
        }
    }
    return true;
}

// The sub-function as the record carries it in field 3.
int SubFunctionOf(const std::string& record) {
    // Searches from index 2, past the "F;" the record starts with. For "F;53;1;0;..." codeEnd is 4
    // and end is 6, so the field is "1" and the result is 1.
    const std::size_t codeEnd = record.find(';', 2);
    if (codeEnd == std::string::npos)
        return kNoSubFunction;
    const std::size_t end = record.find(';', codeEnd + 1);
    if (end == std::string::npos)
        return kNoSubFunction;
    const std::string field = record.substr(codeEnd + 1, end - codeEnd - 1);
    // Only digits are accepted, at most six of them, so std::stoi cannot throw; an empty or
    // non-numeric field gives kNoSubFunction.
    if (field.empty() || field.find_first_not_of("0123456789") != std::string::npos || field.size() > 6)
        return kNoSubFunction;
    return std::stoi(field);
}

}  // namespace

int DecodeCommand(const QStringList& arguments) {
    DecodeOptions options;
    if (!ParseOptions(arguments, options)) {
        PrintCommandUsage(std::cerr, "decode");
        return 2;
    }
    TResultsData data;
    const DecodeResult result = DecodeRecord(options.Record, options.LayoutVersion, options.Edition, data);
    if (!result.IsRecord) {
        std::cerr << LangText("msgNotAResultRecord_35") << "\n";
        return 1;
    }
    const std::string name =
        FunctionName(result.Code, SubFunctionOf(options.Record), FunctionNaming::Heading);
    // When the decoded data carries no settings for this code, the verdict word is that of
    // Verdict::None.
    const FamilySettings* settings = DecodedSettings(data, result.Code);
    const std::string_view verdict = VerdictWord(settings != nullptr ? settings->Status : Verdict::None);
    const std::vector<NamedQuantity> quantities = DecodedQuantities(data, result.Code);
    std::vector<std::string> lines;
    BuildDisplayLines(result.Code, data, DisplayContext{options.Edition, 0}, lines);

    // The JSON is written by hand: strings go through JsonString, "unknown" is a bare true or
    // false, and the quantities and lines arrays are comma-separated by index.
    if (options.Json) {
        std::cout << "{\"code\": " << JsonString(data.Code) << ", \"name\": " << JsonString(name)
                  << ", \"verdict\": " << JsonString(verdict)
                  << ", \"unknown\": " << (result.UnknownFunction ? "true" : "false")
                  << ", \"quantities\": [";
        for (std::size_t i = 0; i < quantities.size(); ++i) {
            std::cout << (i ? ", " : "") << "{\"name\": " << JsonString(quantities[i].Name)
                      << ", \"value\": " << JsonString(quantities[i].Value)
                      << ", \"unit\": " << JsonString(quantities[i].Unit) << "}";
        }
        std::cout << "], \"lines\": [";
        for (std::size_t i = 0; i < lines.size(); ++i)
            std::cout << (i ? ", " : "") << JsonString(lines[i]);
        std::cout << "]}\n";
    } else {
        // In text output, "unknown function" appears only when the decoder did not know the code;
        // each quantity prints as name = value unit.
        std::cout << "code " << data.Code << "  " << name << "\nverdict " << verdict << "\n";
        if (result.UnknownFunction)
            std::cout << "unknown function\n";
        for (const NamedQuantity& quantity : quantities)
            std::cout << quantity.Name << " = " << quantity.Value << " " << quantity.Unit << "\n";
        std::cout << "lines\n";
        for (const std::string& line : lines)
            std::cout << "  " << line << "\n";
    }
    return 0;
}

}  // namespace veltro::cli
