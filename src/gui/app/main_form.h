#pragma once

#include <QMainWindow>
#include <QPointer>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "core/app/model_choice.h"
#include "core/app/open_project.h"
#include "core/app/recent_files.h"
#include "gui/app/app_context.h"

class QAction;
class QActionGroup;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QStackedWidget;
class QToolBar;

namespace veltro {

class SessionRunner;
class TfrmChildForm;
class TfrmCOM_Port;
class TfrmExport;
class TfrmHeader;
class TfrmLanguage;
class TfrmTransfering;

// The main window: a frame of document windows with the menus and the
// Standard and Report tool bars.
class TfrmMainForm : public QMainWindow {
    Q_OBJECT
  public:
    explicit TfrmMainForm(AppContext& app, QWidget* parent = nullptr);
    ~TfrmMainForm() override;

    // A new, empty document window. Caption: prefix + "     (" + file name + ")"
    // with a prefix, else the file name part of `name`.
    TfrmChildForm* CreateDocument(const QString& name, const QString& prefix);
    TfrmChildForm* ActiveDocument() const;
    int OpenDocumentCount() const { return openDocumentCount_; }

    // Recomputes which commands can be used; runs after every change of the
    // documents, the selection, the port or the model choice.
    void UpdateCommandStates();

    const ModelChoice& Model() const { return model_; }
    TfrmLanguage* LanguageDialog() const { return frmLanguage_; }
    // The sessions with the instrument, one at a time, and whether one runs now.
    SessionRunner& Sessions() const { return *sessions_; }
    bool SessionRunning() const;

    // Menu commands, also used by the window tests.
    void mmFileOpenClick();
    // Opens a project file into a new document by the Open steps, or imports
    // it when its name says transfer log; false when nothing was opened.
    bool OpenFile(const QString& path);
    // Imports a transfer log into a new document; false when nothing was made.
    bool ImportTransferLog(const QString& path);
    // Save and Save As of a document; false when it was not written.
    bool SaveDocument(TfrmChildForm& document);
    bool SaveDocumentAs(TfrmChildForm& document);
    void RecentFileClick(int index);
    const RecentFiles& Recent() const { return recent_; }
    void mmFileCloseClick();
    void mmConfigLanguageClick();
    // Header Setup: the report header of the active document, or the stored header texts without one.
    void mmFileHeadSetUpClick();
    // Light report Print Preview: the printed results report of the active document.
    void mmFilePreviewClick();
    void mmConfigPortClick();
    void CheckFoundModel(const QString& key, int protocolLevel);
    void mmHelpContentsClick();
    void ModelEntryClick(const QString& key);
    void DownLoadNewINSTRExecute();
    // File > Export...: the results the active document's table shows, as a delimited text file.
    void mmFileExportClick();
    // File and Window menus fill themselves each time they open.
    void mmFileMenuOpening();
    void mmWindowMenuOpening();
    void WindowListEntryClick(int tag);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Where a new document window of `windowSize` goes in the window area.
    QPoint NewWindowPosition(QSize windowSize) const;
    // The open document of the file at `path` (the same file under any name), if any.
    TfrmChildForm* OpenDocumentOf(const QString& path) const;
    void CreateActions();
    void CreateMenus();
    void CreateToolBars();
    void CreateModelMenu();
    void ApplyLanguageTexts();
    void LayOutToolBars();
    void SetMoveUpDownImage();
    bool CloseQueryDocument(TfrmChildForm& document);
    bool WriteDocument(TfrmChildForm& document, const QString& path);
    bool ConfirmCertificateLoss(TfrmChildForm& document, const QString& path, bool& chooseOtherName);
    void DeleteTemporaryFile(const TfrmChildForm& document, const QString& savedPath);
    void ShowAttachmentMarkers(TfrmChildForm& document);
    // What opening a project into `document` takes: the code pages, the language's names of the root and
    // of the placeholder parent, and the width the document wraps inspection texts to.
    OpenContext OpenContextFor(const TfrmChildForm& document) const;
    // Opens a project file into a document window.
    void ReadIntoDocument(TfrmChildForm& document, const QString& path);
    // Puts an opened project (a file, or a download) into a document window: the tree, the attachment
    // markers, and the messages about what could not be read (`fileError`: the file itself could not).
    void ShowOpenedProject(TfrmChildForm& document, ProjectReadResult opened, int wrapColumns,
                           const std::optional<QString>& fileError);
    void AddRecentFile(const QString& path);
    void DocumentClosed();
    bool CloseAllDocuments();
    void ShowAbout();
    void TileDocuments(Qt::Orientation stacking);
    void CreateLinkWindows();
    // A new temporary file in "Results/": `prefix`, the next number of `counter` that no file there has,
    // and "#", created exclusively.
    std::optional<QString> CreateTemporaryFile(const QString& prefix, int& counter);
    // Writes a download's or import's temporary file in "Results/"; the system's reason when it cannot.
    std::optional<QString> WriteTemporaryFile(const QString& fileName, const std::string& bytes);
    // The download command and its end on the window thread.
    void FinishDownload(const QString& fileName, struct DownloadSession session);

