// The temporary project file of a download: its head and item blocks, read back by the project reader.
#include "core/structure/download_file_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/open_project.h"
#include "core/structure/project_reader.h"
#include "support/download_file_blocks.h"
#include "support/latin1_code_page.h"

namespace veltro {
namespace {

using testing::ItemBlocks;
using testing::Latin1CodePage;

ProjectReadResult ReadBack(const std::string& file) {
    return ReadProject(file, Latin1CodePage(), 28591, "Root", "Unknown");
}

// The file as the program opens it, which derives the edition from the identification.
ProjectReadResult OpenBack(const std::string& file) {
    const Latin1CodePage latin1;
    return OpenProject(file, OpenContext{latin1, 28591, "Root", "Unknown"});
}

// The head carries the instrument's identification into the document: the reader finds every field, the
// multi-line firm and user data with their lines, and derives the edition from the hardware version.
TEST(DownloadFileWriter, HeadCarriesTheIdentificationIntoTheDocument) {
    TInstrumentData instrument;
    instrument.TypeCode = "73";
    instrument.InstrName = "Installation tester";
    instrument.Model = "KT 850";
    instrument.FwVersion = "1.12";
    instrument.HwVersion = "2.1-E";
    instrument.SerialNumber = "21430017";
    instrument.FirmData = "Firm\rStreet 1\r\nTown";
    instrument.UserData = "User\nLab";
    instrument.DocVersion = "7";
    instrument.CalDate = "01.02.2026";
    Latin1CodePage latin1;
    DownloadFileWriter writer(latin1, instrument);
    const ProjectReadResult read = OpenBack(writer.Take());

    ASSERT_FALSE(read.Error.has_value());
    ASSERT_TRUE(read.Project.Tree.has_value());
    const TInstrumentData& back = read.Project.Instrument;
    EXPECT_EQ(back.TypeCode, "73");
    EXPECT_EQ(back.InstrName, "Installation tester");
    EXPECT_EQ(back.Model, "KT 850");
    EXPECT_EQ(back.FwVersion, "1.12");
    EXPECT_EQ(back.SerialNumber, "21430017");
    EXPECT_EQ(back.FirmData, "Firm\rStreet 1\rTown");
    EXPECT_EQ(back.UserData, "User\rLab");
    EXPECT_EQ(back.DocVersion, "7");
    EXPECT_EQ(back.CalDate, "01.02.2026");
    EXPECT_EQ(back.EditionKey, "EU");
    // No item yet: the tree holds the root alone.
    EXPECT_EQ(read.Project.Tree->DepthFirst().size(), 1u);
}

// Whatever line breaks an instrument's text or a program's text holds, each value stays on its line: the
// reader sees no key of the item that the text seemed to carry.
TEST(DownloadFileWriter, LineBreaksInsideAValueBecomeBlanks) {
    const struct {
        const char* Value;
        const char* Written;
    } cases[] = {
        {"Hall\rType: 99", "Hall Type: 99"},
        {"Hall\nPID: 7", "Hall PID: 7"},
        {"Hall\r\nType: 99", "Hall Type: 99"},
        {"Hall\n\rID: 5", "Hall  ID: 5"},
        {"Hall\r\r", "Hall  "},
    };
    Latin1CodePage latin1;
    for (const auto& c : cases) {
        for (const bool programText : {false, true}) {
            SCOPED_TRACE(std::string(c.Written) + (programText ? " (program text)" : " (instrument bytes)"));
            DownloadFileWriter writer(latin1, {});
            writer.BeginItem(1, -1, -1);
            if (programText)
                writer.Text(ItemLine::Name, c.Value);
            else
                writer.Bytes(ItemLine::Name, c.Value);
            writer.Number(ItemLine::Type, 1);
            writer.EndItem(1);
            const std::string file = writer.Take();

            const auto blocks = ItemBlocks(file);
            ASSERT_EQ(blocks.size(), 1u);
            EXPECT_EQ(blocks[0], (std::vector<std::string>{"ID: 1", "PID: -1", "BID: -1",
                                                           std::string("Name: ") + c.Written, "Type: 1"}));
            const ProjectReadResult read = ReadBack(file);
            ASSERT_TRUE(read.Project.Tree.has_value());
            const std::vector<const TItemsData*> items = read.Project.Tree->DepthFirst();
            ASSERT_EQ(items.size(), 2u);
            EXPECT_EQ(items[1]->Data.ID, 1);
            EXPECT_EQ(items[1]->Data.Type, 1);
        }
    }
}

// The instrument's bytes are kept for the reader to decode in the configured code page; the program's own
// texts are encoded into it. Both read back as the same text.
TEST(DownloadFileWriter, InstrumentBytesKeptAndProgramTextsEncoded) {
    Latin1CodePage latin1;
    DownloadFileWriter writer(latin1, {});
    writer.BeginItem(1, -1, -1);
    writer.Bytes(ItemLine::Name,
                 "K\xFC"
                 "che");
    writer.Number(ItemLine::Type, 1);
    writer.EndItem(1);
    writer.BeginItem(2, -1, 1);
    writer.Text(ItemLine::Name,
                "K\xC3\xBC"
                "che");
    writer.Number(ItemLine::Type, 1);
    writer.EndItem(2);
    const std::string file = writer.Take();

    const auto blocks = ItemBlocks(file);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0][3], blocks[1][3]);
    const ProjectReadResult read = ReadBack(file);
    ASSERT_TRUE(read.Project.Tree.has_value());
    for (const TItemsData* item : read.Project.Tree->DepthFirst()) {
        if (!item->IsRoot()) {
            EXPECT_EQ(item->Data.Name,
                      "K\xC3\xBC"
                      "che");
        }
    }
}

