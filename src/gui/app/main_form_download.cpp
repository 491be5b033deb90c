// The download command: a session identifies the instrument and reads its structure and measurements; the
// program writes them into a temporary project file in "Results/" and reads that file back into a new
// document, as it opens any project.
#include <QAction>
#include <QDir>
#include <QFile>

#include "core/app/model_choice.h"
#include "core/link/identification.h"
#include "core/link/r1_session.h"
#include "gui/app/main_form.h"
#include "gui/app/texts.h"
#include "gui/link/session_runner.h"
#include "gui/structure/child_form.h"

namespace veltro {

// What a download session hands back to the window thread.
struct DownloadSession {
    std::optional<AutoIdentifyResult> Identified;
    bool VariantBuilt = true;
    R1SessionResult Result;

    // A session that ended without the data it was for keeps its byte trace for the user.
    explicit operator bool() const {
        return !VariantBuilt || Result.Outcome == R1Outcome::Complete ||
               Result.Outcome == R1Outcome::NoData || Result.Outcome == R1Outcome::Cancelled;
    }
};

namespace {

bool WritesDocument(R1Outcome outcome) {
    return outcome == R1Outcome::Complete || outcome == R1Outcome::Cancelled ||
           outcome == R1Outcome::LinkBroken;
}

}  // namespace

// The download variants built so far: instruments that send their records one by one. Auto Find may name
// any model; a model of another variant is told when it is found.
bool TfrmMainForm::DownloadVariantBuilt(std::string_view key) {
    if (key == kAutoFindKey)
        return true;
    const ModelInfo* model = FindModel(key);
    return model != nullptr && model->Session == SessionKind::R1;
}

// The temporary file of a new download: "#DownLoad" n "#" with the next number that no file in the
// working folder has, created there so that a download left unsaved by an earlier run, or one of a second
// program running at the same time, is never overwritten.
std::optional<QString> TfrmMainForm::CreateDownloadFile() {
    const QDir folder(app_.Folders.Results());
    if (!folder.mkpath("."))
        return std::nullopt;
    for (int attempts = 0; attempts < 10000; ++attempts) {
        const QString name = "#DownLoad" + QString::number(++downloadCounter_) + "#";
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return name;
        if (!file.exists())
            return std::nullopt;  // not a name taken: the folder cannot be written
    }
    return std::nullopt;
}

void TfrmMainForm::DownLoadNewINSTRExecute() {
    if (SessionRunning() || !DownloadVariantBuilt(model_.Key))
        return;
    const std::optional<QString> fileName = CreateDownloadFile();
    if (!fileName) {
        app_.Messages->Information(Tr("msgWriteError_35"));
        return;
    }
    const std::string checkedKey = model_.Key;
    sessions_->Start<DownloadSession>(
        [checkedKey](SerialLink& link, SessionUi& ui) {
            DownloadSession session;
            TInstrumentData identity;
            const CurrentModel current =
                CurrentModelKey(checkedKey, link.Port(), link.Time(), ui, link, identity);
            session.Identified = current.Identified;
            const ModelInfo* model = FindModel(current.Key);
            if (model == nullptr)
                return session;
            if (model->Session != SessionKind::R1) {
                session.VariantBuilt = false;
                return session;
            }
            session.Result = RunR1Session(link, link.Port(), link.Time(), ui, *model, [] { return true; });
            return session;
        },
        [this, name = *fileName](DownloadSession session) { FinishDownload(name, std::move(session)); });
    UpdateCommandStates();
}

// Back on the window thread: the model that automatic identification found becomes the checked entry (not
// stored until exit), and what arrived becomes a document.
void TfrmMainForm::FinishDownload(const QString& fileName, DownloadSession session) {
    if (session.Identified && !session.Identified->Key.empty()) {
        model_.ProtocolLevel = session.Identified->ProtocolLevel;
        if (session.Identified->CheckMenuEntry) {
            model_.Key = session.Identified->Key;
            modelEntries.at(QString::fromStdString(model_.Key))->setChecked(true);
        }
    }
    const QString path = QDir(app_.Folders.Results()).filePath(fileName);
    if (!session.VariantBuilt)
        app_.Messages->Information(Tr("msgDownloadNotAvailable_35"));
    if (!session.VariantBuilt || !WritesDocument(session.Result.Outcome)) {
        QFile::remove(path);
        UpdateCommandStates();
        return;
    }
    const std::string bytes =
        WriteR1DownloadFile(session.Result.Content, *app_.CodePages.ForCodePage(app_.ConfiguredCodePage()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        app_.Messages->Information(Tr("msgWriteError_35") + "\n" + file.errorString());
        file.close();
        QFile::remove(path);
        UpdateCommandStates();
        return;
    }
    file.close();
    TfrmChildForm* document = CreateDocument(fileName, "DownLoad" + QString::number(downloadCounter_));
    document->TempName = fileName;
    ReadIntoDocument(*document, path);
    // The document keeps the session's identity. Its edition key, which decides the regional result lines,
    // can differ from the one read from the file (one suffix counts only for the instrument itself).
    const std::string editionRead = document->Project.Instrument.EditionKey;
    document->Project.Instrument = session.Result.Content.Instrument;
    if (document->Project.Instrument.EditionKey != editionRead)
        document->RebuildDisplayLines();
    if (document->Tree().Root().ChildCount() > 0)
        document->SelectItem(*document->Tree().Root().Child(0));
    UpdateCommandStates();
}

}  // namespace veltro
