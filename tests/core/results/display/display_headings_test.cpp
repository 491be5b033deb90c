// The heading line of every function whose name is a text code: the line writes "#K" and the three-digit
// code, never the text of the language it was built in, so that a saved line shows in whatever language is
// active when it is drawn. Names that are language keys are written as their text. The marked language
// shows each numbered text n as "Tn", so a looked-up text code would show as "T" and digits.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "display_test_support.h"
#include "support/marked_language.h"

namespace veltro {
namespace {

struct HeadingCase {
    const char* Record;
    const char* Heading;
};

constexpr HeadingCase kTextCodeHeadings[] = {
    {"F;1;0;0;1;0;0;230.1;229.8;0.4;50.0;", "X#PR#L1#K301#Cb#AR#K023"},
    {"F;2;1;0;500;1.00M;>999M;500;1;", "X#PR#L1#K321#Cb#AR#K023"},
    {"F;3;1;1;2.00;0.52;0.51;0.53;2;", "X#PR#L1#K303#CR#AR#K020"},
    {"F;4;0;0;gG;16;0.4;80;0.52;442;0.50;0.12;3;1;", "X#PR#L1#K304#Cb#AR#K023"},
    {"F;5;0;0;1;gG;16;0.4;80;0.60;383;0.58;0.15;3;", "X#PR#L1#K305#Cb#AR#K023"},
    {"F;6;0;0;1;30m;G;x1;50;25.3m;3.2;", "X#PR#L1#K538#Cb#AR#K023"},
    {"F;8;0;0;10.0;2.35;120;1.1k;1;", "X#PR#L1#K308#Cb#AR#K023"},
    {"F;9;0;0;10.0;2.5m;1;", "X#PR#L1#K309#Cb#AR#K023"},
    {"F;13;0;5;500;1.2k;1;", "X#PR#L1#K313#Cb#AR#K000"},
    {"F;14;0;0;1;5.0m;2.1m;1.9m;48k;52k;2;", "X#PR#L1#K314#Cb#AR#K023"},
    {"F;15;0;0;15m;3.2m;3.5m;x;1;", "X#PR#L1#K315#Cb#AR#K023"},
    {"F;16;0;0;0123;", "X#PR#L1#K316: #K555#Cb#AR#K023"},
    {"F;17;3;0;1;1.00;0.45;0.44;0.46;1;", "X#PR#L1#K317#Cb#AR#K023"},
    {"F;18;2;0;1.00M;45.0M;500;60.0M;510;1;", "X#PR#L1#K318#Cb#AR#K023"},
    {"F;19;3;0;0.35;1;1;", "X#PR#L1#K319 #K568#Cb#AR#K023"},
    {"F;20;1;0;0.40;2;1;", "X#PR#L1#K520#Cb#AR#K023"},
    {"F;20;5;1;0.30;0.35;0.40;1.00;1.50;2.00;1;", "X#PR#L1#K549#CR#AR#K020"},
    {"F;21;0;0;0;2;2.5;1.5;16;1.44;0.80;", "X#PR#L1#K580#Cb#AR#K023"},
    {"F;22;0;0;12;1;", "X#PR#FB#L1#K522#Cb#AR#K023"},
    {"F;23;0;1;1;1;", "X#PR#FB#L1#K523#CR#AR#K020"},
    {"F;24;0;2;1;1;", "X#PR#FB#L1#K524#CR#AR#K024"},
    {"F;25;2;0;0.52;0.53;0.85;0.27;0.34;0.13;0.21;1;", "X#PR#L1#K525#Cb#AR#K023"},
    {"F;26;0;0;0.25;1;", "X#PR#L1#K526#Cb#AR#K023"},
    {"F;27;1;0;0;2.00;0.64;0.63;0.65;1;", "X#PR#L1#K527#Cb#AR#K023"},
    {"F;28;0;0;200;300;1m;255;262;1;", "X#PR#L1#K528#Cb#AR#K023"},
    {"F;29;0;1;12.5;2;", "X#PR#L1#K529#CR#AR#K020"},
    {"F;30;0;0;1;1;", "X#PR#FB#L1#K530#Cb#AR#K023"},
    {"F;31;0;5;1;1;", "X#PR#FB#L1#K531#Cb#AR#K000"},
    {"F;32;0;0;1;1;", "X#PR#FB#L1#K532#Cb#AR#K023"},
    {"F;33;0;0;50V;0.3;12.1;1;", "X#PR#L1#K533#Cb#AR#K023"},
    {"F;35;0;0;1.00;0.52;442;0.50;0.12;1;", "X#PR#L1#K535#Cb#AR#K023"},
    {"F;41;0;0;200;300;245;248;2;", "X#PR#L1#K528#Cb#AR#K023"},
    {"F;43;0;0;Automatic disconnection of supply;", "X#PR#L1#K316#Cb#AR#K023"},
    {"F;52;0;0;gG;16;5;85.0;0.42;548;540;530;520;", "X#PR#L1#K304#Cb#AR#K023"},
    {"F;52;17;0;gG;16;5;85.0;0.42;548;4.0%;2.1%;0.35;", "X#PR#L1#K304 dU L2/N#Cb#AR#K023"},
    {"F;53;11;0;gG;16;0.4;85.0;0.56;411;0.48;-;", "X#PR#L1#K305 L2/PE#Cb#AR#K023"},
    {"F;57;0;0;;10.0;1.25;1.20k;3.40k;", "X#PR#L1#K308#Cb#AR#K023"},
    {"F;58;0;0;100m;23.5m;", "X#PR#L1#K309#Cb#AR#K023"},
    {"F;63;0;0;0.52;0.53;0.86;0.27;0.35;0.26;0.35;", "X#PR#L1#K525#Cb#AR#K023"},
    // 68 and 69 are headed by text codes where the download names them by language keys.
    {"F;68;0;0;10.0m;3.2m;4.1m;", "X#PR#L1#K315#Cb#AR#K023"},
    {"F;69;0;0;2;50k;48k;0.25m;52k;0.24m;", "X#PR#L1#K314#Cb#AR#K023"},
    // A language key with a text code after it: the key as its text, the code as "#K".
    {"F;108;2;0;10.0;4.2;;;;1;", "X#PR#L1<Funct_EARTH> #K342#Cb#AR#K023"},
    // Language keys are written as their texts.
    {"F;51;0;0;1;0;230;-;-;50.0;", "X#PR#L1<Funct_VOLT>#Cb#AR#K023"},
    {"F;53;2;0;gG;16;0.4;85.0;0.56;411;0.48;-;", "X#PR#L1<Funct_ZsRCD>#Cb#AR#K023"},
};

TEST(DisplayHeadings, TextCodeNamesStayTextCodes) {
    const testing::MarkedLanguage language({"Funct_EARTH", "Funct_VOLT", "Funct_ZsRCD", "Quant_Isc",
                                            "Quant_Isc_lim", "System_7", "Unit_SYS-TN/TT", "Unit_V"});
    for (const HeadingCase& c : kTextCodeHeadings) {
        const std::vector<std::string> lines = testing::DisplayLinesOf(c.Record);
        ASSERT_FALSE(lines.empty()) << c.Record;
        EXPECT_EQ(lines.front(), c.Heading) << c.Record;
        // No other line of the record holds a looked-up text code either.
        const std::regex lookedUp("T[0-9]{3}");
        for (const std::string& line : lines)
            EXPECT_FALSE(std::regex_search(line, lookedUp)) << c.Record << ": " << line;
    }
}

}  // namespace
}  // namespace veltro
