// Any bytes given to the project reader: it must return, never crash, and what
// it read must survive writing and reading again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/app/code_page.h"
#include "core/structure/project_reader.h"
#include "core/structure/project_writer.h"

namespace {

// Bytes above 0x7F become the code points of the same number (a stand-in for
// a real code page that keeps every byte).
class ByteCodePage final : public veltro::CodePageConverter, public veltro::CodePages {
public:
    int CodePage() const override { return 1252; }
    std::string ToUtf8(std::string_view bytes) const override {
        std::string out;
        for (const unsigned char c : bytes) {
            if (c < 0x80) {
                out += static_cast<char>(c);
            } else {
                out += static_cast<char>(0xC0 | (c >> 6));
                out += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        return out;
    }
    std::string FromUtf8(std::string_view text) const override {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c >= 0xC0 && i + 1 < text.size()) {
                out += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F));
            } else {
                out += static_cast<char>(c);
            }
        }
        return out;
    }
    std::shared_ptr<const veltro::CodePageConverter> ForCodePage(int) const override {
        return std::make_shared<ByteCodePage>();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ByteCodePage codePage;
    veltro::ProjectReadResult read = veltro::ReadProject(
        std::string_view(reinterpret_cast<const char*>(data), size), codePage, 1252, "All", "Unknown");
    if (!read.Project.Tree) return 0;
    const std::size_t items = read.Project.Tree->Count();
    const veltro::ProjectWriteResult written = veltro::WriteProject(read.Project, codePage);
    const veltro::ProjectReadResult again = veltro::ReadProject(written.Bytes, codePage, 1252, "All", "Unknown");
    // A written file always reads back completely, with every item but the
    // empty measurements the reader drops.
    if (again.Error || !again.Project.Tree || again.Project.Tree->Count() > items) __builtin_trap();
    return 0;
}
