#pragma once

#include <string>
#include <string_view>

#include "core/model/instrument_data.h"

namespace veltro {

// Where an edition key is derived. The main window derives it right after the instrument told its hardware
// version; a document derives it again from the identification its project file keeps, where the "-AU1"
// instruments of the first New Zealand series are not told apart.
enum class EditionSource { MainWindow, ProjectFile };

// The regional edition of an instrument from the suffix of its hardware version ("2.1-E3" is a European
// instrument, "EU"): the first matching row of the suffix table wins; no match gives the empty key.
std::string EditionKeyOf(std::string_view version, EditionSource source);

// The edition key of a document read from a project file. The instruments of type codes "20", "24", "25"
// and "26" carry the suffix on their firmware version instead of their hardware version.
std::string DocumentEditionKey(const TInstrumentData& instrument);

}  // namespace veltro
