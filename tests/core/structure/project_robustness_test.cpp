/*
 * Robustness tests for the project reader, run on inputs the reader must handle without breaking.
 * ExpectSoundReading checks that any error points at a real line and quotes its decoded text. It
 * then saves the project with WriteProject and expects the saved bytes to read back with no error,
 * a tree, and no more items than before. One test cuts a golden file at every byte offset; another
 * feeds 1500 inputs built from fragments of project lines, then 500 inputs of random bytes.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/structure/project_reader.h"
#include "core/structure/project_writer.h"
#include "project_test_support.h"

namespace veltro {
namespace {

using namespace veltro::testing;

// What any reading must give, whatever the bytes: an error names a line of the file by its number and
// decoded text, and a saved copy of the result reads back without an error.
void ExpectSoundReading(const std::string& bytes) {
    ProjectReadResult read = Read(bytes);
    if (read.Error) {
        // The error line is checked against SplitLines, which counts CR LF, lone CR and lone LF as
        // line ends the way the reader does.
        const std::vector<std::string> lines = SplitLines(bytes);
        ASSERT_GE(read.Error->LineNumber, 1);
        ASSERT_LE(read.Error->LineNumber, static_cast<int>(lines.size()));
        EXPECT_EQ(read.Error->LineText,
                  Windows1252()->ToUtf8(lines[static_cast<std::size_t>(read.Error->LineNumber - 1)]));
    }
    // This count leaves out the root, and a read with no tree counts as 0 items.
    const std::size_t items = read.Project.Tree ? read.Project.Tree->Count() - 1 : 0;
    const ProjectWriteResult saved = WriteProject(read.Project, *Windows1252());
    // The writer reports one renumbering per item, so the list must be as long as the item count.
    EXPECT_EQ(saved.Renumbered.size(), items);
    const ProjectReadResult again = Read(saved.Bytes);
    EXPECT_FALSE(again.Error) << saved.Bytes;
    // The saved copy must read back with a tree even when the first read had none.
    ASSERT_TRUE(again.Project.Tree);
    // The reread may hold fewer items than were saved, but never more.
    EXPECT_LE(again.Project.Tree->Count() - 1, items);
}

TEST(ProjectRobustness, ATruncatedFileKeepsTheItemsOfItsCompleteBlocks) {
    const std::string file = Fixture("writer_golden.VTO");
    std::vector<std::size_t> blockEnds;
    // Each block ends with a line starting with ten dashes. blockEnds stores the offset just after
    // that line's LF, which is the first cut that holds the whole block.
    for (std::size_t at = file.find("\n----------"); at != std::string::npos;
         at = file.find("\n----------", at + 1)) {
        blockEnds.push_back(file.find('\n', at + 1) + 1);
    }
    ASSERT_EQ(blockEnds.size(), 5u);
    for (std::size_t cut = 0; cut <= file.size(); ++cut) {
        const std::string bytes = file.substr(0, cut);
        ExpectSoundReading(bytes);
        const auto block = std::ranges::find(blockEnds, cut);
        if (block != blockEnds.end()) {
            const ProjectReadResult read = Read(bytes);
            ASSERT_TRUE(read.Project.Tree);
            // A cut right after the k-th block end (counting from 0) must give exactly k + 1
            // items, with the header read in full.
            EXPECT_EQ(read.Project.Tree->Count() - 1,
                      static_cast<std::size_t>(block - blockEnds.begin()) + 1);
            EXPECT_EQ(read.Project.Header.Operator1, "Jan Novak");
        }
    }
}

TEST(ProjectRobustness, GarbageNeverBreaksTheReader) {
    // Each fragment is a whole line, valid or not: keys, section markers, separators, bad numbers,
    // bytes above 0x7F, and an empty line.
    const std::vector<std::string> fragments = {"Version: 25",
                                                "Version: 1x",
                                                "Version: 35",
                                                "Version: 30",
                                                "Version: 1",
                                                "CodePage: 1250",
                                                "$InstrumentData%",
                                                "$HeaderOperator%",
                                                "$HeaderInstrData%",
                                                "$EndTableData%",
                                                "$ReportComments%",
                                                "$ReportComments_1%",
                                                "$StructureItems%",
                                                "------",
                                                "----------",
                                                "----------7",
                                                "****",
                                                "1: x",
                                                "10: y",
                                                "8: a_b",
                                                "ID: 3",
                                                "ID: 1",
                                                "PID: 1",
                                                "PID: 3",
                                                "BID: -1",
                                                "BID: 1",
                                                "PID: 99",
                                                "Name: n",
                                                "Type: 23",
                                                "Type: 1",
                                                "ProtVer: 2",
                                                "ResText: A;1;2;",
                                                "ResText: D;1;2;3;4;5;!;",
                                                "ResText: D",
                                                "ResText: X#PD",
                                                "FP_String: F;51;",
                                                "FP_String: F;201;",
                                                "GraphString: x",
                                                "Picture",
                                                "PictureEnd",
                                                "EditBox_DE_P1: \x11\x12\x14",
                                                "",
                                                "ID: x",
                                                "Name: caf\xE9",
                                                "2:",
                                                "1",
                                                "\xFF\xFE"};
    const std::string ends[] = {"\r\n", "\r", "\n"};
    // A fixed seed makes every run build the same inputs, so a failure can be repeated.
    std::mt19937 random(20240601);
    for (int round = 0; round < 1500; ++round) {
        std::string bytes;
        const int lines = std::uniform_int_distribution<int>(0, 60)(random);
        for (int line = 0; line < lines; ++line) {
            bytes += fragments[std::uniform_int_distribution<std::size_t>(0, fragments.size() - 1)(random)];
            // Each line gets a randomly chosen CR LF, CR or LF end, so one input mixes all three.
            bytes += ends[std::uniform_int_distribution<int>(0, 2)(random)];
        }
        ExpectSoundReading(bytes);
        // This stops at the first fatal failure, so one bad input does not repeat its failure for
        // every later round.
        if (HasFatalFailure()) {
            return;
        }
    }
    for (int round = 0; round < 500; ++round) {
        // Each of these rounds is 0 to 400 bytes of any value, with no line structure at all.
        std::string bytes(std::uniform_int_distribution<std::size_t>(0, 400)(random), '\0');
        for (char& c : bytes) {
            c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
        }
        ExpectSoundReading(bytes);
        if (HasFatalFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace veltro
