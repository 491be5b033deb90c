#include "core/link/download/r1/r1_download.h"
#include "core/link/download/ra/ra_exchange.h"
#include "core/structure/project_lines.h"

namespace veltro {

RaDownloadFile::RaDownloadFile(const CodePageConverter& converter, const TInstrumentData& instrument)
    : converter_(converter), bytes_(WriteDownloadFileHead(instrument, converter)) {}

void RaDownloadFile::Line(std::string_view bytes) {
    bytes_ += bytes;
    bytes_ += "\r\n";
}

// A line break inside an instrument's text would start a line the reader could take for a key of the item.
void RaDownloadFile::Bytes(std::string_view key, std::string_view bytes) {
    bytes_ += key;
    bytes_ += ": ";
    Line(LineBreaksToBlanks(bytes));
}

void RaDownloadFile::Text(std::string_view key, std::string_view text) {
    Bytes(key, converter_.FromUtf8(text));
}

void RaDownloadFile::Number(std::string_view key, long long number) {
    Bytes(key, std::to_string(number));
}

}  // namespace veltro
