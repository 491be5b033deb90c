// The record walk shared by every function, shown on the voltage test (51).
#include "core/results/decode/result_decoder.h"

#include <gtest/gtest.h>

namespace veltro {
namespace {

TEST(DecodeRecord, VoltageRecordWithNotMeasuredLines) {
    TResultsData data;
    const DecodeResult result = DecodeRecord("F;51;0;0;1;0;230;-;-;50.0;", 1, "", data);
    EXPECT_TRUE(result.IsRecord);
    EXPECT_FALSE(result.UnknownFunction);
    EXPECT_EQ(result.Code, 51);
    EXPECT_EQ(data.Code, "51");
    EXPECT_EQ(data.Volt.Status, Verdict::Passed);
    EXPECT_EQ(data.Volt.Setting, 1);
    EXPECT_EQ(data.Volt.Uln.Value, "230");
    EXPECT_EQ(data.Volt.Uln.Unit, "V");
    EXPECT_EQ(data.Volt.Ulpe.Value, "-");
    EXPECT_EQ(data.Volt.Unpe.Value, "-");
    EXPECT_EQ(data.Volt.f.Value, "50.0");
    EXPECT_EQ(data.Volt.f.Unit, "Hz");
}

TEST(DecodeRecord, WalkRules) {
    const struct {
        const char* record;
        bool isRecord;
        bool unknown;
        const char* uln;
    } cases[] = {
        {"F;51;0;0;1;0;230;-;-;50.0;0;", true, true, "230"},        // one field more than the layout
        {"F;51;0;0;1;0;230;-;-;50.0;!extra;", true, false, "230"},  // text after ";!" is not the record
        {"F;51;0;0;1;0;231", true, false, ""},                      // an unfinished field is not read
        {"F;51;0;9;1;0;232;", true, true, "232"},                   // status outside the mapping
        {"F;51;0;0;7;0;233;", true, true, "233"},                   // connection outside its list
        {"F;999;0;0;1;", true, true, ""},                           // unknown code
        {"F;;", true, true, ""},
        {"F", true, true, ""},
        {"X#L1", false, false, ""},
        {"", false, false, ""},
    };
    for (const auto& c : cases) {
        TResultsData data;
        data.Volt.Uln.Value = "left over";
        const DecodeResult result = DecodeRecord(c.record, 1, "", data);
        EXPECT_EQ(result.IsRecord, c.isRecord) << c.record;
        EXPECT_EQ(result.UnknownFunction, c.unknown) << c.record;
        if (c.isRecord) {
            EXPECT_EQ(data.Volt.Uln.Value, c.uln) << c.record;
        }
    }
}

// Decoding one record after another leaves only the last record's family
// filled, whichever families the earlier records filled.
TEST(DecodeRecord, EachRecordStartsFromEmptyValues) {
    TResultsData data;
    DecodeRecord("F;51;0;0;1;0;230;-;-;50.0;", 1, "", data);
    DecodeRecord("F;2;1;0;500;1.00M;>999M;500;1;", 1, "", data);
    EXPECT_EQ(data.Volt.Uln.Value, "");
    EXPECT_EQ(data.Volt.f.Unit, "");
    EXPECT_EQ(data.Code, "2");
    DecodeRecord("F;51;0;0;1;0;231;-;-;50.0;", 1, "", data);
    EXPECT_EQ(data.Iso.Uiso.Value, "");
    EXPECT_EQ(data.Volt.Uln.Value, "231");
    DecodeRecord("F;999;0;0;", 1, "", data);
    EXPECT_EQ(data.Volt.Uln.Value, "");
    EXPECT_EQ(data.Code, "999");
}

}  // namespace
}  // namespace veltro
