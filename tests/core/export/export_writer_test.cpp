// The export text: which items and records give rows, which columns occur, what each cell holds, and
// how names and values keep their place in a spreadsheet.
#include "core/export/export_writer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/results/decode/result_decoder.h"
#include "support/marked_language.h"

namespace veltro {
namespace {

using Cells = std::vector<std::string>;
using Records = std::vector<std::string>;

// Type values the fixture sets for measurement and group items.
constexpr int kMeasurement = 23;
constexpr int kGroup = 5;

// The export's rows split into cells; every cell is followed by the delimiter, so the last piece of a row
// is empty and left out.
std::vector<Cells> Rows(const std::string& text, char delimiter = '\t', std::string_view lineEnd = "\r\n") {
    // Splits on the line end; a final line end adds no empty row, and text without one still
    // yields its last line. For example, "a\tb\t\r\n" gives one row {"a","b"}.
    std::vector<Cells> rows;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find(lineEnd, start);
        const std::string line = text.substr(start, end - start);
        Cells cells;
        std::size_t from = 0;
        for (std::size_t at; (at = line.find(delimiter, from)) != std::string::npos; from = at + 1)
            cells.push_back(line.substr(from, at - from));
        // Every cell is followed by the delimiter, so after the loop from must sit at the line's
        // end; a line without a trailing delimiter fails here and its last cell is dropped.
        EXPECT_EQ(from, line.size()) << "a row ends with the delimiter: " << line;
        rows.push_back(cells);
        start = end == std::string::npos ? text.size() : end + lineEnd.size();
    }
    return rows;
}

class ExportTest : public ::testing::Test {
  protected:
    // Headings below show each of these keys as the key in angle brackets, which keeps the
    // language lookups visible in the expected texts; other texts, such as T559, come out as they
    // stand.
    testing::MarkedLanguage language{
        {"Funct_VOLT",   "Funct_ISO_PV",  "Funct_ISO_MNS",   "Funct_ISO_PLS",  "Funct_R-ISO", "labRCD_15",
         "Funct_Z-LOOP", "Funct_ZsRCD",   "Funct_Z-LINE",    "Funct_R-LowOhm", "Funct_CONT",  "Funct_EARTH",
         "Funct_POWER",  "Funct_ENERGY",  "Funct_HARMONICS", "Funct_SCOPE",    "Funct_UoIsc", "Funct_UI",
         "Funct_ENV",    "Funct_VOLTAGE", "Funct_CONTVOLT",  "Funct_RESIST",   "Quant_type",  "Quant_mult",
         "Unit_V",       "Unit_Hz",       "Unit_MOhm",       "Unit_Ohm",       "Unit_kOhm",   "Unit_A",
         "Unit_mA",      "Unit_ms",       "Unit_m",          "Unit_W",         "Unit_VA",     "Unit_Var",
         "Unit_Wh",      "Unit_%",        "Unit_s"}};
    // The root is named All; paths in the export start below it, so All never shows.
    ItemTree tree{"All"};
    ResultsTable table;
    // The header's first cell joins the first three fields with "?", giving KT805?Installation
    // tester?12345.
    InstrumentIdentity identity{"KT805", "Installation tester", "12345", ""};

    // Adds a group item under parent and returns it, so groups can be nested and then filled.
    TItemsData& Group(TItemsData& parent, std::string name) {
        TStructItemData data;
        data.Type = kGroup;
        data.Name = std::move(name);
        return tree.AddChild(parent, std::move(data));
    }

    // Adds a measurement item. Each of records is one semicolon-separated result record and gives
    // one export row. The lines go to ResText, where a line such as "X#PD..." carries the date.
    TItemsData& Measurement(TItemsData& parent, std::string name, Records records,
                            std::vector<std::string> lines = {}) {
        TStructItemData data;
        data.Type = kMeasurement;
        data.Name = std::move(name);
        data.FPString = std::move(records);
        data.ResText = std::move(lines);
        return tree.AddChild(parent, std::move(data));
    }

