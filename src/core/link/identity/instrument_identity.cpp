#include "core/link/identity/instrument_identity.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/base/language.h"
#include "core/link/identity/edition_key.h"
#include "core/link/wire/link_numbers.h"
#include "core/model/identity_lines.h"

namespace veltro {
namespace {

constexpr std::string_view kSerReply = "SER";

// The models that know "MHW" answer it from firmware 1.1 on; older firmware does not know the request.
constexpr double kFirstFirmwareWithHardwareVersion = 1.1;

// The number in a firmware version text, from its digits and points ("V1.12" is 1.12); nothing when the
// text holds no readable number.
std::optional<double> FirmwareNumber(std::string_view version) {
    std::string number;
    for (const char c : version) {
        if (c >= '0' && c <= '9')
            number += c;
        else if (c == '.' && !number.empty())
            number += c;
    }
    if (number.empty())
        return std::nullopt;
    return ParseDecimal(number);
}

bool AsksForHardwareVersion(std::string_view modelKey, std::string_view firmware) {
    const ModelInfo* model = FindModel(modelKey);
    if (model == nullptr || !model->Traits.AsksHardwareVersion)
        return false;
    const std::optional<double> number = FirmwareNumber(firmware);
    return number && *number >= kFirstFirmwareWithHardwareVersion;
}

std::vector<std::string> SplitAtCr(std::span<const uint8_t> bytes) {
    std::vector<std::string> texts(1);
    for (const uint8_t byte : bytes) {
        if (byte == '\r')
            texts.emplace_back();
        else
            texts.back() += static_cast<char>(byte);
    }
    return texts;
}

// The block of family C: two bytes, then nine texts of 40 bytes each, each ended by a zero byte unless it
// fills its field. The instrument pads unused bytes with 255.
constexpr std::size_t kBlockIdentitySize = 362;
constexpr std::size_t kBlockTextsStart = 2;
constexpr std::size_t kBlockTextSize = 40;

std::string BlockText(const std::vector<uint8_t>& block, std::size_t index) {
    std::string text;
    const std::size_t start = kBlockTextsStart + index * kBlockTextSize;
    for (std::size_t at = start; at < start + kBlockTextSize; ++at) {
        const uint8_t byte = block[at] == 255 ? 0 : block[at];
        if (byte == 0)
            break;
        text += static_cast<char>(byte);
    }
    return text;
}

}  // namespace

LinkStatus ReadTextIdentity(SerialLink& link, SessionUi& ui, TInstrumentData& data) {
    data = TInstrumentData{};
    link.Send("MWH\r");
    bool complete = false;
    while (true) {
        const ReplyLine line = link.ReadReplyLine(kReplyLineUnits);
        if (!line.Complete)
            break;
        if (line.Text.starts_with(kSerReply)) {
            complete = true;
            break;
        }
        // Instruments that end their lines with LF CR leave the line feed at the end of the value.
        std::string_view text = line.Text;
        if (text.ends_with('\n'))
            text.remove_suffix(1);
        StoreIdentityLine(text, data);
    }
    // Also an identity cut short may have told the hardware version.
    data.EditionKey = EditionKeyOf(data.HwVersion, EditionSource::MainWindow);
    if (complete)
        return {};
    return LinkFailure(ui.CancelRequested() ? LinkReason::Cancelled : LinkReason::NoConnection,
                       LinkStep::Identify);
}

LinkStatus ReadBinaryIdentity(SerialLink& link, std::string_view modelKey, TInstrumentData& data) {
    data = TInstrumentData{};
    const LinkResult<std::size_t> length = link.RequestHeader("MWH", "SWH", LinkFamily::E);
    if (!length.Ok())
        return length.Status.In(LinkStep::Identify);
    if (LinkStatus block = link.ReadBlock(length.Value); !block.Ok())
        return block.In(LinkStep::Identify);
    const std::vector<uint8_t>& block = link.ReceiveBuffer();
    if (!block.empty())
        data.TypeCode = std::to_string(block.front());
    data.RawIdentity.assign(block.begin(), block.end());
    // The third text is the firmware version. It is not kept as `FwVersion`, which stays the text
    // identity's, but it decides whether the instrument can be asked for its hardware version: judging by
    // the record instead would ask only when an earlier identity happened to leave a version there.
    std::string firmware;
    const std::array<std::string*, 7> texts = {&data.InstrName,    &data.Model,    &firmware,
                                               &data.SerialNumber, &data.FirmData, &data.UserData,
                                               &data.InfoLine06};
    const std::vector<std::string> received =
        SplitAtCr(std::span(block).subspan(std::min<std::size_t>(2, block.size())));
    for (std::size_t i = 0; i < texts.size() && i < received.size(); ++i)
        *texts[i] = received[i];

    if (!AsksForHardwareVersion(modelKey, firmware))
        return {};
    const LinkResult<std::size_t> hardwareLength = link.RequestHeader("MHW", "SHW", LinkFamily::E);
    if (!hardwareLength.Ok())
        return hardwareLength.Status.In(LinkStep::Identify);
    if (LinkStatus block = link.ReadBlock(hardwareLength.Value); !block.Ok())
        return block.In(LinkStep::Identify);
    const std::vector<uint8_t>& hardware = link.ReceiveBuffer();
    data.HwVersion.assign(hardware.begin(), std::ranges::find(hardware, uint8_t{'\r'}));
    return {};
}

LinkStatus ReadBlockIdentity(SerialLink& link, SessionUi& ui, TInstrumentData& data) {
    data = TInstrumentData{};
    // The block is short and cannot be interrupted: the window shows neither progress nor Cancel.
    ui.SetGaugeVisible(false);
    ui.SetCancelVisible(false);
    ui.ShowTransferWindow(LangText("DLoadData_35"));
    LinkStatus read = link.RequestHeader("P", "E", LinkFamily::C).Status;
    if (read.Ok()) {
        link.Send("t");
        read = link.ReadBlock(kBlockIdentitySize);
    }
    if (read.Ok()) {
        const std::vector<uint8_t>& block = link.ReceiveBuffer();
        // The firm text may arrive with leading blanks, which the record does not keep.
        std::string firm = BlockText(block, 0);
        firm.erase(0, std::min(firm.find_first_not_of(' '), firm.size()));
        data.FirmData = std::move(firm);
        data.InstrName = BlockText(block, 1);
        data.FwVersion = BlockText(block, 2);
        data.SerialNumber = BlockText(block, 3);
    }
    ui.SetGaugeVisible(true);
    ui.SetCancelVisible(true);
    return read.In(LinkStep::Identify);
}

LinkStatus IdentifyInstrument(SerialLink& link, SessionUi& ui, LinkFamily family, std::string_view modelKey,
                              TInstrumentData& data) {
    LinkStatus identified;
    switch (family) {
        case LinkFamily::A:
            identified = ReadTextIdentity(link, ui, data);
            break;
        case LinkFamily::E:
            identified = ReadBinaryIdentity(link, modelKey, data);
            break;
        case LinkFamily::C:
            identified = ReadBlockIdentity(link, ui, data);
            break;
        case LinkFamily::None:
            return LinkFailure(LinkReason::NoConnection, LinkStep::Identify);
    }
    link.SetReportedName(data.Model);
    return identified;
}

}  // namespace veltro
