// The edition of a document read from a project file, and the results that follow it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "project_test_support.h"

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
        const ProjectReadResult read = Read(FileOfInstrument(c.instrumentLines));
        ASSERT_FALSE(read.Error);
        EXPECT_EQ(read.Project.Instrument.EditionKey, c.editionKey);
        const std::vector<std::string>& lines = FindItem(read.Project, "Line").ResText;
        EXPECT_EQ(std::ranges::any_of(
                      lines, [](const std::string& line) { return line.starts_with("X#PL#L3Z_lim: "); }),
                  c.impedanceLimit)
            << ::testing::PrintToString(lines);
    }
}

}  // namespace
}  // namespace veltro
