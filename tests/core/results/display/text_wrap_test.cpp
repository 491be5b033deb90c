// Word wrapping of inspection texts and the padding of ruled-table cells.
#include "core/results/display/text_wrap.h"

#include <gtest/gtest.h>

#include "core/results/display/display_writer.h"

namespace veltro {
namespace {

using Lines = std::vector<std::string>;

TEST(WrapText, BreaksAtBlanksLikeAMemo) {
    struct Case {
        const char* Text;
        int Columns;
        Lines Expected;
    };
    const Case cases[] = {
        {"Main switch accessible", 40, {"Main switch accessible"}},
        {"Main switch accessible", 11, {"Main switch", "accessible"}},
        {"Main switch accessible", 12, {"Main switch", "accessible"}},
        // A word longer than the line is broken inside.
        {"Fehlerstromschutzschalter ok", 10, {"Fehlerstro", "mschutzsch", "alter ok"}},
        // Blanks at a break disappear; a line feed always breaks.
        {"Cables   protected\nagainst damage", 9, {"Cables", "protected", "against", "damage"}},
        {"", 10, {""}},
        // Characters, not bytes: "Prüfung" is seven columns.
        {"Prüfung der Anlage", 7, {"Prüfung", "der", "Anlage"}},
        {"kept whole", 0, {"kept whole"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapText(c.Text, c.Columns), c.Expected) << c.Text << " / " << c.Columns;
}

// Pieces wrap as their joined texts wrap; a line of whole pieces is written as their markup, a line that
// begins or ends inside a piece as its text.
TEST(WrapPieces, WholePiecesKeepTheirMarkup) {
    const WrapPiece pieces[] = {{"#K319", "Polarity"}, {"#K568", "(between conductors)"}, {"#K001", "ok"}};
    struct Case {
        int Columns;
        Lines Expected;
    };
    const Case cases[] = {
        {0, {"#K319 #K568 #K001"}},
        {32, {"#K319 #K568 #K001"}},
        {31, {"#K319 #K568", "#K001"}},
        // Both lines break inside the second piece.
        {20, {"Polarity (between", "conductors) ok"}},
        // The first piece alone, then the other two together.
        {16, {"#K319", "(between", "conductors) ok"}},
        {11, {"#K319", "(between", "conductors)", "#K001"}},
        // A piece broken inside a word.
        {5, {"Polar", "ity", "(betw", "een", "condu", "ctors", ") ok"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapPieces(pieces, c.Columns), c.Expected) << c.Columns;

    // A piece whose text holds merged blanks is found no more once wrapped; its line keeps the text, and the
    // pieces after it are still found.
    const WrapPiece spaced[] = {{"#K001", "a  b"}, {"#K002", "cdefgh"}};
    EXPECT_EQ(WrapPieces(spaced, 6), (Lines{"a b", "#K002"}));
    // An empty piece stays with its neighbour.
    const WrapPiece empty[] = {{"#K001", "name"}, {"#K002", ""}};
    EXPECT_EQ(WrapPieces(empty, 0), (Lines{"#K001 #K002"}));
}

TEST(RuledCell, ReplacesLeadingBlanksAndPadsToTheColumn) {
    EXPECT_EQ(RuledCell("230V", 11), "230V       ");
    EXPECT_EQ(RuledCell("#S272#S272#S272", 10), "___       ");
    EXPECT_EQ(RuledCell("#S272#S272#S272#S272#S272x", 8), "____#S272x");
    // A load mark draws as one picture, so the text takes four characters more.
    EXPECT_EQ(RuledCell("0.5#S370", 12), "0.5#S370        ");
    EXPECT_EQ(RuledCell("longer than the cell", 5), "longer than the cell");
    // Padding counts characters: "°" is two bytes but one column.
    EXPECT_EQ(RuledCell("45°C", 6), "45°C  ");
}

}  // namespace
}  // namespace veltro
