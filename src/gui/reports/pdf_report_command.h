#pragma once

#include <QDate>

class QWidget;

namespace veltro {

struct AppContext;
class TfrmChildForm;

// Print PRO Report to PDF: the document's results table as selected, with its header texts and identity,
// described for the report program, which makes the PDF while a modal wait window with Cancel stands;
// the published PDF then opens in the system's viewer. Every failure says why, and no old or partial PDF
// is ever opened.
void MakePdfReport(QWidget* parent, AppContext& app, TfrmChildForm& document, QDate date);

}  // namespace veltro
