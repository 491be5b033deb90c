// Transfer logs converted into the temporary project file of their document: the blocks and their markers,
// the items and measurements as a structure-first download writes them, and logs that are damaged, cut
// short or no logs at all.
#include "core/structure/transfer_log_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/results/markup/measurement_name.h"
#include "core/structure/project_writer.h"
#include "core/structure/transfer_log_lines.h"
#include "project_test_support.h"
#include "support/download_file_blocks.h"
#include "support/marked_language.h"
#include "tree_outline.h"

namespace veltro {
namespace {

using namespace std::literals;
using testing::ItemBlocks;
using testing::Open;
using testing::Outline;

// Reads from an in-memory stream, so the log ends exactly where the string ends, which the cut-off
// and missing-last-end cases rely on; every test in this file converts through here with the same
// code page helper and MeasurementName.
TransferLogConversion Convert(const std::string& log) {
    std::istringstream in(log);
    return ConvertTransferLog(in, *testing::Windows1252(), MeasurementName);
}

// Lines given with "\n" ends, joined with `end`.
std::string Lines(std::string_view text, std::string_view end = "\r\n") {
    // Lets each log be written once with "\n" and tried with any line end: every '\n' becomes
    // `end` and all other bytes pass through, so "a\nb" gives "a\r\nb" by default and "a\rb" with
    // "\r".
    std::string out;
    for (const char c : text)
        c == '\n' ? out += end : out += c;
    return out;
}

// The item blocks of the converted file, each as its lines joined by "|".
std::vector<std::string> Blocks(const TransferLogConversion& conversion) {
    // The lines of a block are joined with "|" only between them, so {"ID: 1", "Type: 1"} becomes
    // "ID: 1|Type: 1" and whole blocks compare as single strings; a file with no item blocks gives
    // an empty vector.
    std::vector<std::string> blocks;
    for (const std::vector<std::string>& block : ItemBlocks(conversion.FileBytes)) {
        std::string joined;
        for (const std::string& line : block)
            joined += (joined.empty() ? "" : "|") + line;
        blocks.push_back(joined);
    }
    return blocks;
}

std::string FixtureLog(const std::string& name) {
    // Binary mode keeps CR and LF bytes as stored, so the fixture reaches the converter with its
    // own line ends; a file that cannot be opened yields an empty string, which the callers check
    // with ASSERT_FALSE(log.empty()) or by the conversion failing.
    std::ifstream file(std::string(VELTRO_FIXTURE_DIR) + "/import/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// A structure of one object and one fuse, the fuse with one measurement.
constexpr std::string_view kSmallLog =
    ">>MST<<\n1\nFFFF\nFFFF\nHouse\n01\n>+<\n2\n1\nFFFF\nFuse\n05\n>+<\n>>>SER\n"
    ">>MRA<<\nP2\nX#PD12.03.2026  10:15:00\nF;51;0;0;1;0;230;-;-;50.0;\n>-<\n>+<\n>P---<\n";

// Expected blocks of kSmallLog: the parent FFFF becomes PID -1, the kinds 01 and 05 become Types 1
// and 5, and the measurement gets ID 5000, its item from "P2", Type 23, its X line as ResText and
// its F record as FP_String.
const std::vector<std::string> kSmallBlocks = {
    "ID: 1|PID: -1|BID: -1|Name: House|Type: 1",
    "ID: 2|PID: 1|BID: -1|Name: Fuse|Type: 5",
    "ID: 5000|PID: 2|Name: <Result_10>|Type: 23|ResText: X#PD12.03.2026  10:15:00|"
    "FP_String: F;51;0;0;1;0;230;-;-;50.0;",
};

// Lines end at CR LF, a lone CR or a lone LF, the last one also without an end; markers are whole lines
// in their exact case.
TEST(TransferLogImport, LineEndsAndMarkers) {
    // With Result_10 in the marked list, the default measurement name appears as "<Result_10>" in
    // the expected blocks.
    const testing::MarkedLanguage language({"Result_10"});
    struct Case {
        const char* What;
        std::string Log;
        TransferLogEnd End;
        std::vector<std::string> Blocks;
    };
    // kSmallLog ends with a line end, so dropping the last two bytes of the CR LF form removes
    // exactly the final "\r\n" and leaves ">P---<" unterminated.
    std::string withoutLastEnd = Lines(kSmallLog);
    withoutLastEnd.resize(withoutLastEnd.size() - 2);
    // Starts from an all-CR log and turns the end after House into CR LF ("House\r" is 6 bytes)
    // and the end after Fuse into a lone LF ("Fuse\r" is 5 bytes), so one log holds all three
    // kinds of line end.
    std::string mixed = Lines(kSmallLog, "\r");
    mixed.replace(mixed.find("House\r"), 6, "House\r\n");
    mixed.replace(mixed.find("Fuse\r"), 5, "Fuse\n");
    // The SER case shows ">>>SER" is found even inside a longer line and stops the structure
    // there, so the Fuse lines after it give no item; ">+<X" in the name position of an open item
    // stays an ordinary name.
    const std::vector<Case> cases = {
        {"CR LF", Lines(kSmallLog), TransferLogEnd::Complete, kSmallBlocks},
        {"CR", Lines(kSmallLog, "\r"), TransferLogEnd::Complete, kSmallBlocks},
        {"LF", Lines(kSmallLog, "\n"), TransferLogEnd::Complete, kSmallBlocks},
        {"mixed", mixed, TransferLogEnd::Complete, kSmallBlocks},
        {"no end after the last line", withoutLastEnd, TransferLogEnd::Complete, kSmallBlocks},
        {"a marker in another case",
         Lines(">>mst<<\n1\nFFFF\nFFFF\nHouse\n01\n>+<\n"),
         TransferLogEnd::NotATransferLog,
         {}},
        {"a marker with a blank",
         Lines(">>MST<< \n1\nFFFF\nFFFF\nHouse\n01\n>+<\n"),
         TransferLogEnd::NotATransferLog,
         {}},
        {"SER inside a longer line ends the structure",
         Lines(">>MST<<\n1\nFFFF\nFFFF\nHouse\n01\n>+<\n12>>>SER0\n2\n1\nFFFF\nFuse\n05\n>+<\n"),
         TransferLogEnd::Complete,
         {"ID: 1|PID: -1|BID: -1|Name: House|Type: 1"}},
        {"a marker's case inside a block is an ordinary line",
         Lines(">>MST<<\n1\nFFFF\nFFFF\n>+<X\n01\n>+<\n>>>SER\n"),
         TransferLogEnd::Complete,
         {"ID: 1|PID: -1|BID: -1|Name: >+<X|Type: 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case is checked for both how the log ended and its exact item blocks, with
        // SCOPED_TRACE naming the case in any failure.
        const TransferLogConversion conversion = Convert(c.Log);
        EXPECT_EQ(conversion.End, c.End);
        EXPECT_EQ(Blocks(conversion), c.Blocks);
    }
}

// The items and measurements of a log, each case a small log and the item blocks it gives.
TEST(TransferLogImport, ItemsAndMeasurements) {
    const testing::MarkedLanguage language({"Result_10"});
    // The five pieces have the widths 8, 5, 16, 29 and 16 that the expected code-22 records show
    // as slices 1 to 5; joined they form one 74-character field written without a trailing ';'.
    const std::string packed22 =
        "11011011"
        "10110"
        "1111111111111111"
        "11111111111111111111111111111"
        "0000000000000000";
    // 61 digits under code 36, which the expected block keeps as one FP_String with only its own
    // trailing ';'.
    const std::string packed36 = std::string(61, '7');
    struct Case {
        const char* What;
        std::string Log;
        std::vector<std::string> Blocks;
    };
    // Worked expectations: kind "2A77" reads its first two characters 2A as Type 42, while "FF"
    // and "00" fall outside 1 to 42 and give 22; the first unnumbered item becomes 10000, the next
    // 10001, and "2710" links to the first as its parent; "1g" is expected as ID 16; 80000000,
    // FFFFFFFF and 80000001 count as empty, so that item is also numbered 10000 with PID and BID
    // -1, and its measurement gets PID -1; an item closed after only its ID and parent lines gets
    // BID -1, an empty name and Type 22.
    const std::vector<Case> cases = {
        {"a log without results gives the structure only",
         ">>MST<<\n1\nFFFF\nFFFF\nHouse\n01\n>+<\n>>>SER\n",
         {"ID: 1|PID: -1|BID: -1|Name: House|Type: 1"}},
        {"kinds from the first two hexadecimal characters, outside 1 … 42 the undefined item",
         ">>MST<<\n1\nFFFF\nFFFF\nA\nFF\n>+<\n2\n1\nFFFF\nB\n2A77\n>+<\n3\n1\n2\nC\n00\n>+<\n>>>SER\n",
         {"ID: 1|PID: -1|BID: -1|Name: A|Type: 22", "ID: 2|PID: 1|BID: -1|Name: B|Type: 42",
          "ID: 3|PID: 1|BID: 2|Name: C|Type: 22"}},
        {"items without an ID are numbered from 10000; hexadecimal read leniently",
         ">>MST<<\n\nFFFF\nFFFF\nA\n01\n>+<\n\n2710\nFFFF\nB\n02\n>+<\n1g\n\nFFFF\nC\n02\n>+<\n>>>SER\n",
         {"ID: 10000|PID: -1|BID: -1|Name: A|Type: 1", "ID: 10001|PID: 10000|BID: -1|Name: B|Type: 2",
          "ID: 16|PID: -1|BID: -1|Name: C|Type: 2"}},
        {"IDs and links beyond the project file's numbers count as empty",
         ">>MST<<\n80000000\nFFFFFFFF\n80000001\nA\n01\n>+<\n>>>SER\n>>MRA<<\nP80000000\nX#PDx\n>-<\n>+<\n"
         ">P---<\n",
         {"ID: 10000|PID: -1|BID: -1|Name: A|Type: 1",
          "ID: 5000|PID: -1|Name: <Result_10>|Type: 23|ResText: X#PDx"}},
        {"the name from the first name line, else the program's name; X and D lines kept, others not",
         ">>MRA<<\nP1\nX#PD1\nD#PNPump #Cbroom\nX#PNSecond\nV;ignored\n>-<\n>+<\nP1\nD#PD2\nX#PRno "
         "name\n>-<\n>+<\n"
         "P1\nX#PR#PNx#PR\n>-<\n>+<\n>P---<\n",
         {"ID: 5000|PID: 1|Name: Pump room|Type: 23|ResText: X#PD1|ResText: D#PNPump #Cbroom|"
          "ResText: X#PNSecond",
          "ID: 5001|PID: 1|Name: <Result_10>|Type: 23|ResText: D#PD2|ResText: X#PRno name",
          "ID: 5002|PID: 1|Name: <Result_10>|Type: 23|ResText: X#PR#PNx#PR"}},
        {"packed records of code 22 split into their slices, code 36 stays whole",
         ">>MRA<<\nP1\nF;22;0;0;" + packed22 + "\nF;36;0;0;" + packed36 + ";\n>-<\n>+<\n>P---<\n",
         {"ID: 5000|PID: 1|Name: <Result_10>|Type: 23|FP_String: F;22;0;0;11011011;1;|"
          "FP_String: F;22;0;0;10110;2;|FP_String: F;22;0;0;1111111111111111;3;|"
          "FP_String: F;22;0;0;11111111111111111111111111111;4;|FP_String: F;22;0;0;0000000000000000;5;|"
          "FP_String: F;36;0;0;" +
          packed36 + ";"}},
        {"a line feed inside a name spoils only that item",
         ">>MST<<\n1\nFFFF\nFFFF\nBo\nard\n02\n>+<\n2\n1\nFFFF\nFuse\n05\n>+<\n>>>SER\n",
         {"ID: 1|PID: -1|BID: -1|Name: Bo|Type: 22", "ID: 2|PID: 1|BID: -1|Name: Fuse|Type: 5"}},
        {"control bytes dropped, tabs, slashes and dots kept",
         std::string(">>MST<<\n1\nFFFF\nFFFF\n..\\Bo\x01"
                     "ard/1\t2\0\x1f\n01\n>+<\n>>>SER\n"sv),
         {"ID: 1|PID: -1|BID: -1|Name: ..\\Board/1\t2|Type: 1"}},
        {">+< among an item's lines closes it with what it has, and the next item is whole",
         ">>MST<<\n>+<\n5\n1\n>+<\n2\n1\nFFFF\nFuse\n05\n>+<\n>>>SER\n",
         {"ID: 5|PID: 1|BID: -1|Name: |Type: 22", "ID: 2|PID: 1|BID: -1|Name: Fuse|Type: 5"}},
        {">+< before >-< closes the measurement, and the next one is whole",
         ">>MRA<<\nP1\nX#PDa\n>+<\nP2\nX#PDb\n>-<\n>+<\n>P---<\n",
         {"ID: 5000|PID: 1|Name: <Result_10>|Type: 23|ResText: X#PDa",
          "ID: 5001|PID: 2|Name: <Result_10>|Type: 23|ResText: X#PDb"}},
        {"SER inside an item drops the cut item, and the results that follow are read",
         ">>MST<<\n1\nFFFF\nFFFF\nHouse\n01\n>+<\n2\n1\n>>>SER\n>>MRA<<\nP1\nX#PDa\n>-<\n>+<\n>P---<\n",
         {"ID: 1|PID: -1|BID: -1|Name: House|Type: 1",
          "ID: 5000|PID: 1|Name: <Result_10>|Type: 23|ResText: X#PDa"}},
        {"SER ends the structure also while an unacknowledged item waits for >+<",
         ">>MST<<\n1\nFFFF\nFFFF\nHouse\n01\n>>>SER\n>>MRA<<\nP1\nX#PDa\n>-<\n>+<\n>P---<\n",
         {"ID: 1|PID: -1|BID: -1|Name: House|Type: 1",
          "ID: 5000|PID: 1|Name: <Result_10>|Type: 23|ResText: X#PDa"}},
        {">P---< inside a measurement drops it and closes the log",
         ">>MRA<<\nP1\nX#PDa\n>-<\n>+<\nP1\nX#PDb\n>P---<\nP1\nX#PDc\n>-<\n>+<\n",
         {"ID: 5000|PID: 1|Name: <Result_10>|Type: 23|ResText: X#PDa"}},
        {"a block whose successor has begun does not begin again",
         ">>MRA<<\nP1\n>>MST<<\nX#PDa\n>-<\n>+<\n>>MWH<<\n>P---<\n",
         {"ID: 5000|PID: 1|Name: <Result_10>|Type: 23|ResText: X#PDa"}},
        {"a log without structure still gives its results",
         ">>MWH<<\n01.50\n>>>SER\n>>MRA<<\nP1\nX#PDa\n>-<\n>+<\n>P---<\n",
         {"ID: 5000|PID: 1|Name: <Result_10>|Type: 23|ResText: X#PDa"}},
    };
    // Every log in this table is turned into CR LF and must convert completely, so any difference
    // shows up only in the blocks.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const TransferLogConversion conversion = Convert(Lines(c.Log));
        EXPECT_EQ(conversion.End, TransferLogEnd::Complete);
        EXPECT_EQ(Blocks(conversion), c.Blocks);
    }
}

// The identification: "01." to "11." into a record of the import's own, firm and user data with their
// lines; "12." and unknown lines left aside.
TEST(TransferLogImport, Identification) {
    const TransferLogConversion conversion = Convert(Lines(
        ">>MWH<<\n01.50\n02.KT 410\n03.KT 410\n04.2.04\n05.2.1-E\n06.Info\n07.4102\n08.Firm_Street\x05 1\n"
        "09.User_\n10.1.1\n11.02.02.2026\n12.4\n13.x\n>>>SER\n>>MST<<\n1\nFFFF\nFFFF\nHouse\n01\n>+<\n>>>"
        "SER\n"));
    const TInstrumentData& instrument = conversion.Instrument;
    EXPECT_EQ(instrument.TypeCode, "50");
    EXPECT_EQ(instrument.Model, "KT 410");
    EXPECT_EQ(instrument.HwVersion, "2.1-E");
    EXPECT_EQ(instrument.InfoLine06, "Info");
    EXPECT_EQ(instrument.SerialNumber, "4102");
    EXPECT_EQ(instrument.FirmData, "Firm\rStreet 1");
    EXPECT_EQ(instrument.UserData, "User\r");
    EXPECT_EQ(instrument.CalDate, "02.02.2026");
    EXPECT_EQ(instrument.StructureDepth, "");
    // The file's head keeps it, and the document's edition follows its hardware version.
    const ProjectReadResult opened = Open(conversion.FileBytes);
    EXPECT_EQ(opened.Project.Instrument.FirmData, "Firm\rStreet 1");
    EXPECT_EQ(opened.Project.Instrument.SerialNumber, "4102");
    EXPECT_EQ(opened.Project.Instrument.EditionKey, "EU");
}

// Measurements whose item is not in the structure stand under the placeholder parent, also without any
// structure at all.
TEST(TransferLogImport, MeasurementsOfUnknownItemsStandUnderThePlaceholder) {
    const testing::MarkedLanguage language({"Result_10"});
    // Item 7 exists in neither log; the first has a structure before the results, the second has
    // none.
    for (const std::string log :
         {">>MST<<\n1\nFFFF\nFFFF\nHouse\n01\n>+<\n>>>SER\n>>MRA<<\nP7\nX#PNLost\n>-<\n>+<\n>P---<\n",
          ">>MRA<<\nP7\nX#PNLost\n>-<\n>+<\n>P---<\n"}) {
        SCOPED_TRACE(log);
        const ProjectReadResult opened = Open(Convert(Lines(log)).FileBytes);
        ASSERT_FALSE(opened.Error);
        // Both asserts stop the case before Tree is dereferenced for the outline.
        ASSERT_TRUE(opened.Project.Tree);
        const std::string outline = Outline(*opened.Project.Tree);
        // The outline must begin with the root "All" whose first child is the placeholder
        // "Unknown" holding the measurement named "Lost" from its X#PN line.
        EXPECT_TRUE(outline.starts_with("All(Unknown(Lost)")) << outline;
    }
}

// How a conversion ends: complete, early (the log ends inside a block, or a line is damaged) naming the
// line, or not a transfer log at all; an early end keeps what was converted before it.
TEST(TransferLogImport, EndOfTheLog) {
    const testing::MarkedLanguage language({"Result_10"});
    struct Case {
        const char* What;
        std::string Log;
        TransferLogEnd End;
        long long EndLine;
        std::size_t Items;
    };
    const std::string item = ">>MST<<\n1\nFFFF\nFFFF\nHouse\n01\n>+<\n";
    const std::vector<Case> cases = {
        {"closed results", std::string(kSmallLog), TransferLogEnd::Complete, 0, 3},
        {"the structure closed, no results", item + ">>>SER\n", TransferLogEnd::Complete, 0, 1},
        {"the end inside the identification", ">>MWH<<\n01.50\n", TransferLogEnd::EndedEarly, 2, 0},
        {"the end inside the structure", item + "2\n1\n", TransferLogEnd::EndedEarly, 9, 1},
        {"the end inside the results", item + ">>>SER\n>>MRA<<\nP1\nX#PDa\n>-<\n>+<\nP1\nX#PDb\n",
         TransferLogEnd::EndedEarly, 15, 2},
        {"a damaged line",
         item + std::string(TransferLogLines::kMaxLineBytes + 1, 'x') + "\n2\n1\nFFFF\nB\n01\n",
         TransferLogEnd::EndedEarly, 8, 1},
        {"a line of 1 MiB", std::string(kSmallLog.substr(0, 72)) + std::string(1 << 20, 'F') + "\n",
         TransferLogEnd::EndedEarly, 17, 2},
        {"no markers", "hello\nworld\n", TransferLogEnd::NotATransferLog, 0, 0},
        {"empty", "", TransferLogEnd::NotATransferLog, 0, 0},
        {"a damaged line before any marker", std::string(1 << 20, '>') + "\n" + item,
         TransferLogEnd::NotATransferLog, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const TransferLogConversion conversion = Convert(Lines(c.Log));
        EXPECT_EQ(conversion.End, c.End);
        EXPECT_EQ(conversion.EndLine, c.EndLine);
        EXPECT_EQ(Blocks(conversion).size(), c.Items);
        // An early end still yields a file with what was converted; only input that is not a
        // transfer log yields no bytes.
        EXPECT_EQ(conversion.FileBytes.empty(), c.End == TransferLogEnd::NotATransferLog);
    }
}

// A log cut at any line end gives a prefix of the whole log's items; cut anywhere, or made of random
// bytes, it converts into a file the project reader reads to its end.
TEST(TransferLogImport, CutAndRandomLogsConvertIntoReadableFiles) {
    for (const char* name : {"KT410.PXR", "ZR4012.pxr"}) {
        SCOPED_TRACE(name);
        const std::string log = FixtureLog(name);
        ASSERT_FALSE(log.empty());
        const std::vector<std::string> whole = Blocks(Convert(log));
        ASSERT_GT(whole.size(), 5U);
        // Every cut length from 0 to the whole size is converted, so the loop runs once per byte
        // plus once.
        for (std::size_t cut = 0; cut <= log.size(); ++cut) {
            const TransferLogConversion conversion = Convert(log.substr(0, cut));
            // Whatever a cut gives, any file it produces must open without error.
            if (!conversion.FileBytes.empty()) {
                EXPECT_FALSE(Open(conversion.FileBytes).Error) << cut;
            }
            // The prefix rule is checked only for the empty log, the whole log and cuts just after
            // an LF byte; cuts inside a line are held only to the readability check above.
            if (cut > 0 && cut < log.size() && log[cut - 1] != '\n')
                continue;
            const std::vector<std::string> blocks = Blocks(conversion);
            // The cut log gives no more blocks than the whole log, and each equals the whole log's
            // block at the same position.
            ASSERT_LE(blocks.size(), whole.size()) << cut;
            EXPECT_TRUE(std::equal(blocks.begin(), blocks.end(), whole.begin())) << cut;
        }
    }
    // Fixed seed, so the same 200 random logs are tried on every run.
    std::mt19937 random(21);
    std::uniform_int_distribution<int> byte(0, 255);
    const std::string alphabet = ">+<-PMWHSTRAEX;F\r\n0123456789";
    for (int round = 0; round < 200; ++round) {
        std::string log;
        for (int i = 0; i < 400; ++i) {
            // Values below 128 pick from the alphabet of marker and record characters, so
            // marker-like lines are frequent, for example 0 gives '>'; values 128 to 255 are kept
            // as raw high bytes.
            const int b = byte(random);
            log += b < 128 ? alphabet[static_cast<std::size_t>(b) % alphabet.size()] : static_cast<char>(b);
        }
        // Even rounds put the bytes under >>MST<< and again under >>MRA<<, so both structure and
        // results reading are reached; odd rounds stay as generated.
        if (round % 2 == 0)
            log = ">>MST<<\n" + log + "\n>>MRA<<\n" + log;
        const TransferLogConversion conversion = Convert(log);
        // Producing no file is allowed here; any file that is produced must read without error.
        if (!conversion.FileBytes.empty()) {
            EXPECT_FALSE(Open(conversion.FileBytes).Error) << round;
        }
    }
}

// The hand-written logs give the documents of their hand-written projects.
TEST(TransferLogImport, FixturesGiveTheirExpectedProjects) {
    // Result_10 is given here with the text "Measurement" rather than in the marked list, so
    // default measurement names match those in the expected files.
    const testing::MarkedLanguage language({}, {{"Result_10", "Measurement"}});
    for (const std::string name : {"KT410", "ZR4012"}) {
        SCOPED_TRACE(name);
        const TransferLogConversion conversion =
            Convert(FixtureLog(name + (name == "KT410" ? ".PXR" : ".pxr")));
        EXPECT_EQ(conversion.End, TransferLogEnd::Complete);
        const ProjectReadResult imported = Open(conversion.FileBytes);
        ASSERT_FALSE(imported.Error);
        // Both sides pass through the project reader before Describe: the import is written with
        // WriteProject and reopened, and the expected VTO file is opened, so read projects are
        // compared rather than raw bytes.
        const ProjectWriteResult saved = WriteProject(imported.Project, *testing::Windows1252());
        EXPECT_EQ(testing::Describe(Open(saved.Bytes).Project),
                  testing::Describe(Open(FixtureLog(name + "-expected.VTO")).Project));
    }
}

}  // namespace
}  // namespace veltro