// A measurement block with every line a download writes; the structure-first download leaves out "BID"
// and numbers its blocks by its own count.
TEST(DownloadFileWriter, MeasurementBlockReadsBackWithItsLines) {
    Latin1CodePage latin1;
    DownloadFileWriter writer(latin1, {});
    writer.BeginItem(7, -1, -1);
    writer.Text(ItemLine::Name, "Object");
    writer.Number(ItemLine::Type, 1);
    writer.EndItem(0);
    writer.BeginItem(5000, 7, std::nullopt);
    writer.Bytes(ItemLine::Name, "Voltage");
    writer.Number(ItemLine::Type, 24);
    writer.Number(ItemLine::ProtVer, 2);
    writer.Bytes(ItemLine::ResText, "X#PN Voltage");
    writer.Bytes(ItemLine::FPString, "F;51;0;0;1;0;230;-;-;50.0;");
    writer.Bytes(ItemLine::GraphString, "");
    writer.EndItem(5000);
    const std::string file = writer.Take();

    const auto blocks = ItemBlocks(file);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[1],
              (std::vector<std::string>{"ID: 5000", "PID: 7", "Name: Voltage", "Type: 24", "ProtVer: 2",
                                        "ResText: X#PN Voltage", "FP_String: F;51;0;0;1;0;230;-;-;50.0;",
                                        "GraphString: "}));
    EXPECT_NE(file.find("\r\n----------5000\r\n"), std::string::npos);

    const ProjectReadResult read = ReadBack(file);
    ASSERT_FALSE(read.Error.has_value());
    ASSERT_TRUE(read.Project.Tree.has_value());
    const std::vector<const TItemsData*> items = read.Project.Tree->DepthFirst();
    ASSERT_EQ(items.size(), 3u);
    const TStructItemData& measurement = items[2]->Data;
    EXPECT_EQ(measurement.PID, 7);
    EXPECT_EQ(measurement.Name, "Voltage");
    EXPECT_EQ(measurement.ProtVer, 2);
    EXPECT_EQ(measurement.FPString, (std::vector<std::string>{"F;51;0;0;1;0;230;-;-;50.0;"}));
}

}  // namespace
}  // namespace veltro
