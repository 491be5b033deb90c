#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/ini_file.h"
#include "core/link/identity/model_table.h"
#include "core/link/wire/link_commands.h"

namespace veltro::sim {

// A simulated instrument as its file describes it. The file is an INI file:
//
//   [Instrument]
//   Family=A            ; the link family: A, E or C
//   Model=KT 850        ; what the instrument is (shown when the simulator starts)
//   LineEnd=LF CR       ; how text lines end: CR (the default) or LF CR
//   Busy=2              ; family A: busy notices "%" before each answer to the handshake, 0.5 s apart
//   Silent=1            ; the first requests after start that go unanswered (the instrument wakes up)
//
//   [Reply MWH\r]       ; the reply to one command, its bytes escaped as in the command log
//   Line=01.KT 850      ; a text line with the line end
//   Checked=F;1;0;0     ; a record line with its checksum: the text, ";!", its CRC-16/X-25 in four
//                       ; upper-case hexadecimal digits, the line end
//   BadChecksum=F;1;0;0 ; the same line with a checksum that does not match (a record spoilt on the way)
//   Bytes=\x02\x00      ; bytes as they are
//   Block=KT420\r1.2    ; a binary reply header for the three-letter request with the length, then the block
//   Count=3             ; a binary reply header whose length field holds a number and no block follows
//   Eof=first line      ; consecutive Eof entries form one end-of-file block, one line each
//   Next=               ; what follows answers the next same command of a session; the last reply repeats;
//                       ; an empty reply (Next= first) leaves that command unanswered
//
// The parts of a reply are sent in the order written. Section and key names compare without regard to
// case, so two commands that differ only in case cannot both have a reply.
struct InstrumentScript {
    LinkFamily Family = LinkFamily::None;
    std::string Model;
    std::string LineEnd = "\r";
    int BusyNotices = 0;
    int SilentRequests = 0;
    // The replies of each command, in the order the command is answered in a session.
    std::map<std::string, std::vector<std::string>, std::less<>> Replies;
};

// Reads an instrument file. On an error nothing is returned and `error` names the section, the entry and
// what is wrong with it.
std::optional<InstrumentScript> ReadInstrumentScript(const IniFile& file, std::string& error);

}  // namespace veltro::sim
