#pragma once

#include "core/base/settings_store.h"
#include "core/model/report_header.h"

namespace veltro {

// The two copies of the header texts the settings keep per user: the last confirmed header ("Operator1" …
// "Footer") and the default header ("Operator1Def" … "FooterDef").
enum class HeaderSettings { LastConfirmed, Defaults };

// Fills the seven text fields (three operator lines, three test-site lines, the footer) from their
// values; a field whose value does not exist keeps its text. The comment lines are left alone: they are
// never stored in the settings, only in the document.
void LoadHeaderSettings(const SettingsStore& settings, HeaderSettings which, ReportHeader& header);
// Writes the seven text fields to their values; the comment lines are not written.
void SaveHeaderSettings(SettingsStore& settings, HeaderSettings which, const ReportHeader& header);

}  // namespace veltro
