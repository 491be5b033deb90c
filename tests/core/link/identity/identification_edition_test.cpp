// The edition key from the suffix of an instrument's version.
#include <gtest/gtest.h>

#include <string>

#include "core/link/identity/edition_key.h"

namespace veltro {
namespace {

// Each row pairs a version with the key expected from each source, an empty key meaning that no
// suffix form matched. Matching is case-sensitive, since "-e" gives nothing, and strict at the
// end: "-E3a" is accepted but "-E3ab" is not, and "-E-" fails on the dash after the letter.
TEST(EditionKey, FirstMatchingSuffixFormGivesTheKey) {
    const struct {
        const char* version;
        const char* mainWindow;
        const char* projectFile;
    } cases[] = {
        {"2.1-E", "EU", "EU"},
        {"2.1-Ex", "EU", "EU"},
        {"2.1-E3", "EU", "EU"},
        {"2.1-E3a", "EU", "EU"},
        {"2.1-E5", "", ""},  // 5 is no variant digit
        {"2.1-E3ab", "", ""},
        {"2.1-e", "", ""},
        {"2.1-ESP", "ESP", "ESP"},
        {"2.1-ESP4", "ESP", "ESP"},
        {"2.1-AUS", "AUS", "AUS"},
        {"2.1-Aus1", "Aus", "Aus"},
        {"2.1-PL3", "Pellmar", "Pellmar"},
        {"2.1-PL2x", "Pellmar", "Pellmar"},
        {"2.1-NZ2", "NEWZELAND", "NEWZELAND"},
        {"1.0-AU1", "NEWZELAND", ""},
        {"1.0-AU1x", "NEWZELAND", ""},
        {"1.0-AU12", "", ""},  // "-AU1" takes no further digit
        {"3.0 UK ", "Alquin", "Alquin"},
        {"3.0UK  ", "Alquin", "Alquin"},
        {"3.0 UKx  ", "Alquin", "Alquin"},
        {"3.0 UK", "", ""},
        {"3.0-UK", "Alquin", "Alquin"},
        {"3.0-UKE2", "Alquin", "Alquin"},
        {"3.0-Q", "Alquin", "Alquin"},
        {"2.1-H", "HUNGARIAN", "HUNGARIAN"},
        {"2.1-OST1x", "AVSTRIJA", "AVSTRIJA"},
        {"2.1-VDRN", "Edrin", "Edrin"},
        {"2.1-PNDR", "Pandor", "Pandor"},
        {"2.1-E-", "", ""},
        {"", "", ""},
    };
    // The version is quoted in the trace so that an empty version, or one ending in spaces such as
    // "3.0 UK ", can be seen in a failure.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.version + "\"");
        EXPECT_EQ(EditionKeyOf(c.version, EditionSource::MainWindow), c.mainWindow);
        // The project file source differs from the main window only for "-AU1", where it gives no
        // key. The space-led " UK" form needs trailing spaces: "3.0 UK" with none gives nothing
        // from either source.
        EXPECT_EQ(EditionKeyOf(c.version, EditionSource::ProjectFile), c.projectFile);
    }
}

// For type codes 20 and 25 the key comes from the firmware version, so "1.0-AUS" gives AUS, while
// types 73 and 2 take EU from hardware "2.1-E". Types 24 and 26 give nothing, even with that
// hardware version, because their firmware gives no key; this agrees with the project-file column
// above, where "-AU1" gives nothing.
TEST(EditionKey, SomeInstrumentsCarryTheirEditionOnTheFirmwareVersion) {
    const struct {
        const char* typeCode;
        const char* firmware;
        const char* hardware;
        const char* key;
    } cases[] = {
        {"73", "1.0-AUS", "2.1-E", "EU"},  {"20", "1.0-AUS", "2.1-E", "AUS"}, {"24", "1.0", "2.1-E", ""},
        {"25", "1.0-NZ", "", "NEWZELAND"}, {"26", "1.0-AU1", "2.1-E", ""},    {"2", "1.0-AUS", "2.1-E", "EU"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeCode);
        TInstrumentData instrument;
        instrument.TypeCode = c.typeCode;
        instrument.FwVersion = c.firmware;
        instrument.HwVersion = c.hardware;
        EXPECT_EQ(DocumentEditionKey(instrument), c.key);
    }
}

}  // namespace
}  // namespace veltro
