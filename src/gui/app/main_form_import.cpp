// The import of a transfer log, started by File > Open (or the start-up argument) for a file whose name
// says transfer log: the log is converted into a temporary project file in "Results/", which is read back
// into a new document as a download's is.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/app/transfer_log_import.h"
#include "gui/app/main_form.h"
#include "gui/structure/child_form.h"
#include "platform/texts.h"
#include "platform/transfer_log_file.h"

namespace veltro {

bool TfrmMainForm::ImportTransferLog(const QString& path) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TransferLogFile imported =
        ImportTransferLogFile(path, *app_.CodePages.ForCodePage(app_.ConfiguredCodePage()));
    QApplication::restoreOverrideCursor();
    switch (imported.Failed) {
        case TransferLogFile::Failure::Missing:
            app_.Messages->Warning(Tr("msgFileNotExist_35") + "\n" + QDir::toNativeSeparators(path));
            return false;
        case TransferLogFile::Failure::Unreadable:
            app_.Messages->Warning(Tr("msgReadError_35") + "\n" + imported.Reason);
            return false;
        case TransferLogFile::Failure::None:
            break;
    }
    const TransferLogConversion& conversion = imported.Conversion;
    const QString endMessage = QString::fromStdString(TransferLogEndMessage(conversion));
    if (conversion.End == TransferLogEnd::NotATransferLog) {
        app_.Messages->Warning(endMessage + " " + path);
        return false;
    }
    // A failed import leaves no window behind.
    const std::optional<QString> fileName = CreateTemporaryFile("#Import", importCounter_);
    if (!fileName) {
        app_.Messages->Warning(Tr("msgWriteError_35"));
        return false;
    }
    if (const std::optional<QString> failure = WriteTemporaryFile(*fileName, conversion.FileBytes)) {
        app_.Messages->Warning(Tr("msgWriteError_35") + "\n" + *failure);
        QFile::remove(QDir(app_.Folders.Results()).filePath(*fileName));
        return false;
    }
    // The document has no project file yet: Save proposes the log's name as a project, and the temporary
    // file goes once it is saved or discarded. The log does not enter the recent files.
    TfrmChildForm* document = CreateDocument(path, QString());
    const QFileInfo log(path);
    document->FileName = log.dir().filePath(log.completeBaseName() + ".DLV");
    document->HasFileName = false;
    document->TempName = *fileName;
    ReadIntoDocument(*document, QDir(app_.Folders.Results()).filePath(*fileName));
    if (conversion.End == TransferLogEnd::EndedEarly)
        app_.Messages->Information(endMessage);
    if (document->Tree().Root().ChildCount() > 0)
        document->SelectItem(*document->Tree().Root().Child(0));
    UpdateCommandStates();
    return true;
}

}  // namespace veltro