    std::string Export(TItemsData& selected, bool subItems = true, ExportFormat format = {}) {
        // The table must be refreshed for the selected item before exporting, since
        // ExportResultsText reads the table rather than the tree; subItems decides whether
        // measurements in groups below the selection are included.
        table.Refresh(&selected, DetailLevel::Full, subItems);
        // The default ExportFormat writes tab delimiters and CRLF line ends, which is what Rows
        // assumes by default.
        return ExportResultsText({table, identity, ""}, format);
    }

    // Each data row as heading → cell, the cells left empty left out.
    std::vector<std::map<std::string, std::string>> Filled(const std::string& text) {
        // Skips the header row and, in each data row, the path and Date/Time cells. Empty cells
        // are not entered, so a map holds just what a record filled. Every row must be as wide as
        // the header.
        const std::vector<Cells> rows = Rows(text);
        std::vector<std::map<std::string, std::string>> filled;
        for (std::size_t r = 1; r < rows.size(); ++r) {
            EXPECT_EQ(rows[r].size(), rows[0].size()) << "row " << r;
            std::map<std::string, std::string>& cells = filled.emplace_back();
            for (std::size_t c = 2; c < rows[r].size() && c < rows[0].size(); ++c) {
                if (!rows[r][c].empty())
                    cells[rows[0][c]] = rows[r][c];
            }
        }
        return filled;
    }