    AppContext& app_;
    ModelChoice model_;
    // Downloads of this run; the last one's number names its temporary file.
    int downloadCounter_ = 0;
    // Imports of this run, counted the same way.
    int importCounter_ = 0;
    RecentFiles recent_;
    int openDocumentCount_ = 0;
    int documentSerial_ = 0;
    TfrmLanguage* frmLanguage_ = nullptr;

    QStackedWidget* pnlCentral_ = nullptr;
    QWidget* pnlStart_ = nullptr;
    QMdiArea* mdiArea_ = nullptr;
    // Declared last: it goes first and ends a running session while the windows are still there.
    std::unique_ptr<SessionRunner> sessions_;

  public:
    // Menus, commands and tool bars under their window names.
    QMenu* mmFile = nullptr;
    QMenu* mmInstrument = nullptr;
    QMenu* mmInstrModel = nullptr;
    QMenu* mmConfig = nullptr;
    QMenu* mmWindow = nullptr;
    QMenu* mmHelp = nullptr;
    QAction* mmFileOpen = nullptr;
    QAction* mmFileClose = nullptr;
    QAction* mmFileSave = nullptr;
    QAction* mmFileSaveAs = nullptr;
    QAction* mmFileHeadSetUp = nullptr;
    QAction* mmFilePreview = nullptr;
    QAction* mmFilePrintPROreporttoPDF = nullptr;
    QAction* mmFileDrawGraph = nullptr;
    QAction* mmFileShowTable = nullptr;
    QAction* mmFileExport = nullptr;
    QAction* mmFileExit = nullptr;
    QAction* mmInstrDwnLoad = nullptr;
    QAction* mmInstrData = nullptr;
    QAction* mmConfigPort = nullptr;
    QAction* mmConfigLanguage = nullptr;
    QAction* mmWinCascade = nullptr;
    QAction* mmWinHoriz = nullptr;
    QAction* mmWinVertic = nullptr;
    QAction* mmWinMinimize = nullptr;
    QAction* mmHelpContents = nullptr;
    QAction* mmHelpAbout = nullptr;
    QAction* tbnMoveUpDn = nullptr;
    QToolBar* tbStandard = nullptr;
    QToolBar* tbReport = nullptr;
    QActionGroup* modelGroup = nullptr;
    std::map<QString, QAction*> modelEntries;
    std::vector<QAction*> windowListEntries;
    QAction* recentSeparator = nullptr;
    std::vector<QAction*> recentEntries;
    TfrmTransfering* frmTransfering = nullptr;
    TfrmCOM_Port* frmCOM_Port = nullptr;
    TfrmHeader* frmHeader = nullptr;
    // The guide, created when it is first asked for.
    class THelpWindow* frmHelp = nullptr;
    TfrmExport* frmExport = nullptr;
};

}  // namespace veltro
