#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace veltro {

// Reads a transfer log line by line from a stream, never holding more than the line being read. Lines end
// at CR LF, a lone CR or a lone LF; the last line needs no end. Bytes below 0x20 other than the tab are
// dropped from a line: a log is outside input, and its values must stay on their lines in the project file.
class TransferLogLines {
  public:
    // A line longer than this marks the log as damaged: no line of a real log comes near it.
    static constexpr std::size_t kMaxLineBytes = 64 * 1024;

    enum class Read { Line, End, TooLong };

    explicit TransferLogLines(std::istream& log) : log_(*log.rdbuf()) {}

    // The next line into `line`; End at the end of the log, TooLong for a line beyond kMaxLineBytes (reading
    // stops there).
    Read Next(std::string& line);
    // The 1-based number of the line read last.
    long long LineNumber() const { return lineNumber_; }

  private:
    std::streambuf& log_;
    long long lineNumber_ = 0;
};

}  // namespace veltro