    Cells Headings(const std::string& text) {
        const std::vector<Cells> rows = Rows(text);
        // The header without its first two cells, the identity and Date/Time.
        return rows.empty() ? Cells{} : Cells(rows[0].begin() + 2, rows[0].end());
    }
};

TEST_F(ExportTest, HeaderNamesTheInstrumentAndOnlyTheColumnsThatOccurInTheirOrder) {
    TItemsData& room = Group(tree.Root(), "Room");
    // The earth record comes first in the tree, the voltage group still leads the columns.
    Measurement(room, "Earth", {"F;57;0;0;;2.0;1.5;2.1k;3.2k;"});
    Measurement(room, "Voltage", {"F;51;0;0;1;0;230;-;-;50.0;"});
    // Columns come in group order, not tree order: the voltage item is second, yet its four
    // columns lead, and only the voltage and earth groups get columns.
    const std::string text = Export(tree.Root());
    // The not-measured "-" of the voltages is a value the record carries.
    EXPECT_EQ(Rows(text)[0], (Cells{"KT805?Installation tester?12345", "Date/Time",
                                    "<Funct_VOLT>  Uln [<Unit_V>]", "<Funct_VOLT>  Ulpe [<Unit_V>]",
                                    "<Funct_VOLT>  Unpe [<Unit_V>]", "<Funct_VOLT>  f [<Unit_Hz>]",
                                    "<Funct_EARTH>  R [<Unit_Ohm>]", "<Funct_EARTH>  Rc [<Unit_kOhm>]",
                                    "<Funct_EARTH>  Rp [<Unit_kOhm>]", "<Funct_EARTH>  T559 [<Unit_Ohm>]"}));
    // In the earth row points become commas, and the k of 2.1k and 3.2k is absorbed by the kOhm
    // unit of Rc and Rp, giving 2,1 and 3,2; the limit 2.0 goes to T559.
    EXPECT_EQ(Filled(text)[0],
              (std::map<std::string, std::string>{{"<Funct_EARTH>  R [<Unit_Ohm>]", "1,5"},
                                                  {"<Funct_EARTH>  Rc [<Unit_kOhm>]", "2,1"},
                                                  {"<Funct_EARTH>  Rp [<Unit_kOhm>]", "3,2"},
                                                  {"<Funct_EARTH>  T559 [<Unit_Ohm>]", "2,0"}}));
}

// Each variant rule: the cells a record fills (heading → cell), all others of its row empty.
TEST_F(ExportTest, EachRecordFillsTheColumnsOfItsVariant) {
    using Cellmap = std::map<std::string, std::string>;
    // Each case gets its own tree with one item holding the records, and each record gives one
    // row, compared as heading to cell. A PV insulation record also fills R and Um of R-ISO. A
    // per-pair resistance is normalised in its own column (2.5k becomes 2500), while the shared R
    // keeps 2,5k. An RCD time of 0.025 s becomes 25 ms. The loop behind an RCD writes 0.4 as 400
    // and 2.5k as 2500, while the plain loop keeps 0,4. Energy keeps 5,5k.
    const struct {
        const char* Name;
        Records Input;
        std::vector<Cellmap> Rows;
    } cases[] = {
        {"PV insulation",
         {"F;55;5;0;1000;1.0;25.3;1020;60;"},
         {{{"<Funct_ISO_PV>  R [<Unit_MOhm>]", "25,3"},
           {"<Funct_ISO_PV>  Um [<Unit_V>]", "1020"},
           {"<Funct_ISO_PV>  Uiso [<Unit_V>]", "1000"},
           {"<Funct_ISO_PV>  T559 [<Unit_MOhm>]", "1,0"},
           {"<Funct_R-ISO>  R [<Unit_MOhm>]", "25,3"},
           {"<Funct_R-ISO>  Um [<Unit_V>]", "1020"}}}},
        {"Roc-, Roc+ and Roc",
         {"F;55;7;0;1000;1.0;31;1011;", "F;55;6;0;1000;1.0;32;1012;", "F;55;18;0;1000;-;33;1013;"},
         {{{"<Funct_ISO_MNS>  Roc- [<Unit_MOhm>]", "31"},
           {"<Funct_ISO_MNS>  UmRoc [<Unit_V>]", "1011"},
           {"<Funct_ISO_MNS>  Uiso [<Unit_V>]", "1000"},
           {"<Funct_ISO_MNS>  T559 [<Unit_MOhm>]", "1,0"},
           {"<Funct_R-ISO>  Uiso [<Unit_V>]", "1000"},
           {"<Funct_R-ISO>  T559 [<Unit_MOhm>]", "1,0"}},
          {{"<Funct_ISO_PLS>  Roc+ [<Unit_MOhm>]", "32"},
           {"<Funct_ISO_PLS>  UmRoc [<Unit_V>]", "1012"},
           {"<Funct_ISO_PLS>  Uiso [<Unit_V>]", "1000"},
           {"<Funct_ISO_PLS>  T559 [<Unit_MOhm>]", "1,0"},
           {"<Funct_R-ISO>  Uiso [<Unit_V>]", "1000"},
           {"<Funct_R-ISO>  T559 [<Unit_MOhm>]", "1,0"}},
          {{"<Funct_ISO_PLS>  Roc [<Unit_MOhm>]", "33"},
           {"<Funct_ISO_PLS>  UmRoc [<Unit_V>]", "1013"},
           {"<Funct_ISO_PLS>  Uiso [<Unit_V>]", "1000"},
           {"<Funct_ISO_PLS>  T559 [<Unit_MOhm>]", "-"},
           {"<Funct_R-ISO>  Uiso [<Unit_V>]", "1000"}}}},
        {"per-pair insulation, normalised",
         {"F;55;10;0;500;-;2.5k;510;", "F;55;12;0;500;-;4.5;510;"},
         {{{"<Funct_R-ISO>  R L1N [<Unit_MOhm>]", "2500"},
           {"<Funct_R-ISO>  R [<Unit_MOhm>]", "2,5k"},
           {"<Funct_R-ISO>  Um [<Unit_V>]", "510"},
           {"<Funct_R-ISO>  Uiso [<Unit_V>]", "500"}},
          {{"<Funct_R-ISO>  R L3N [<Unit_MOhm>]", "4,5"},
           {"<Funct_R-ISO>  R [<Unit_MOhm>]", "4,5"},
           {"<Funct_R-ISO>  Um [<Unit_V>]", "510"},
           {"<Funct_R-ISO>  Uiso [<Unit_V>]", "500"}}}},
        {"RCD at one phase and without",
         {"F;54;16;0;30m;#S302;50.0;25.3m;2.1;", "F;54;2;0;30m;#S316#S300;50.0;24m;2.0;",
          "F;54;1;0;30m;#S317;2.0;50.0;0.025;2.1;"},
         {{{"<labRCD_15>_I L1/PE  I [<Unit_mA>]", "25,3"},
           {"<labRCD_15>  Uci [<Unit_V>]", "2,1"},
           {"<labRCD_15>  Idn [<Unit_mA>]", "30"},
           {"<labRCD_15>  <Quant_type>", " / 180"},
           {"<labRCD_15>  Ulim [<Unit_V>]", "50,0"}},
          {{"<labRCD_15>  I [<Unit_mA>]", "24"},
           {"<labRCD_15>  Uci [<Unit_V>]", "2,0"},
           {"<labRCD_15>  Idn [<Unit_mA>]", "30"},
           {"<labRCD_15>  <Quant_type>", "G / 0"},
           {"<labRCD_15>  Ulim [<Unit_V>]", "50,0"}},
          {{"<labRCD_15>  t [<Unit_ms>]", "25"},  // sent in seconds
           {"<labRCD_15>  Uc [<Unit_V>]", "2,1"},
           {"<labRCD_15>  Idn [<Unit_mA>]", "30"},
           {"<labRCD_15>  <Quant_type>", "S"},
           {"<labRCD_15>  <Quant_mult", "2,0"},  // the multiplier's label without its last character
           {"<labRCD_15>  Ulim [<Unit_V>]", "50,0"}}}},
        {"loop plain and behind an RCD: each row fills its own copy",
         {"F;53;10;0;C;16;0.4;57.5;0.55;418;0.5;0.2;", "F;53;13;0;*F;16;0.4;57.5;0.65;0.66;2.5k;410;"},
         {{{"<Funct_Z-LOOP>  Z [<Unit_Ohm>]", "0,55"},
           {"<Funct_Z-LOOP>  L1/PE Z [<Unit_Ohm>]", "0,55"},
           {"<Funct_Z-LOOP>  Isc [<Unit_A>]", "418"},
           {"<Funct_Z-LOOP>  R [<Unit_Ohm>]", "0,5"},
           {"<Funct_Z-LOOP>  Xl [<Unit_Ohm>]", "0,2"},
           {"<Funct_Z-LOOP>  T582", "C"},
           {"<Funct_Z-LOOP>  T536 [<Unit_A>]", "16"},
           {"<Funct_Z-LOOP>  T537 [<Unit_ms>]", "0,4"},
           {"<Funct_Z-LOOP>  T559 [<Unit_A>]", "57,5"}},
          {{"<Funct_ZsRCD>  L1/PE Z [<Unit_Ohm>]", "0,65"},
           {"<Funct_ZsRCD>  Z1 [<Unit_Ohm>]", "0,65"},
           {"<Funct_ZsRCD>  Isc1 [<Unit_A>]", "2500"},
           {"<Funct_ZsRCD>  Z [<Unit_Ohm>]", "0,66"},
           {"<Funct_ZsRCD>  Isc2 [<Unit_A>]", "410"},
           {"<Funct_ZsRCD>  T536 [<Unit_A>]", "16"},
           {"<Funct_ZsRCD>  T537 [<Unit_ms>]", "400"},
           {"<Funct_ZsRCD>  T559 [<Unit_A>]", "57,5"}}}},
        {"line pair and voltage drop",
         {"F;52;11;0;B;16;0.4;57.5;0.3;766;", "F;52;1;0;B;16;5;4.0;0.3;766;4.0;1.2;#S272#S272#S272;"},
         {{{"<Funct_Z-LINE>  L2/N Z [<Unit_Ohm>]", "0,3"},
           {"<Funct_Z-LINE>  Isc [<Unit_A>]", "766"},
           {"<Funct_Z-LINE>  T582", "B"},
           {"<Funct_Z-LINE>  T536 [<Unit_A>]", "16"},
           {"<Funct_Z-LINE>  T537 [<Unit_ms>]", "400"},
           {"<Funct_Z-LINE>  T559 [<Unit_A>]", "57,5"}},
          {{"<Funct_Z-LINE>  Z [<Unit_Ohm>]", "0,3"},
           {"<Funct_Z-LINE>  Isc [<Unit_A>]", "766"},
           {"<Funct_Z-LINE>  T582", "B"},
           {"<Funct_Z-LINE>  T536 [<Unit_A>]", "16"},
           {"<Funct_Z-LINE>  T537 [<Unit_ms>]", "5000"},
           {"dU  dU_lim [%]", "4,0"},
           {"dU  dU[%]", "1,2"}}}},
        {"both continuity groups",
         {"F;56;1;0;2.0;0.5;0.51;0.49;", "F;56;0;0;-;0.3;"},
         {{{"<Funct_R-LowOhm>  R [<Unit_Ohm>]", "0,5"},
           {"<Funct_R-LowOhm>  Rpl [<Unit_Ohm>]", "0,51"},
           {"<Funct_R-LowOhm>  Rmi [<Unit_Ohm>]", "0,49"},
           {"<Funct_R-LowOhm>  T559 [<Unit_Ohm>]", "2,0"}},
          {{"<Funct_CONT>  R [<Unit_Ohm>]", "0,3"}}}},
        {"power, energy and harmonics",
         {"F;65;1;0;100;110;20;0.9;2.5%;0.5;", "F;65;2;0;90;5.5k;0.1;01:00;", "F;65;3;0;3.5%;0.7;1;230;0.8;"},
         {{{"<Funct_POWER>  P [<Unit_W>]", "100"},
           {"<Funct_POWER>  S [<Unit_VA>]", "110"},
           {"<Funct_POWER>  Q [<Unit_Var>]", "20"},
           {"<Funct_POWER>  PF", "0,9"},
           {"<Funct_POWER>  THD_U [<Unit_%>]", "2,5"},
           {"<Funct_POWER>  THD_I [<Unit_A>]", "0,5"}},
          {{"<Funct_ENERGY>  E+ [<Unit_Wh>]", "5,5k"},
           {"<Funct_ENERGY>  E- [<Unit_Wh>]", "0,1"},
           {"<Funct_ENERGY>  P [<Unit_W>]", "90"},
           {"<Funct_ENERGY>  Time", "01:00"}},
          {{"<Funct_HARMONICS>  THD_U [<Unit_%>]", "3,5"},
           {"<Funct_HARMONICS>  THD_I [<Unit_A>]", "0,7"},
           {"<Funct_HARMONICS>  Uh0 [<Unit_V>]", "230"},
           {"<Funct_HARMONICS>  Ih0 [<Unit_A>]", "0,8"}}}},
        {"Uoc and Isc apart from the U-I curve",
         {"F;66;2;0;45.1;8.9;44.0;8.7;1;1;800;25;", "F;66;5;0;45.2;44.1;9.0;8.8;36;35;8.5;8.4;306;294;"},
         {{{"<Funct_UoIsc>  Uoc_stc [<Unit_V>]", "45,1"},
           {"<Funct_ENV>  Irr [W/m2]", "800"},
           {"<Funct_ENV>  Tcell [°C]", "25"},
           {"<Funct_UoIsc>  Isc_stc [<Unit_A>]", "8,9"},
           {"<Funct_UoIsc>  Uoc_meas [<Unit_V>]", "44,0"},
           {"<Funct_UoIsc>  Isc_meas [<Unit_A>]", "8,7"}},
          {{"<Funct_UI>  Uoc_stc [<Unit_V>]", "45,2"},
           {"<Funct_UI>  Isc_stc [<Unit_A>]", "9,0"},
           {"<Funct_UI>  Uoc_meas [<Unit_V>]", "44,1"},
           {"<Funct_UI>  Isc_meas [<Unit_A>]", "8,8"},
           {"<Funct_UI>  Umpp_stc [<Unit_V>]", "36"},
           {"<Funct_UI>  Impp_stc [<Unit_A>]", "8,5"},
           {"<Funct_UI>  Pmpp_stc [<Unit_W>]", "306"},
           {"<Funct_UI>  Umpp_meas [<Unit_V>]", "35"},
           {"<Funct_UI>  Impp_meas [<Unit_A>]", "8,4"},
           {"<Funct_UI>  Pmpp_meas [<Unit_W>]", "294"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ItemTree fresh("All");
        // Replaces the fixture's tree for each case, so items from earlier cases add no rows.
        tree = std::move(fresh);
        TItemsData& item = Measurement(tree.Root(), "Item", c.Input);
        EXPECT_EQ(Filled(Export(item)), c.Rows);
    }
}

TEST_F(ExportTest, ValuesNotSetAreLeftOutByTheTestOfTheirColumn) {
    // Equals: the placeholder alone; Contains: anywhere in a high-voltage value; StartsWith: the first
    // 15 characters from the resistance group on.
    Measurement(tree.Root(), "Touch", {"F;71;0;0;;#S272#S272#S272;#S272#S272#S272#S272;1.0;-;50;12;3;"});
    Measurement(tree.Root(), "HV", {"F;201;0;0;1.2k#S272#S272#S272;50;10:00;01.01.2026;"});
    Measurement(tree.Root(), "Micro",
                {"F;80;1;0;#S272#S272#S272 0.1;#S272#S272#S272#S272;5;2.5;#S272#S272#S272;"});
    // Fields holding the placeholder where their column's test looks stay empty; the others, a
    // dash among them, keep their cells, so each record is left with only the cells listed below.
    const auto rows = Filled(Export(tree.Root()));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::map<std::string, std::string>{
                           {"<Funct_CONTVOLT>  Iset [<Unit_A>]", "#S272#S272#S272#S272"},
                           {"<Funct_CONTVOLT>  Igen [<Unit_A>]", "1,0"},
                           {"<Funct_CONTVOLT>  Rinp [<Unit_Ohm>]", "-"},
                           {"<Funct_CONTVOLT>  Ulim [<Unit_V>]", "50"},
                           {"<Funct_CONTVOLT>  U [<Unit_V>]", "12"},
                           {"<Funct_CONTVOLT>  Um [<Unit_V>]", "3"}}));
    EXPECT_EQ(rows[1], (std::map<std::string, std::string>{{"<Funct_VOLTAGE>  f [<Unit_Hz>]", "50"}}));
    EXPECT_EQ(rows[2], (std::map<std::string, std::string>{{"<Funct_RESIST>  R- [<Unit_Ohm>]", "5"},
                                                           {"<Funct_RESIST>  Ix [<Unit_A>]", "2,5"}}));
}

TEST_F(ExportTest, DashLimitsAndFuseTypesGiveEmptyCells) {
    // A fuse type starting with * and a limit of "-" give empty cells, and since columns exist
    // only for filled cells, no T582 or T559 heading appears.
    Measurement(tree.Root(), "Loop", {"F;53;1;0;*F;16;0.4;-;0.55;418;0.5;0.2;"});
    Measurement(tree.Root(), "Earth", {"F;57;0;0;;-;1.5;2.1k;3.2k;"});
    const Cells headings = Headings(Export(tree.Root()));
    for (const std::string& heading : headings) {
        EXPECT_EQ(heading.find("T559"), std::string::npos) << heading;
        EXPECT_EQ(heading.find("T582"), std::string::npos) << heading;
    }
}

TEST_F(ExportTest, HarmonicColumnsFollowTheLongestRecord) {
    Measurement(tree.Root(), "Three", {"F;65;3;0;1%;0.1;3;230;5;1;0.8;0.2;0.1;"});
    Measurement(tree.Root(), "Five", {"F;65;3;0;2%;0.2;5;231;6;2;1;0.5;0.9;0.3;0.2;0.1;0.05;"});
    const std::string text = Export(tree.Root());
    const std::vector<Cells> rows = Rows(text);
    const Cells headings = Headings(text);
    // Columns follow the longest record: Five has five harmonics, so THD_U and THD_I plus Uh0 to
    // Uh4 and Ih0 to Ih4 make 12 headings.
    ASSERT_EQ(headings.size(), 12u);
    EXPECT_EQ(headings[2], "<Funct_HARMONICS>  Uh0 [<Unit_V>]");
    EXPECT_EQ(headings[6], "<Funct_HARMONICS>  Uh4 [<Unit_V>]");
    EXPECT_EQ(headings[7], "<Funct_HARMONICS>  Ih0 [<Unit_A>]");
    EXPECT_EQ(headings[11], "<Funct_HARMONICS>  Ih4 [<Unit_A>]");
    // After path, date, THD_U and THD_I: Three fills Uh0 to Uh2 and Ih0 to Ih2 and leaves Uh3,
    // Uh4, Ih3 and Ih4 empty.
    EXPECT_EQ(Cells(rows[1].begin() + 4, rows[1].end()),
              (Cells{"230", "5", "1", "", "", "0,8", "0,2", "0,1", "", ""}));
    EXPECT_EQ(Cells(rows[2].begin() + 4, rows[2].end()),
              (Cells{"231", "6", "2", "1", "0,5", "0,9", "0,3", "0,2", "0,1", "0,05"}));
}

TEST_F(ExportTest, WaveSamplesAndCompleteCurvesFillOneCellEach) {
    Measurement(tree.Root(), "Wave", {"F;65;6;0;230;1.0;2;1;2;0.5;0.6;"});
    // A U-I record of two points, and a second item whose curve breaks off after one point.
    const std::string module = "Mod;300;0;45;32;9.1;9.5;40.1;0.05;-0.3;-0.4;0.3;1;1;1;200;10;2;";
    const std::string head = "F;66;5;0;45;44;9;8.8;36;35;8.5;8.4;306;294;1;1;800;25;" + module;
    TItemsData& curve = Measurement(tree.Root(), "Curve", {head + "2;40;41;1;2;42;43;3;4;1.5k;2;3;4;"});
    TItemsData& broken = Measurement(tree.Root(), "Broken", {head + "2;40;41;1;2;42;43;3;4;1.5k;"});
    // The curves as reading the project fills them.
    TResultsData scratch;
    for (TItemsData* item : {&curve, &broken})
        DecodeRecord(item->Data.FPString.front(), 1, "", scratch, &item->Data.SolarGraph);
    // Broken still declares two points, yet rows[2] shows that the export writes no curve cells
    // for it.
    ASSERT_EQ(broken.Data.SolarGraph.DeclaredPoints, 2);
    const auto rows = Filled(Export(tree.Root()));
    ASSERT_EQ(rows.size(), 3u);
    // All samples of a wave share one cell, each followed by "?".
    EXPECT_EQ(rows[0].at("<Funct_SCOPE>  (U1 ... Un) [<Unit_V>]"), "1?2?");
    EXPECT_EQ(rows[0].at("<Funct_SCOPE>  (I1 ... In) [<Unit_A>]"), "0,5?0,6?");
    EXPECT_EQ(rows[1].at("<Funct_UI>  Graph U [<Unit_V>]"), "40?41?");
    EXPECT_EQ(rows[1].at("<Funct_UI>  Graph I [<Unit_A>]"), "1?2?");
    // The 1.5k power is normalised to 1500 in the watt column.
    EXPECT_EQ(rows[1].at("<Funct_UI>  Graph P [<Unit_W>]"), "1500?2?");  // the measured powers
    EXPECT_EQ(rows[1].at("<Funct_UI>  Graph Ustc [<Unit_V>]"), "42?43?");
    EXPECT_EQ(rows[1].at("<Funct_UI>  Graph Istc [<Unit_A>]"), "3?4?");
    EXPECT_EQ(rows[1].at("<Funct_UI>  Graph Pstc [<Unit_W>]"), "3?4?");
    EXPECT_FALSE(rows[2].contains("<Funct_UI>  Graph U [<Unit_V>]"));
}

// Names and identity texts that hold delimiters, line ends, quotes or formulas keep every cell in its
// column and every row in its line, with both delimiters and all line ends.
TEST_F(ExportTest, HostileNamesKeepColumnsAndRows) {
    // Identity fields with a delimiter, a line break and a leading quote; the header joins them
    // after each one is defused.
    identity = {"KT;805", "Model\r\nX", "\"123", ""};
    TItemsData& a = Group(tree.Root(), "A;B");
    TItemsData& b = Group(a, "x\r\ny");
    TItemsData& c = Group(b, "=1+1");
    TItemsData& d = Group(c, "\"Main");
    Measurement(d, "Socket", {"F;51;0;0;1;0;230;-;-;50.0;"}, {"X#PD-12.03.2026\t10:15"});
    for (const char delimiter : {'\t', ';'}) {
        for (const std::string_view lineEnd : {"\r\n", "\r", "\n"}) {
            SCOPED_TRACE(std::string(1, delimiter) + " " + std::to_string(lineEnd.size()) +
                         std::to_string(lineEnd[0]));
            // Every delimiter is tried with every line end, and Rows must still find two rows of
            // six cells: path, date and the four voltage values.
            const std::string text = Export(tree.Root(), true, {delimiter, lineEnd});
            const std::vector<Cells> rows = Rows(text, delimiter, lineEnd);
            ASSERT_EQ(rows.size(), 2u);
            ASSERT_EQ(rows[0].size(), 6u);
            ASSERT_EQ(rows[1].size(), 6u);
            const std::string safeA = delimiter == ';' ? "A B" : "A;B";
            // The date keeps its tab only where the tab is not the delimiter; its dots become
            // commas, and the leading minus earns an apostrophe.
            const std::string safeDate = delimiter == '\t' ? "'-12,03,2026 10:15" : "'-12,03,2026\t10:15";
            EXPECT_EQ(rows[0][0], delimiter == ';' ? "KT 805?Model  X?'123" : "KT;805?Model  X?'123");
            // Path names are joined with backslashes and each is defused inside the one cell. Only
            // the active delimiter is replaced, and CRLF becomes two spaces. The quote of "Main
            // becomes an apostrophe, while =1+1, not at the cell's start, is left alone.
            EXPECT_EQ(rows[1], (Cells{safeA + "\\x  y\\=1+1\\'Main", safeDate, "230", "-", "-", "50,0"}));
        }
    }
}

TEST_F(ExportTest, NothingNumberedGivesAnEmptyTextAndItemsWithoutRecordsTheHeaderAlone) {
    TItemsData& room = Group(tree.Root(), "Room");
    TItemsData& other = Group(tree.Root(), "Other");
    Measurement(other, "Voltage", {"F;51;0;0;1;0;230;-;-;50.0;"});
    // Room's subtree holds no measurement, so the export is empty, without even a header.
    EXPECT_EQ(Export(room), "");
    Measurement(room, "Empty", {});
    // An item without records still gives the header, but no data row.
    EXPECT_EQ(Export(room), "KT805?Installation tester?12345\tDate/Time\t\r\n");
}

// With a group selected its measurement items give rows, and with "SUB Items" those of the groups below
// it, in tree order; the path names the ancestors below the root.
TEST_F(ExportTest, SubItemsAddTheMeasurementsOfGroupsBelowInTreeOrder) {
    TItemsData& house = Group(tree.Root(), "House");
    TItemsData& kitchen = Group(house, "Kitchen");
    Measurement(kitchen, "Socket", {"F;51;0;0;1;0;231;-;-;50.0;"}, {"X#PD12.03.2026  10:15"});
    Measurement(house, "Main", {"F;51;0;0;1;0;230;-;-;50.0;", "F;51;0;0;1;0;232;-;-;50.0;"},
                {"X#PR#L1#K301"});
    // Keeps the path, the date and the first value of each data row, and drops the header.
    const auto paths = [this](const std::string& text) {
        std::vector<Cells> rows;
        for (const Cells& row : Rows(text))
            rows.push_back(Cells(row.begin(), row.begin() + 3));
        rows.erase(rows.begin());
        return rows;
    };
    // Without sub-items only House's own item counts, one row per record, with no date because its
    // line carries none.
    EXPECT_EQ(paths(Export(house, false)), (std::vector<Cells>{{"House", "", "230"}, {"House", "", "232"}}));
    // With sub-items Kitchen's socket comes first, because Kitchen precedes Main in the tree; its
    // date line gives "12,03,2026  10:15".
    EXPECT_EQ(paths(Export(house, true)), (std::vector<Cells>{{"House\\Kitchen", "12,03,2026  10:15", "231"},
                                                              {"House", "", "230"},
                                                              {"House", "", "232"}}));
}

TEST_F(ExportTest, TheDocumentStaysAsItWas) {
    TItemsData& item = Measurement(tree.Root(), "Curve", {"F;66;5;0;45;44;9;8.8;36;35;8.5;8.4;306;294;"});
    // A declared point count with no curve data behind it; exporting must leave it, the records
    // and the lines as they were.
    item.Data.SolarGraph.DeclaredPoints = 7;
    const TStructItemData before = item.Data;
    Export(tree.Root());
    EXPECT_EQ(item.Data.SolarGraph.DeclaredPoints, 7);
    EXPECT_EQ(item.Data.FPString, before.FPString);
    EXPECT_EQ(item.Data.ResText, before.ResText);
}

}  // namespace
}  // namespace veltro
