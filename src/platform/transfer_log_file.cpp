/*
 * Opens a transfer log with QFile and feeds it to ImportTransferLog as a std::istream, through a
 * stream buffer that reads 64 KiB at a time so the file is never held whole. A missing file or one
 * that will not open ends before any conversion. A read error during conversion is found
 * afterwards from the buffer's flag, and the conversion already made is kept beside the failure.
 */
#include "platform/transfer_log_file.h"

#include <QFile>
#include <array>
#include <istream>
#include <streambuf>

#include "core/app/transfer_log_import.h"

namespace veltro {
namespace {

// The file as a stream of the standard library, read in pieces; a read that fails ends the stream and is
// remembered.
class FileStreamBuffer final : public std::streambuf {
  public:
    explicit FileStreamBuffer(QFile& file) : file_(file) {}

    bool Failed() const { return failed_; }

  protected:
    int_type underflow() override {
        if (gptr() < egptr())
            return traits_type::to_int_type(*gptr());
        const qint64 read = file_.read(buffer_.data(), static_cast<qint64>(buffer_.size()));
        // A negative count is a read error and sets the flag; zero is the end of the file; both
        // end the stream.
        if (read < 0)
            failed_ = true;
        if (read <= 0)
            return traits_type::eof();
        setg(buffer_.data(), buffer_.data(), buffer_.data() + read);
        return traits_type::to_int_type(*gptr());
    }

  private:
    QFile& file_;
    std::array<char, 64 * 1024> buffer_{};
    bool failed_ = false;
};

}  // namespace

TransferLogFile ImportTransferLogFile(const QString& path, const CodePageConverter& converter) {
    TransferLogFile imported;
    QFile file(path);
    if (!file.exists()) {
        imported.Failed = TransferLogFile::Failure::Missing;
        return imported;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        imported.Failed = TransferLogFile::Failure::Unreadable;
        imported.Reason = file.errorString();
        return imported;
    }
    FileStreamBuffer buffer(file);
    std::istream log(&buffer);
    imported.Conversion = ImportTransferLog(log, converter);
    if (buffer.Failed()) {
        imported.Failed = TransferLogFile::Failure::Unreadable;
        imported.Reason = file.errorString();
    }
    return imported;
}

}  // namespace veltro
