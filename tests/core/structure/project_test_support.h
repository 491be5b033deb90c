/*
 * Helpers shared by the project reader tests. TableCodePage converts through a small table of
 * letters, and TestCodePages serves it for 1250 and 1252 only. Read and Open pass these pages and
 * the fixed root and placeholder names to ReadProject and OpenProject; both build a fresh
 * TestCodePages on each call. Fixture, CrLf and FileWithItems build input bytes. Describe,
 * ItemNames, FindItem, SplitLines and LineNumberOf inspect the results.
 */
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/app/open_project.h"
#include "core/base/code_page.h"
#include "core/model/project.h"
#include "core/structure/project_reader.h"

namespace veltro::testing {

// The reader gets these names through Read and Open; tests compare the root's name against
// kRootName.
inline const std::string kRootName = "All";
inline const std::string kPlaceholderName = "Unknown";

// A code page of a few letters: enough to tell Windows-1250 from Windows-1252 in a test. Bytes outside the
// table decode to U+FFFD, characters outside it encode to "?".
class TableCodePage final : public CodePageConverter {
  public:
    TableCodePage(int codePage, std::map<unsigned char, std::string> letters)
        : codePage_(codePage), letters_(std::move(letters)) {}

    int CodePage() const override { return codePage_; }

    // Bytes below 0x80 pass through unchanged. Any other byte is looked up in the table, so one
    // byte can turn into two or more UTF-8 bytes.
    std::string ToUtf8(std::string_view bytes) const override {
        // Counted on each call. The counter is atomic and mutable so that a const converter can
        // count from several threads.
        ++decodeCalls;
        std::string out;
        for (const char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x80) {
                out += c;
            } else {
                const auto letter = letters_.find(byte);
                out += letter != letters_.end() ? letter->second : "\xEF\xBF\xBD";
            }
        }
        return out;
    }

    std::string FromUtf8(std::string_view text) const override {
        std::string out;
        for (std::size_t at = 0; at < text.size();) {
            const auto lead = static_cast<unsigned char>(text[at]);
            // The sequence length is taken from the lead byte: under 0x80 is 1, under 0xE0 is 2,
            // under 0xF0 is 3, and anything else is 4. For example, "é" starts with 0xC3 and takes
            // 2 bytes.
            const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            const std::string_view character = text.substr(at, length);
            at += length;
            if (length == 1) {
                out += character;
                continue;
            }
            char encoded = '?';
            // The search does not stop at a match, so if two bytes mapped to the same letter, the
            // one later in map order would win.
            for (const auto& [byte, letter] : letters_) {
                if (letter == character) {
                    encoded = static_cast<char>(byte);
                }
            }
            out += encoded;
        }
        return out;
    }

    // Read-only bookkeeping for tests: every ToUtf8 call increments it.
    mutable std::atomic<int> decodeCalls = 0;

  private:
    int codePage_;
    std::map<unsigned char, std::string> letters_;
};

inline std::shared_ptr<TableCodePage> Windows1250() {
    return std::make_shared<TableCodePage>(1250, std::map<unsigned char, std::string>{{0x8A, "Š"},
                                                                                      {0x9A, "š"},
                                                                                      {0x9E, "ž"},
                                                                                      {0xE1, "á"},
                                                                                      {0xE4, "ä"},
                                                                                      {0xE8, "č"},
                                                                                      {0xE9, "é"},
                                                                                      {0xEC, "ě"},
                                                                                      {0xED, "í"},
                                                                                      {0xF8, "ř"},
                                                                                      {0xFC, "ü"}});
}

inline std::shared_ptr<TableCodePage> Windows1252() {
    return std::make_shared<TableCodePage>(1252, std::map<unsigned char, std::string>{{0x8A, "Š"},
                                                                                      {0x9A, "š"},
                                                                                      {0x9E, "ž"},
                                                                                      {0xDF, "ß"},
                                                                                      {0xE1, "á"},
                                                                                      {0xE4, "ä"},
                                                                                      {0xE8, "è"},
                                                                                      {0xE9, "é"},
                                                                                      {0xEC, "ì"},
                                                                                      {0xF6, "ö"},
                                                                                      {0xF8, "ø"},
                                                                                      {0xFC, "ü"}});
}

// Windows-1250 and Windows-1252; any other number has no converter.
class TestCodePages final : public CodePages {
  public:
    // Every other code page gets nullptr. Each instance keeps one converter per page, so repeated
    // calls for the same page return the same object.
    std::shared_ptr<const CodePageConverter> ForCodePage(int codePage) const override {
        if (codePage == 1250) {
            return cp1250;
        }
        if (codePage == 1252) {
            return cp1252;
        }
        return nullptr;
    }

    std::shared_ptr<TableCodePage> cp1250 = Windows1250();
    std::shared_ptr<TableCodePage> cp1252 = Windows1252();
};

// configuredCodePage is passed through to ReadProject unchanged and defaults to 1252.
inline ProjectReadResult Read(std::string_view bytes, int configuredCodePage = 1252) {
    return ReadProject(bytes, TestCodePages(), configuredCodePage, kRootName, kPlaceholderName);
}

// The project as a document opens it: read, its records decoded and its verdicts rolled up.
inline ProjectReadResult Open(std::string_view bytes, int configuredCodePage = 1252) {
    const TestCodePages pages;
    return OpenProject(bytes, OpenContext{pages, configuredCodePage, kRootName, kPlaceholderName});
}

