// The main window's project file commands: Open, Save, Save As, the recent
// file list and the questions before a document closes.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSaveFile>

#include "core/app/transfer_log_import.h"
#include "core/structure/attachments.h"
#include "core/structure/project_reader.h"
#include "core/structure/project_writer.h"
#include "gui/app/main_form.h"
#include "gui/structure/child_form.h"
#include "platform/fs_path.h"
#include "platform/texts.h"

namespace veltro {
namespace {

QString SaveQuestion(const QString& question, const QString& fileName) {
    return question + "      ''" + QFileInfo(fileName).completeBaseName() + "''";
}

// A file that cannot be read is let through: opening it says why.
bool IsProjectFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray bytes = file.readAll();
    return HasProjectSections(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

void TfrmMainForm::mmFileOpenClick() {
    const QString path = app_.Dialogs->OpenFileName(this, Tr("OpenTitle_15"), app_.Folders.Results());
    if (!path.isEmpty())
        OpenFile(path);
}

bool TfrmMainForm::OpenFile(const QString& path) {
    if (IsTransferLogName(path.toStdString()))
        return ImportTransferLog(path);
    if (!QFileInfo(path).isFile()) {
        app_.Messages->Warning(Tr("msgFileNotExist_35") + "\n" + QDir::toNativeSeparators(path));
        return false;
    }
    // A file that is open already is shown, not opened a second time: two documents of one file would
    // write over each other.
    if (TfrmChildForm* open = OpenDocumentOf(path)) {
        mdiArea_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(open->parentWidget()));
        return true;
    }
    if (!IsProjectFile(path)) {
        app_.Messages->Warning(Tr("msgNotAProject_35") + "\n" + QDir::toNativeSeparators(path));
        return false;
    }
    TfrmChildForm* document = CreateDocument(path, QString());
    document->FileName = path;
    document->HasFileName = true;
    ReadIntoDocument(*document, path);
    AddRecentFile(path);
    return true;
}

OpenContext TfrmMainForm::OpenContextFor(const TfrmChildForm& document) const {
    return OpenContext{app_.CodePages, app_.ConfiguredCodePage(), LangText("AllItems_15"),
                       LangText("UnKnown_15"), document.WrapColumns()};
}

void TfrmMainForm::ReadIntoDocument(TfrmChildForm& document, const QString& path) {
    document.Busy = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    const QByteArray bytes = opened ? file.readAll() : QByteArray();
    const OpenContext context = OpenContextFor(document);
    ProjectReadResult result =
        OpenProject(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), context);
    QApplication::restoreOverrideCursor();
    ShowOpenedProject(document, std::move(result), context.WrapColumns,
                      opened ? std::nullopt : std::optional<QString>(file.errorString()));
}

void TfrmMainForm::ShowOpenedProject(TfrmChildForm& document, ProjectReadResult opened, int wrapColumns,
                                     const std::optional<QString>& fileError) {
    document.Busy = true;
    const bool newFunction = opened.Project.UnknownFunction;
    document.CodePage =
        opened.Project.FileCodePage != 0 ? opened.Project.FileCodePage : app_.ConfiguredCodePage();
    document.SetProject(std::move(opened.Project), wrapColumns);
    ShowAttachmentMarkers(document);
    UpdateCommandStates();
    if (fileError) {
        app_.Messages->Warning(Tr("msgReadError_35") + "\n" + *fileError);
    } else if (opened.Error) {
        app_.Messages->Warning(Tr("msgReadError_35") + "\n" + Tr("lbLine_15") + " " +
                               QString::number(opened.Error->LineNumber) + ": " +
                               QString::fromStdString(opened.Error->LineText));
    }
    // A measurement of a function this program does not know yet is shown
    // with what could be decoded; the user is told once.
    if (newFunction)
        app_.Messages->Information(Tr("msgNewFunct_35"));
    document.Busy = false;
}

void TfrmMainForm::ShowAttachmentMarkers(TfrmChildForm& document) {
    const auto folder = AttachmentFolder(ToFsPath(document.FileName));
    if (!document.HasFileName || ListAttachmentFiles(folder).empty()) {
        document.SetAttachmentIds(std::nullopt);
        return;
    }
    document.SetAttachmentIds(ItemIdsWithAttachments(folder));
}

bool TfrmMainForm::SaveDocument(TfrmChildForm& document) {
    if (!document.HasFileName)
        return SaveDocumentAs(document);
    bool chooseOtherName = false;
    if (!ConfirmCertificateLoss(document, document.FileName, chooseOtherName))
        return false;
    if (chooseOtherName)
        return SaveDocumentAs(document);
    return WriteDocument(document, document.FileName);
}

bool TfrmMainForm::SaveDocumentAs(TfrmChildForm& document) {
    const QString path = app_.Dialogs->SaveFileName(this, Tr("SaveTitle_15"), document.FileName);
    if (path.isEmpty()) {
        document.SaveAsCancelled = true;
        return false;
    }
    bool chooseOtherName = false;
    if (!ConfirmCertificateLoss(document, path, chooseOtherName))
        return false;
    if (chooseOtherName)
        return SaveDocumentAs(document);
    return WriteDocument(document, path);
}

// Certificate values are read but never written again. Before they are lost
// by saving over the file that holds them, the user may choose another name.
bool TfrmMainForm::ConfirmCertificateLoss(TfrmChildForm& document, const QString& path,
                                          bool& chooseOtherName) {
    chooseOtherName = false;
    if (!document.Project.HasCertificateLines || !document.HasFileName ||
        QFileInfo(path).absoluteFilePath() != QFileInfo(document.FileName).absoluteFilePath())
        return true;
    switch (app_.Messages->Question(Tr("mbcConfirmation_20"), Tr("msgCertificateLoss_50"), true)) {
        case MessageBoxes::Answer::Yes:
            return true;
        case MessageBoxes::Answer::No:
            chooseOtherName = true;
            return true;
        case MessageBoxes::Answer::Cancel:
            return false;
    }
    return false;
}

// The file is written beside the target and replaces it only when complete,
// so a full disk or a crash never destroys the previous version.
bool TfrmMainForm::WriteDocument(TfrmChildForm& document, const QString& path) {
    const ProjectWriteResult written =
        WriteProject(document.Project, *app_.CodePages.ForCodePage(document.CodePage));
    QSaveFile file(path);
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       file.write(written.Bytes.data(), static_cast<qint64>(written.Bytes.size())) ==
                           static_cast<qint64>(written.Bytes.size()) &&
                       file.commit();
    if (!saved) {
        app_.Messages->Warning(Tr("msgWriteError_35"));
        return false;
    }
    // The document's items are numbered as in the file it now belongs to.
    document.ApplyNumbering(written.Numbering);

    if (document.HasAttachments) {
        std::vector<AttachmentMove> moves;
        for (const IdChange& change : written.Renumbered)
            moves.push_back({change.OldID, change.NewID, change.Name});
        CarryAttachments(ToFsPath(document.FileName), ToFsPath(path), moves);
    }
    DeleteTemporaryFile(document, path);
    // The document's file now holds no certificate lines.
    document.Project.HasCertificateLines = false;
    document.setWindowTitle(QFileInfo(path).fileName() + "[*]");
    document.FileName = path;
    document.HasFileName = true;
    document.Modified = false;
    ShowAttachmentMarkers(document);
    AddRecentFile(path);
    return true;
}

// The temporary file of a new download or import, named with the next number that no file in the working
// folder has and created there, so that a document left unsaved by an earlier run, or one of a second
// program running at the same time, is never overwritten.
std::optional<QString> TfrmMainForm::CreateTemporaryFile(const QString& prefix, int& counter) {
    const QDir folder(app_.Folders.Results());
    if (!folder.mkpath("."))
        return std::nullopt;
    for (int attempts = 0; attempts < 10000; ++attempts) {
        const QString name = prefix + QString::number(++counter) + "#";
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return name;
        if (!file.exists())
            return std::nullopt;  // not a name taken: the folder cannot be written
    }
    return std::nullopt;
}

std::optional<QString> TfrmMainForm::WriteTemporaryFile(const QString& fileName, const std::string& bytes) {
    QFile file(QDir(app_.Folders.Results()).filePath(fileName));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        return file.errorString();
    return std::nullopt;
}

// A download or import lives in a temporary file under "Results" until it is
// saved; the file is deleted then, unless it is the very file just saved.
void TfrmMainForm::DeleteTemporaryFile(const TfrmChildForm& document, const QString& savedPath) {
    if (document.TempName.isEmpty())
        return;
    const QFileInfo temporary(QDir(app_.Folders.Results()).filePath(document.TempName));
    if (!temporary.exists())
        return;
    if (temporary.canonicalFilePath() == QFileInfo(savedPath).canonicalFilePath())
        return;
    QFile::remove(temporary.filePath());
}

void TfrmMainForm::AddRecentFile(const QString& path) {
    recent_.Add(path.toStdString());
}

void TfrmMainForm::RecentFileClick(int index) {
    const std::vector<std::string> entries = recent_.MenuEntries();
    if (index >= 0 && index < static_cast<int>(entries.size()))
        OpenFile(QString::fromStdString(entries[index]));
}

// The questions before a document window closes; false keeps it open.
bool TfrmMainForm::CloseQueryDocument(TfrmChildForm& document) {
    // A session with the instrument may still deliver into the documents.
    if (document.Busy || SessionRunning())
        return false;
    if (!document.HasFileName) {
        switch (app_.Messages->Question(Tr("mbcConfirmation_20"),
                                        SaveQuestion(Tr("msgWantSaveFile_50"), document.FileName), true)) {
            case MessageBoxes::Answer::Yes:
                if (!SaveDocument(document)) {
                    document.SaveAsCancelled = false;
                    return false;
                }
                break;
            case MessageBoxes::Answer::No:
                document.Modified = false;
                if (!document.TempName.isEmpty())
                    QFile::remove(QDir(app_.Folders.Results()).filePath(document.TempName));
                break;
            case MessageBoxes::Answer::Cancel:
                return false;
        }
    }
    if (document.Modified) {
        switch (app_.Messages->Question(Tr("mbcConfirmation_20"),
                                        SaveQuestion(Tr("msgWantSaveChanges_50"), document.FileName), true)) {
            case MessageBoxes::Answer::Yes:
                if (!SaveDocument(document))
                    return false;
                document.Modified = false;
                break;
            case MessageBoxes::Answer::Cancel:
                return false;
            case MessageBoxes::Answer::No:
                break;
        }
    }
    return true;
}

}  // namespace veltro
