#include "core/link/instrument_data/instrument_data_receive.h"

#include <utility>

#include "core/link/identity/instrument_identity.h"
#include "core/link/identity/session_kinds.h"

namespace veltro {
namespace {

// The fields the window shows; the others keep what a download put there.
void ClearShownFields(TInstrumentData& data) {
    for (std::string* field :
         {&data.InstrName, &data.Model, &data.FwVersion, &data.HwVersion, &data.DocVersion, &data.CalDate,
          &data.SerialNumber, &data.FirmData, &data.UserData})
        field->clear();
}

}  // namespace

InstrumentDataReceiveResult ReceiveInstrumentData(SerialLink& link, SessionUi& ui,
                                                  std::string_view checkedKey, TInstrumentData& data) {
    ClearShownFields(data);
    InstrumentDataReceiveResult result;
    result.Model = CurrentModelKey(checkedKey, link.Port(), link.Time(), ui, link, data);
    if (result.Model.Identified && !result.Model.Identified->Status.Ok()) {
        // Automatic identification told why nothing was found; the fields stay empty.
        ClearShownFields(data);
        result.Status = result.Model.Identified->Status;
        return result;
    }
    const ModelInfo* model = FindModel(result.Model.Key);
    const LinkFamily family = model == nullptr ? LinkFamily::None : LinkFamilyOf(*model);
    if (family == LinkFamily::None)
        return result;
    if (LinkStatus connected = link.ConnectInstrument(family); !connected.Ok()) {
        result.Status = std::move(connected);
        return result;
    }
    const LinkStatus identified = IdentifyInstrument(link, ui, family, result.Model.Key, data);
    link.EndSession(family);
    if (!identified.Ok()) {
        ClearShownFields(data);
        // A text identity that did not come is told as no connection; a header or block that did not come
        // with its error number.
        result.Status = identified.Reason == LinkReason::CommunicationFailure
                            ? identified
                            : LinkFailure(LinkReason::NoConnection, LinkStep::Identify);
    }
    return result;
}

}  // namespace veltro
