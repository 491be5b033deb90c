#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/code_page.h"
#include "core/model/instrument_data.h"

namespace veltro {

// The keyed lines of an item block that a download writes.
enum class ItemLine { Name, Type, ProtVer, ResText, FPString, GraphString };

// The temporary project file a download hands to the project reader, lines ended by CR LF. It begins with
// the head every download's file has: the version line, the instrument's identification (so the reader
// derives the instrument's edition), the empty header sections and "$StructureItems%"; the item blocks
// follow as the download writes them.
//
// Values come in two kinds: the instrument's bytes, written as they came (the reader decodes the file in
// the configured code page, as the instrument's texts need), and the program's own texts (UTF-8), encoded
// with the converter. Every value stays on its line: each line break inside a value (CR LF, CR or LF)
// becomes a blank, so an instrument's text can never start a line the reader would take for a key of the
// item ("Type: …").
class DownloadFileWriter {
  public:
    DownloadFileWriter(const CodePageConverter& converter, const TInstrumentData& instrument);

    // Opens an item block with its links; the structure-first download writes its measurements without a
    // "BID" line.
    void BeginItem(long long id, long long parentId, std::optional<long long> brotherId);
    // A value as the instrument sent it.
    void Bytes(ItemLine line, std::string_view bytes);
    // A text of the program (UTF-8), in the file's code page.
    void Text(ItemLine line, std::string_view text);
    void Number(ItemLine line, long long number);
    // Closes the item block: "----------" and the block's number (its position, or in the structure-first
    // download what that download numbers its blocks by).
    void EndItem(long long number);

    std::string Take() { return std::move(bytes_); }

  private:
    void Keyed(std::string_view key, std::string_view bytes);
    void Line(std::string_view bytes);

    const CodePageConverter& converter_;
    std::string bytes_;
};

}  // namespace veltro
