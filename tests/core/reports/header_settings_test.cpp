/*
 * Checks that the header's three operators, three test sites and footer are written to and read
 * from a settings store. The last confirmed copy uses the field names as keys, and the defaults
 * use the same names with "Def" after them. Saving one copy leaves the other copy's keys absent
 * and stores no comment lines. Loading changes only the fields whose key exists, so an empty
 * stored value empties its field while a missing key keeps what the header held.
 */
#include "core/reports/header_settings.h"

#include <gtest/gtest.h>

namespace veltro {
namespace {

// Each field gets the mark and its own tag, so "x" gives "xop1", "xsite2" and so on, and a value
// written to or read into the wrong field shows.
ReportHeader FilledHeader(const std::string& mark) {
    ReportHeader header;
    header.Operator1 = mark + "op1";
    header.Operator2 = mark + "op2";
    header.Operator3 = mark + "op3";
    header.TestSite1 = mark + "site1";
    header.TestSite2 = mark + "site2";
    header.TestSite3 = mark + "site3";
    header.Footer = mark + "footer";
    header.Comments = {mark + "comment"};
    return header;
}

// Every field, the comment lines last.
std::vector<std::string> FieldsOf(const ReportHeader& h) {
    std::vector<std::string> fields{h.Operator1, h.Operator2, h.Operator3, h.TestSite1,
                                    h.TestSite2, h.TestSite3, h.Footer};
    fields.insert(fields.end(), h.Comments.begin(), h.Comments.end());
    return fields;
}

// The stored values as (name, value) pairs in the order of the header's fields.
std::vector<std::pair<std::string, std::string>> StoredValues(const SettingsStore& settings,
                                                              const std::string& suffix) {
    // A missing key reads as "(none)", which keeps it apart from a stored empty string.
    std::vector<std::pair<std::string, std::string>> values;
    for (const char* name :
         {"Operator1", "Operator2", "Operator3", "TestSite1", "TestSite2", "TestSite3", "Footer"}) {
        const std::string key = name + suffix;
        values.emplace_back(key, settings.ReadString(key).value_or("(none)"));
    }
    return values;
}

TEST(ReportHeaderSettings, EachCopyWritesItsSevenValuesAndNoComments) {
    const struct {
        HeaderSettings which;
        const char* suffix;
        const char* otherSuffix;
    } cases[] = {{HeaderSettings::LastConfirmed, "", "Def"}, {HeaderSettings::Defaults, "Def", ""}};
    for (const auto& c : cases) {
        // A fresh store per case, so any key of the other copy found afterwards could only have
        // come from this save.
        MemorySettingsStore settings;
        SaveHeaderSettings(settings, c.which, FilledHeader("x"));
        EXPECT_EQ(StoredValues(settings, c.suffix), (std::vector<std::pair<std::string, std::string>>{
                                                        {std::string("Operator1") + c.suffix, "xop1"},
                                                        {std::string("Operator2") + c.suffix, "xop2"},
                                                        {std::string("Operator3") + c.suffix, "xop3"},
                                                        {std::string("TestSite1") + c.suffix, "xsite1"},
                                                        {std::string("TestSite2") + c.suffix, "xsite2"},
                                                        {std::string("TestSite3") + c.suffix, "xsite3"},
                                                        {std::string("Footer") + c.suffix, "xfooter"},
                                                    }));
        for (const auto& [name, value] : StoredValues(settings, c.otherSuffix))
            EXPECT_EQ(value, "(none)") << name;
        // No key by any of these comment names may exist after the save.
        for (const char* comments : {"Comments", "Comment", "Comments1", "CommentsDef"})
            EXPECT_FALSE(settings.ReadString(comments).has_value()) << comments;
    }
}

TEST(ReportHeaderSettings, LoadingTakesOnlyTheValuesThatExist) {
    MemorySettingsStore settings;
    settings.WriteString("Operator2", "stored op2");
    settings.WriteString("TestSite3", "");  // an empty value exists and empties the field
    settings.WriteString("Footer", "stored footer");
    // The "Def" values reach only the defaults load and the bare ones only the last confirmed
    // load, so Operator1 keeps "doc op1" in the last confirmed copy.
    settings.WriteString("Operator1Def", "default op1");
    settings.WriteString("FooterDef", "default footer");

    ReportHeader last = FilledHeader("doc ");
    LoadHeaderSettings(settings, HeaderSettings::LastConfirmed, last);
    ReportHeader expectedLast = FilledHeader("doc ");
    expectedLast.Operator2 = "stored op2";
    expectedLast.TestSite3 = "";
    expectedLast.Footer = "stored footer";

    ReportHeader defaults = FilledHeader("doc ");
    LoadHeaderSettings(settings, HeaderSettings::Defaults, defaults);
    ReportHeader expectedDefaults = FilledHeader("doc ");
    expectedDefaults.Operator1 = "default op1";
    expectedDefaults.Footer = "default footer";

    // FieldsOf also compares the comments, which loading leaves at "doc comment" in both copies.
    EXPECT_EQ(FieldsOf(last), FieldsOf(expectedLast));
    EXPECT_EQ(FieldsOf(defaults), FieldsOf(expectedDefaults));
}

}  // namespace
}  // namespace veltro