inline std::string Fixture(const std::string& name) {
    // The file is read in binary, so its line ends and high bytes reach the test untouched. A
    // missing file gives an empty string.
    std::ifstream file(std::string(VELTRO_FIXTURE_DIR) + "/projects/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Lines given with "\n" ends, joined with CR LF as project files are.
inline std::string CrLf(std::string_view text) {
    // Only LF gets a CR put in front of it. A CR already in the text is left as it is, so "\r\n"
    // would become "\r\r\n".
    std::string out;
    for (const char c : text) {
        if (c == '\n') {
            out += '\r';
        }
        out += c;
    }
    return out;
}

// Everything a project file keeps, one fact per line, items depth-first with their level: two projects
// with the same description hold the same data.
inline std::string Describe(const ProjectData& project) {
    // Leaves out StoredVerdict, ResultCount, EditionKey and the other fields read from no line, so
    // projects that differ only in those describe alike.
    std::ostringstream out;
    const TInstrumentData& i = project.Instrument;
    out << "instrument|" << i.TypeCode << '|' << i.InstrName << '|' << i.Model << '|' << i.FwVersion << '|'
        << i.HwVersion << '|' << i.InfoLine06 << '|' << i.SerialNumber << '|' << i.FirmData << '|'
        << i.UserData << '|' << i.DocVersion << '|' << i.CalDate << '\n';
    const ReportHeader& h = project.Header;
    out << "header|" << h.Operator1 << '|' << h.Operator2 << '|' << h.Operator3 << '|' << h.TestSite1 << '|'
        << h.TestSite2 << '|' << h.TestSite3 << '|' << h.Footer << '\n';
    for (const std::string& comment : h.Comments) {
        out << "comment|" << comment << '\n';
    }
    const InstrumentIdentity& d = project.Identity;
    out << "identity|" << d.InstrName << '|' << d.Model << '|' << d.SerialNumber << '|' << d.FirmData << '\n';
    // "no tree" keeps a missing tree apart from a tree holding only the root.
    if (!project.Tree) {
        out << "no tree\n";
        return out.str();
    }
    for (const TItemsData* node : project.Tree->DepthFirst()) {
        const TStructItemData& item = node->Data;
        out << "item|" << node->Level() << '|' << item.ID << '|' << item.PID << '|' << item.BID << '|'
            << item.Type << '|' << item.Name << '|' << item.ProtVer << '|' << item.GraphString << '\n';
        for (const std::string& line : item.ResText) {
            out << "  res|" << line << '\n';
        }
        for (const std::string& record : item.FPString) {
            out << "  fp|" << record << '\n';
        }
    }
    return out.str();
}

// The names of the items, depth-first, root excluded.
inline std::vector<std::string> ItemNames(const ProjectData& project) {
    std::vector<std::string> names;
    if (project.Tree) {
        for (const TItemsData* node : project.Tree->DepthFirst()) {
            if (!node->IsRoot()) {
                names.push_back(node->Data.Name);
            }
        }
    }
    return names;
}

// The first item of the given name, depth-first; a test failure and an empty record when there is none.
inline const TStructItemData& FindItem(const ProjectData& project, std::string_view name) {
    if (project.Tree) {
        for (const TItemsData* node : project.Tree->DepthFirst()) {
            if (!node->IsRoot() && node->Data.Name == name) {
                return node->Data;
            }
        }
    }
    ADD_FAILURE() << "no item named " << name;
    static const TStructItemData missing;
    return missing;
}

// A project file of the given version with empty header sections, in the layout files of that version
// have, followed by the item lines given ("\n" ends, written as CR LF).
inline std::string FileWithItems(int version, std::string_view itemLines) {
    // The header sections are written empty, and $EndTableData% holds three fixed lines.
    std::string text = "Version: " + std::to_string(version) + "\nCodePage: 1252\n\n";
    text += "$InstrumentData%\n------\n\n$HeaderOperator%\n------\n\n$HeaderInstrData%\n------\n\n";
    text += "$EndTableData%\n0\n-\n0\n------\n\n";
    // Only these versions get a $ReportComments% section. Version 35 or 36 also gets four numbered
    // comment lists after it.
    constexpr std::array withComments = {3, 7, 8, 9, 12, 15, 20, 25, 30, 31, 32, 33, 34, 35, 36, 40};
    if (std::ranges::find(withComments, version) != withComments.end()) {
        text += "$ReportComments%\n------\n\n";
    }
    if (version == 35 || version == 36) {
        for (int list = 1; list <= 4; ++list) {
            text += "$ReportComments_" + std::to_string(list) + "%\n------\n\n";
        }
    }
    text += "$StructureItems%\n";
    text += itemLines;
    // The item lines are added last, so a test can leave the last block unterminated or cut off.
    return CrLf(text);
}

// The lines of a text split at CR LF, CR and LF, as the reader counts them.
inline std::vector<std::string> SplitLines(std::string_view bytes) {
    // CR LF counts as a single line end, while a lone CR or LF each end a line. A trailing line
    // end does not add an empty last line: "a\r\nb\r\n" gives {"a", "b"}, and "a\r\rb" gives {"a",
    // "", "b"}.
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const char c = bytes[at];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') {
                ++at;
            }
        } else {
            line += c;
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

// 1-based number of the first line equal to text; 0 when there is none.
inline int LineNumberOf(std::string_view bytes, std::string_view text) {
    // Lines are split as in SplitLines, so the number found agrees with the one the reader
    // reports.
    const std::vector<std::string> lines = SplitLines(bytes);
    const auto found = std::ranges::find(lines, text);
    return found == lines.end() ? 0 : static_cast<int>(found - lines.begin()) + 1;
}

}  // namespace veltro::testing
