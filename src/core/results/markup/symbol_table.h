#pragma once

#include <string>
#include <vector>

#include "core/base/language.h"

namespace veltro {

// How a symbol of "#S" markup is drawn on screen and paper.
enum class SymbolDrawing : unsigned char {
    // A Greek letter (ohm, rho, phi, eta) written in the Greek symbol font.
    GreekCharacter,
    // A plain text, in the font of the table row when it names one.
    Text,
    // A picture of the renderer's picture store.
    Picture,
};

// What a symbol writes into the clipboard: a fixed text, a language text, or
// nothing (the Greek letters other than ohm have no clipboard text).
struct SymbolClipboardText {
    enum class Source : unsigned char { None, Literal, Language };

    constexpr SymbolClipboardText() = default;
    constexpr SymbolClipboardText(const char* literal) : From(Source::Literal), Text(literal) {}
    constexpr SymbolClipboardText(LangKey key) : From(Source::Language), Text(key.Key) {}

    Source From = Source::None;
    // The literal, or the language key.
    const char* Text = "";
};

struct SymbolInfo {
    int Code;
    SymbolDrawing Drawing;
    // The character or text written (GreekCharacter, Text), or the picture
    // name (Picture).
    const char* Write;
    // The font the text is written in; nullptr keeps the segment's font. Set
    // for Greek letters (the Greek symbol font) and the fixed-width blank.
    const char* FontName;
    SymbolClipboardText Clipboard;

    // The clipboard text in the active language; empty when there is none.
    std::string ClipboardText() const;
};

// The font and character set of the Greek letters. The letters are written as
// Unicode characters; the character set is kept because the segment record
// carries it.
inline constexpr const char* kGreekSymbolFont = "Arial";
inline constexpr int kGreekCharset = 161;
inline constexpr int kDefaultCharset = 1;

// The symbol of a "#S" code; nullptr for a code outside the table, which draws
// nothing.
const SymbolInfo* FindSymbol(int code);

// Every distinct picture name of the table, in table order: the pictures the
// renderer's picture store must hold.
std::vector<std::string> SymbolPictureNames();

}  // namespace veltro
