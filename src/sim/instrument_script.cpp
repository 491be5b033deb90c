/*
 * Builds an InstrumentScript from a parsed INI file. The [Instrument] section is read first,
 * because its line end goes into every text reply. Then each [Reply …] section is read, and the
 * name after the prefix is unescaped into the command it answers. Each reply section becomes a
 * list of replies split at Next entries, and each reply joins its entries in file order. Any error
 * stops reading at once, puts the section in front of the error text and returns nothing. A script
 * without a reply to its family's handshake request is refused.
 */
#include "sim/instrument_script.h"

#include <charconv>
#include <utility>

#include "sim/escaped_bytes.h"
#include "sim/reply_framing.h"

namespace veltro::sim {
namespace {

constexpr std::string_view kInstrumentSection = "Instrument";
constexpr std::string_view kReplyPrefix = "Reply ";
constexpr std::string_view kHeaderProblem =
    "the command is not a three-letter request or the length does not fit its field";

bool Fail(std::string& error, std::string problem) {
    error = std::move(problem);
    return false;
}

std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number, so "3x", an empty text and negative values are refused.
    if (status != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

std::optional<LinkFamily> FamilyByName(std::string_view name) {
    if (EqualsIgnoringCase(name, "A"))
        return LinkFamily::A;
    if (EqualsIgnoringCase(name, "E"))
        return LinkFamily::E;
    if (EqualsIgnoringCase(name, "C"))
        return LinkFamily::C;
    return std::nullopt;
}

// The name becomes the bytes added to every text line: CR alone, or LF then CR.
std::optional<std::string> LineEndByName(std::string_view name) {
    if (EqualsIgnoringCase(name, "CR"))
        return "\r";
    if (EqualsIgnoringCase(name, "LF CR"))
        return "\n\r";
    return std::nullopt;
}

bool ReadInstrumentSection(const IniFile& file, InstrumentScript& script, std::string& error) {
    // Entries apply in file order, so a key given twice keeps its last value.
    for (const auto& [key, value] : file.Entries(kInstrumentSection)) {
        std::optional<int> number;
        if (EqualsIgnoringCase(key, "Family")) {
            const std::optional<LinkFamily> family = FamilyByName(value);
            if (!family)
                return Fail(error, "the family is A, E or C");
            script.Family = *family;
        } else if (EqualsIgnoringCase(key, "Model")) {
            script.Model = value;
        } else if (EqualsIgnoringCase(key, "LineEnd")) {
            const std::optional<std::string> lineEnd = LineEndByName(value);
            if (!lineEnd)
                return Fail(error, "LineEnd is CR or LF CR");
            script.LineEnd = *lineEnd;
        } else if (EqualsIgnoringCase(key, "Busy") && (number = Number(value))) {
            script.BusyNotices = *number;
        } else if (EqualsIgnoringCase(key, "Silent") && (number = Number(value))) {
            script.SilentRequests = *number;
        } else {
            return Fail(error, "unknown or unreadable entry " + key + "=" + value);
        }
    }
    // Family has no usable default, so a file that never sets it is refused.
    if (script.Family == LinkFamily::None)
        return Fail(error, "no Family");
    // Busy notices are lines; only instruments that answer in lines send them.
    if (script.BusyNotices > 0 && script.Family != LinkFamily::A)
        return Fail(error, "busy notices need family A");
    return true;
}

// The replies of one [Reply …] section.
std::optional<std::vector<std::string>> ReadReplies(
    const std::vector<std::pair<std::string, std::string>>& entries, std::string_view command,
    const std::string& lineEnd, std::string& error) {
    // Starts with one empty reply, so entries before any Next fill the first reply, and "Next=" as
    // the first entry leaves that reply empty.
    std::vector<std::string> replies(1);
    std::vector<std::string> eofLines;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& [key, value] = entries[i];
        // Every value is unescaped, those of Count and Next included, so a bad escape fails
        // whatever the key.
        const std::optional<std::string> bytes = UnescapeBytes(value);
        if (!bytes) {
            error = key + ": a backslash that is not \\r, \\n, \\t, \\\\ or \\xNN";
            return std::nullopt;
        }
        std::string& reply = replies.back();
        if (EqualsIgnoringCase(key, "Line")) {
            reply += *bytes + lineEnd;
        } else if (EqualsIgnoringCase(key, "Checked")) {
            reply += WithChecksum(*bytes) + lineEnd;
        } else if (EqualsIgnoringCase(key, "BadChecksum")) {
            reply += WithChecksum(*bytes, Checksum::Spoilt) + lineEnd;
        } else if (EqualsIgnoringCase(key, "Bytes")) {
            reply += *bytes;
        } else if (EqualsIgnoringCase(key, "Block")) {
            // The header gets the block's length after unescaping, so "\x02\x00" counts as two
            // bytes.
            const std::optional<std::string> header = ReplyHeader(command, bytes->size());
            if (!header) {
                error = "Block: " + std::string(kHeaderProblem);
                return std::nullopt;
            }
            reply += *header + *bytes;
        } else if (EqualsIgnoringCase(key, "Count")) {
            const std::optional<int> count = Number(value);
            const std::optional<std::string> header =
                count ? ReplyHeader(command, static_cast<std::size_t>(*count)) : std::nullopt;
            if (!header) {
                error = "Count: not a number, or " + std::string(kHeaderProblem);
                return std::nullopt;
            }
            reply += *header;
        } else if (EqualsIgnoringCase(key, "Eof")) {
            // Consecutive Eof lines are collected until the next entry is not Eof, then added
            // together as one block. For example, three Eof entries followed by a Line add one
            // block of three lines before that line.
            eofLines.push_back(*bytes);
            const bool blockEnds =
                i + 1 == entries.size() || !EqualsIgnoringCase(entries[i + 1].first, "Eof");
            if (blockEnds)
                reply += EofBlock(std::exchange(eofLines, {}));
        } else if (EqualsIgnoringCase(key, "Next")) {
            replies.emplace_back();
        } else {
            error = "unknown entry " + key;
            return std::nullopt;
        }
    }
    return replies;
}

}  // namespace

std::optional<InstrumentScript> ReadInstrumentScript(const IniFile& file, std::string& error) {
    InstrumentScript script;
    if (!ReadInstrumentSection(file, script, error)) {
        // Puts the section in front of the message, as in "[Instrument] no Family".
        error = "[" + std::string(kInstrumentSection) + "] " + error;
        return std::nullopt;
    }
    for (const std::string& section : file.SectionNames()) {
        if (EqualsIgnoringCase(section, kInstrumentSection))
            continue;
        // The name must be longer than the prefix, so a section with no command after "Reply " is
        // refused like any unknown section.
        const bool isReply =
            section.size() > kReplyPrefix.size() &&
            EqualsIgnoringCase(std::string_view(section).substr(0, kReplyPrefix.size()), kReplyPrefix);
        const std::optional<std::string> command =
            isReply ? UnescapeBytes(std::string_view(section).substr(kReplyPrefix.size())) : std::nullopt;
        if (!command) {
            error = "[" + section + "] is neither [Instrument] nor [Reply COMMAND] with a readable command";
            return std::nullopt;
        }
        std::optional<std::vector<std::string>> replies =
            ReadReplies(file.Entries(section), *command, script.LineEnd, error);
        if (!replies) {
            error = "[" + section + "] " + error;
            return std::nullopt;
        }
        // emplace does not replace, so a command already present keeps its first list of replies.
        script.Replies.emplace(*command, std::move(*replies));
    }
    // Checked after all sections, because the handshake request depends on the family read first.
    if (!script.Replies.contains(HandshakeRequest(script.Family))) {
        error = "no [Reply " + EscapeBytes(HandshakeRequest(script.Family)) +
                "]: the instrument would never connect";
        return std::nullopt;
    }
    return script;
}

}  // namespace veltro::sim
