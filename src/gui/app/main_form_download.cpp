// The download command: a session identifies the instrument and reads its structure and measurements; the
// program writes them into a temporary project file in "Results/" and reads that file back into a new
// document, as it opens any project.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>

#include "core/app/model_choice.h"
#include "core/link/download/download.h"
#include "gui/app/main_form.h"
#include "gui/link/session_runner.h"
#include "gui/structure/child_form.h"
#include "platform/texts.h"

namespace veltro {

// What a download session hands back to the window thread. The runner tells the user why it failed, and
// keeps the byte trace of a session that ended without the data it was for.
struct DownloadSession {
    DownloadRun Run;
};

const LinkStatus& StatusOf(const DownloadSession& session) {
    return session.Run.Status;
}

void TfrmMainForm::DownLoadNewINSTRExecute() {
    if (SessionRunning() || !DownloadVariantBuilt(model_.Key))
        return;
    const std::optional<QString> fileName = CreateTemporaryFile("#DownLoad", downloadCounter_);
    if (!fileName) {
        app_.Messages->Warning(Tr("msgWriteError_35"));
        return;
    }
    const std::string checkedKey = model_.Key;
    // Taken here: the code pages are looked up on the window thread only.
    const std::shared_ptr<const CodePageConverter> converter =
        app_.CodePages.ForCodePage(app_.ConfiguredCodePage());
    sessions_->Start<DownloadSession>(
        checkedKey,
        [checkedKey, converter](SerialLink& link, SessionUi& ui) {
            return DownloadSession{RunDownload(link, ui, checkedKey, *converter)};
        },
        [this, name = *fileName](DownloadSession session) { FinishDownload(name, std::move(session)); });
    UpdateCommandStates();
}

// Back on the window thread: the model that automatic identification found becomes the checked entry (not
// stored until exit), and what arrived becomes a document.
void TfrmMainForm::FinishDownload(const QString& fileName, DownloadSession session) {
    const DownloadRun& run = session.Run;
    if (run.Identified && !run.Identified->Key.empty()) {
        model_.ProtocolLevel = run.Identified->ProtocolLevel;
        if (run.Identified->CheckMenuEntry) {
            model_.Key = run.Identified->Key;
            modelEntries.at(QString::fromStdString(model_.Key))->setChecked(true);
        }
    }
    const QString path = QDir(app_.Folders.Results()).filePath(fileName);
    if (!run.VariantBuilt)
        app_.Messages->Information(Tr("msgDownloadNotAvailable_35"));
    if (!run.MakesDocument()) {
        QFile::remove(path);
        UpdateCommandStates();
        return;
    }
    if (const std::optional<QString> failure = WriteTemporaryFile(fileName, run.FileBytes)) {
        app_.Messages->Warning(Tr("msgWriteError_35") + "\n" + *failure);
        QFile::remove(path);
        UpdateCommandStates();
        return;
    }
    TfrmChildForm* document = CreateDocument(fileName, "DownLoad" + QString::number(downloadCounter_));
    document->TempName = fileName;
    const OpenContext context = OpenContextFor(*document);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ProjectReadResult made = DocumentFromDownload(run, context);
    QApplication::restoreOverrideCursor();
    ShowOpenedProject(*document, std::move(made), context.WrapColumns, std::nullopt);
    if (document->Tree().Root().ChildCount() > 0)
        document->SelectItem(*document->Tree().Root().Child(0));
    UpdateCommandStates();
}

}  // namespace veltro
