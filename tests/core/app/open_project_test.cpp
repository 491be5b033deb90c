// Opening a project file as a document, and the document a finished download makes.
#include "core/app/open_project.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "core/results/verdicts/verdict_evaluation.h"
#include "core/structure/project_test_support.h"

namespace veltro {
namespace {

using namespace veltro::testing;

// A line impedance whose limit is an impedance for some editions and a prospective current for the others.
constexpr std::string_view kLineImpedanceItem =
    "ID: 1\nPID: -1\nBID: -1\nName: Line\nType: 23\nFP_String: F;52;0;0;gG;16;5;0.86;0.42;548;;;;\n"
    "GraphString: \n----------1\n";

std::string FileOfInstrument(std::string_view instrumentLines) {
    std::string file = FileWithItems(25, kLineImpedanceItem);
    const std::string section = "$InstrumentData%\r\n";
    file.insert(file.find(section) + section.size(), CrLf(instrumentLines));
    return file;
}

// Instrument lines of a file that opens with the given edition.
const std::map<std::string, const char*> kFileOfEdition = {
    {"NEWZELAND", "1: 73\n4: 1.02\n5: 1.0-NZ3\n"},
    {"EU", "1: 73\n4: 1.02\n5: 2.1-E\n"},
    {"HUNGARIAN", "1: 73\n4: 1.02\n5: 2.1-H\n"},
    {"", "1: 73\n4: 1.02\n5: 2.1\n"},
};

bool HasImpedanceLimit(const std::vector<std::string>& lines) {
    return std::ranges::any_of(lines,
                               [](const std::string& line) { return line.starts_with("X#PL#L3Z_lim: "); });
}

TEST(ProjectEdition, TheDocumentsEditionFollowsTheVersionsItsInstrumentReported) {
    const struct {
        const char* instrumentLines;
        const char* editionKey;
        bool impedanceLimit;
    } cases[] = {
        {"1: 73\n4: 1.02\n5: 2.1-UK\n", "Alquin", true},
        {"1: 73\n4: 1.0-NZ\n5: 2.1\n", "", false},  // the hardware version names the edition
        {"1: 73\n4: 1.02\n5: 1.0-AU1\n", "", false},
        {"1: 73\n4: 1.02\n5: 1.0-NZ3\n", "NEWZELAND", true},
        {"1: 24\n4: 1.0-Aus\n5: 2.1-E\n", "Aus",
         true},  // these instruments name it with the firmware version
        {"1: 26\n4: 1.0\n5: 2.1-UK\n", "", false},
        {"1: 73\n4: 1.02\n5: 2.1-E\n", "EU", false},
        {"", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.instrumentLines);
        const ProjectReadResult read = Open(FileOfInstrument(c.instrumentLines));
        ASSERT_FALSE(read.Error);
        EXPECT_EQ(read.Project.Instrument.EditionKey, c.editionKey);
        const std::vector<std::string>& lines = FindItem(read.Project, "Line").ResText;
        EXPECT_EQ(HasImpedanceLimit(lines), c.impedanceLimit) << ::testing::PrintToString(lines);
    }
}

// The session's edition can differ from the file's, as for the first New Zealand series ("-AU1" counts only
// for the instrument itself): the document's lines are those a file naming the session's edition opens
// with, a limit line of the file's edition included or left out accordingly.
TEST(OpenProject, DownloadTakesTheSessionsIdentityAndItsEditionsLines) {
    const struct {
        const char* fileInstrument;
        const char* sessionEdition;
    } cases[] = {
        {"1: 73\n4: 1.02\n5: 1.0-AU1\n", "NEWZELAND"}, {"1: 73\n4: 1.02\n5: 1.0-NZ3\n", "NEWZELAND"},
        {"1: 73\n4: 1.02\n5: 2.1-E\n", "EU"},          {"1: 73\n4: 1.02\n5: 2.1-E\n", "HUNGARIAN"},
        {"1: 73\n4: 1.02\n5: 2.1-UK\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileInstrument);
        DownloadRun run;
        run.FileBytes = FileOfInstrument(c.fileInstrument);
        run.Instrument.SerialNumber = "session";
        run.Instrument.EditionKey = c.sessionEdition;
        const TestCodePages pages;
        const ProjectReadResult made =
            DocumentFromDownload(run, OpenContext{pages, 1252, kRootName, kPlaceholderName});
        ASSERT_FALSE(made.Error);
        EXPECT_EQ(made.Project.Instrument.SerialNumber, "session");
        EXPECT_EQ(made.Project.Instrument.EditionKey, c.sessionEdition);
        const ProjectReadResult opened = Open(FileOfInstrument(kFileOfEdition.at(c.sessionEdition)));
        ASSERT_EQ(opened.Project.Instrument.EditionKey, c.sessionEdition);
        EXPECT_EQ(FindItem(made.Project, "Line").ResText, FindItem(opened.Project, "Line").ResText);
    }
}

// A group of two measurements, one failed by the instrument's stored verdict, a room with one passed
// measurement, then an item block that breaks: what was read before it is opened as a whole.
constexpr std::string_view kItemsThatBreak =
    "ID: 1\nPID: -1\nBID: -1\nName: Board\nType: 31\n----------1\n"
    "ID: 2\nPID: 1\nBID: -1\nName: Passed\nType: 23\nFP_String: F;51;0;0;1;0;230;-;-;50.0;\n----------2\n"
    "ID: 3\nPID: 1\nBID: 2\nName: Failed\nType: 23\nResText: A;0;2;\n"
    "FP_String: F;51;0;0;1;0;230;-;-;50.0;\n----------3\n"
    "ID: 4\nPID: -1\nBID: 1\nName: Room\nType: 5\n----------4\n"
    "ID: 5\nPID: 4\nBID: -1\nName: Loop\nType: 23\nFP_String: F;51;0;0;1;0;230;-;-;50.0;\n----------5\n"
    "ID: 6\nPID: 4\nBID: 5\nName: Broken\nType: 2x\n----------6\n"
    "ID: 7\nPID: 4\nBID: 6\nName: After\nType: 23\n----------7\n";

TEST(OpenProject, AFileThatBreaksOpensWithWhatWasReadDecodedAndRolledUp) {
    const std::string file = FileWithItems(25, kItemsThatBreak);
    const ProjectReadResult opened = Open(file);
    ASSERT_TRUE(opened.Error);
    EXPECT_EQ(opened.Error->LineNumber, LineNumberOf(file, "Type: 2x"));
    EXPECT_EQ(ItemNames(opened.Project),
              (std::vector<std::string>{"Board", "Passed", "Failed", "Room", "Loop"}));
    const struct {
        const char* name;
        uint8_t verdict;
        int results;
    } items[] = {
        {"Board", kItemFailed, 0}, {"Passed", kItemPassed, 1}, {"Failed", kItemFailed, 1},
        {"Room", kItemPassed, 0},  {"Loop", kItemPassed, 1},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.name);
        const TStructItemData& data = FindItem(opened.Project, item.name);
        EXPECT_EQ(data.ItemVerdict, item.verdict);
        EXPECT_EQ(data.ResultCount, item.results);
    }
    EXPECT_FALSE(opened.Project.UnknownFunction);
}

TEST(OpenProject, ARecordOfAnUnknownFunctionIsNoted) {
    const struct {
        const char* records;
        bool unknown;
    } cases[] = {
        {"FP_String: F;51;0;0;1;0;230;-;-;50.0;\n", false},
        {"FP_String: F;51;0;0;1;0;230;-;-;50.0;\nFP_String: F;999;1;\n", true},
        {"FP_String: F;abc;\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records);
        const std::string items =
            std::string("ID: 1\nPID: -1\nBID: -1\nName: Test\nType: 23\n") + c.records + "----------1\n";
        EXPECT_EQ(Open(FileWithItems(25, items)).Project.UnknownFunction, c.unknown);
    }
}

}  // namespace
}  // namespace veltro
