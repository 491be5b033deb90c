#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace veltro {

// The inspection checklists of the installation testers. Every inspection item is the language text of a
// numbered key; a record carries one answer character per item.

// ---- Visual inspection (code 16): one record per inspection group, the group number in field 3.

// The items of one inspection group: the keys KeyPrefix + FirstKey to KeyPrefix + LastKey.
struct InspectionGroup {
    const char* Heading = "";  // the group's name: a numbered text in markup ("#K555")
    const char* KeyPrefix = "";
    int FirstKey = 0;
    int LastKey = 0;
};

// The group of a group number "0" to "11" (groups n and n + 6 share their heading and key name but not
// their items); nullopt for any other number.
std::optional<InspectionGroup> InspectionGroupOf(int group);

// ---- Schedules of inspection (codes 22 to 24, 30 to 32, 36 to 39): one record per part of the checklist.

// The language text of an item begins with a format code that sets the style of the item's line. The three
// families of checklists read it differently and give the codes different styles.
enum class ChecklistFamily {
    Schedule,  // 22 to 24: the first three characters, the second decides
    Rebt,      // 30 to 32 (low-voltage regulation REBT): the first three characters, the second decides
    Visual,    // 36 to 39: the text before the first "~", its characters from the second on decide
};

// The first key number of a part of a checklist.
struct ChecklistPart {
    int Part = 0;
    int FirstKey = 0;
};

struct Checklist {
    int Code = 0;
    const char* KeyPrefix = "";  // the item key is the prefix followed by its number
    std::span<const ChecklistPart> Parts;
    ChecklistFamily Family = ChecklistFamily::Schedule;
};

// The checklist of a function code; nullopt for a code that is not a checklist.
std::optional<Checklist> ChecklistOf(int code);

// The first key number of the part named by the record's part-number text; nullopt for a part the checklist
// does not list.
std::optional<int> FirstKeyOfPart(const Checklist& checklist, std::string_view partNumber);

// The heading line of part 1, before the verdict markup: bold, with the function's heading name (a text code
// kept as "#K" markup).
std::string ChecklistHeading(const Checklist& checklist);

// An item's language text split by its format code: the style markup and level markup of its line (both
// empty when the format code sets none) and the text shown.
struct ChecklistItem {
    std::string_view Style;
    std::string_view Level;
    std::string Text;
};
ChecklistItem SplitChecklistText(ChecklistFamily family, std::string_view languageText);

// The number of lines the texts of all keys of the checklist picked by `code` take when wrapped to
// `columns` characters, for the checklists the table of function codes has wrapped again on a change of
// the table's width; nullopt for any other code.
std::optional<int> ChecklistWrappedLineCount(int code, int columns);

}  // namespace veltro
