// File > Export...: the options, the save dialog and the export file of the active document.
#include <QFileInfo>

#include "core/export/export_writer.h"
#include "gui/app/main_form.h"
#include "gui/app/wait_cursor.h"
#include "gui/export/export_dialog.h"
#include "gui/structure/child_form.h"
#include "platform/save_file.h"
#include "platform/texts.h"

namespace veltro {

void TfrmMainForm::mmFileExportClick() {
    TfrmChildForm* document = ActiveDocument();
    if (document == nullptr || !document->ResultsTableVisible()) {
        app_.Messages->Information(Tr("msgNoDatToExp_50"));
        return;
    }
    const std::optional<ExportFormat> format = frmExport->AskFormat();
    if (!format)
        return;
    // Users expect the suffix in the proposed name; the dialog asks before it overwrites a file.
    const QString proposed =
        app_.Folders.TestResults() + "/" + QFileInfo(document->FileName).completeBaseName() + ".txt";
    const QString path = app_.Dialogs->ExportFileName(this, Tr("frmExport_25"), proposed);
    if (path.isEmpty())
        return;
    std::optional<QString> failure;
    {
        const WaitCursor wait;
        const ProjectData& project = document->Project;
        const std::string bytes =
            ExportFileBytes({document->Results(), project.Identity, project.Instrument.EditionKey}, *format,
                            *app_.CodePages.ForCodePage(app_.ConfiguredCodePage()));
        failure = SaveFileBytes(path, bytes);
    }
    if (failure)
        app_.Messages->Warning(Tr("msgWriteError_35") + "\n" + *failure);
}

}  // namespace veltro
