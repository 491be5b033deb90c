/*
 * Tests that a project file is decoded in the code page named on its CodePage line, with the
 * configured page as the fallback, using the converters of TestCodePages. One test reads a
 * Windows-1250 fixture while 1252 is configured, counts the decode calls on each converter, and
 * writes the project back to the same bytes. The other varies the code page line of a small built
 * file and checks which page FileCodePage records and how the name bytes decode.
 */
#include <gtest/gtest.h>

#include "core/structure/project_reader.h"
#include "core/structure/project_writer.h"
#include "project_test_support.h"

namespace veltro {
namespace {

using namespace veltro::testing;

TEST(ProjectCodePage, AWindows1250FileReadsInItsOwnCodePageAndWritesBackToTheSameBytes) {
    const std::string file = Fixture("windows1250.VTO");
    const TestCodePages pages;
    ProjectReadResult read = ReadProject(file, pages, 1252, kRootName, kPlaceholderName);
    ASSERT_FALSE(read.Error);
    ProjectData project = std::move(read.Project);
    EXPECT_EQ(project.FileCodePage, 1250);
    EXPECT_EQ(project.Header.Operator1, "Šimon Dvořák");
    EXPECT_EQ(project.Header.Comments, std::vector<std::string>{"Měření v budově"});
    EXPECT_EQ(ItemNames(project), std::vector<std::string>{"Rozvaděč"});
    EXPECT_EQ(FindItem(project, "Rozvaděč").ResText, std::vector<std::string>{"X#PRžárovka"});
    // Only the four lines outside ASCII went through the converter.
    EXPECT_EQ(pages.cp1250->decodeCalls, 4);
    // The configured 1252 converter is never asked to decode, since the file names 1250.
    EXPECT_EQ(pages.cp1252->decodeCalls, 0);

    // Writing with the file's own converter must reproduce the fixture byte for byte, so the round
    // trip loses nothing.
    EXPECT_EQ(WriteProject(project, *pages.cp1250).Bytes, file);
}

TEST(ProjectCodePage, TheConfiguredCodePageDecodesFilesThatNameNone) {
    // Builds a minimal version-25 file whose only item name holds two bytes outside ASCII; the
    // code page line goes right after the version line and may be empty.
    const auto file = [](std::string_view codePageLine) {
        return CrLf("Version: 25\n" + std::string(codePageLine) +
                    "\n$InstrumentData%\n------\n$HeaderOperator%\n------\n$HeaderInstrData%\n------\n"
                    "$EndTableData%\n0\n-\n0\n------\n$ReportComments%\n------\n$StructureItems%\n"
                    "ID: 1\nPID: -1\nBID: -1\nName: Rozvad\xEC\xE8\nType: 1\n----------1\n");
    };
    // A valid number wins over the configured page, even with blanks around it. An empty,
    // malformed or zero line leaves FileCodePage at 0, and the configured page decodes. 866 is
    // recorded, but the configured page still decodes. "Codepage" shows that the key is
    // case-sensitive.
    const struct {
        std::string codePageLine;
        int configured;
        int fileCodePage;
        std::string name;
    } cases[] = {
        {"CodePage: 1250", 1252, 1250, "Rozvaděč"},
        {"CodePage: 1252", 1250, 1252, "Rozvadìè"},
        {"CodePage:  1250 ", 1252, 1250, "Rozvaděč"},
        {"", 1250, 0, "Rozvaděč"},
        {"", 1252, 0, "Rozvadìè"},
        {"CodePage: 12x0", 1250, 0, "Rozvaděč"},
        {"CodePage: 0", 1252, 0, "Rozvadìè"},
        {"CodePage: 866", 1250, 866, "Rozvaděč"},  // named, but there is no converter for it
        {"Codepage: 1250", 1252, 0, "Rozvadìè"},
    };
    for (const auto& c : cases) {
        const ProjectReadResult read = Read(file(c.codePageLine), c.configured);
        ASSERT_FALSE(read.Error) << c.codePageLine;
        EXPECT_EQ(read.Project.FileCodePage, c.fileCodePage) << c.codePageLine;
        EXPECT_EQ(ItemNames(read.Project), std::vector<std::string>{c.name}) << c.codePageLine;
    }

    // A file without a version line has its code page line first.
    const ProjectReadResult old = Read(CrLf("CodePage: 1250\n$HeaderOperator%\nOp\xE8\n------\n"), 1252);
    // Without a version line, a leading code page line still names the page, so 1250 rather than
    // the configured 1252 decodes the operator's last byte.
    EXPECT_EQ(old.Project.FileCodePage, 1250);
    EXPECT_EQ(old.Project.Header.Operator1, "Opč");
}

}  // namespace
}  // namespace veltro
