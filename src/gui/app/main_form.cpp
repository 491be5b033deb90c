/*
 * Builds the main window: actions, menus, the model submenu and tool bars, a stacked centre
 * holding a start panel and the MDI area, and the dialogs it keeps. UpdateCommandStates recomputes
 * which commands are enabled from the active document, the open count, the session state and the
 * chosen model. It runs at start, on each document activation and after dialogs that change state.
 * The File menu recomputes its own entries and the recent-file list whenever it opens. Menu texts
 * come from the language files and get their keyboard letters after they are set.
 */
#include "gui/app/main_form.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/app/command_states.h"
#include "core/link/download/download.h"
#include "core/link/identity/model_table.h"
#include "gui/app/about_box.h"
#include "gui/app/command_availability.h"
#include "gui/app/help_window.h"
#include "gui/app/language_dialog.h"
#include "gui/app/startup.h"
#include "gui/app/svg_picture.h"
#include "gui/export/export_dialog.h"
#include "gui/graphs/graph_commands.h"
#include "gui/link/mnemonics.h"
#include "gui/link/session_runner.h"
#include "gui/reports/header_dialog.h"
#include "gui/reports/pdf_report_command.h"
#include "gui/reports/report_preview.h"
#include "gui/structure/child_form.h"
#include "platform/texts.h"

namespace veltro {
namespace {

// Keyboard letters for the menus (Alt+F opens File): one set over the menu bar's titles, one per menu
// over its entries, each caption getting its first letter not taken yet.
void AssignMnemonics(QMenu& menu) {
    // Each menu gets a fresh Mnemonics, so letters only have to differ among the entries of one
    // menu, and each submenu is lettered on its own.
    Mnemonics letters;
    for (QAction* entry : menu.actions()) {
        // Separators and entries without text take no letter.
        if (entry->isSeparator() || entry->text().isEmpty())
            continue;
        entry->setText(letters(entry->text()));
        if (entry->menu() != nullptr)
            AssignMnemonics(*entry->menu());
    }
}

void AssignMnemonics(QMenuBar& bar) {
    Mnemonics letters;
    // The bar's titles share one set of letters; then each title's menu is lettered with its own
    // set.
    for (QAction* title : bar.actions()) {
        title->setText(letters(title->text()));
        if (title->menu() != nullptr)
            AssignMnemonics(*title->menu());
    }
}

}  // namespace

TfrmMainForm::TfrmMainForm(AppContext& app, QWidget* parent) : QMainWindow(parent), app_(app) {
    setObjectName("frmMainForm");
    setWindowIcon(SvgIcon(app_.Folders.Images() + "/veltro.svg"));
    resize(1100, 760);

    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName("mdiArea");
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Each activation clears the now-active document's SaveAsCancelled flag and refreshes the
    // command states and title.
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this] {
        if (TfrmChildForm* active = ActiveDocument())
            active->SaveAsCancelled = false;
        UpdateCommandStates();
    });

    pnlStart_ = new QWidget(this);
    pnlStart_->setObjectName("pnlStart");
    auto* startLayout = new QVBoxLayout(pnlStart_);
    auto* startPicture = new QLabel(pnlStart_);
    startPicture->setPixmap(SvgPicture(app_.Folders.Images() + "/start.svg", QSize(480, 300)));
    startPicture->setAlignment(Qt::AlignCenter);
    auto* startHint = new QLabel(pnlStart_);
    startHint->setObjectName("lbStartHint");
    startHint->setAlignment(Qt::AlignCenter);
    startHint->setWordWrap(true);
    startLayout->addStretch();
    startLayout->addWidget(startPicture);
    startLayout->addWidget(startHint);
    startLayout->addStretch();

    // The start panel is the first page of the stack, so it is what shows when the window opens.
    pnlCentral_ = new QStackedWidget(this);
    pnlCentral_->addWidget(pnlStart_);
    pnlCentral_->addWidget(mdiArea_);
    setCentralWidget(pnlCentral_);

    // The order matters: the menus and tool bars take the actions, and CreateModelMenu fills
    // mmInstrModel, which CreateMenus makes.
    CreateActions();
    CreateMenus();
    CreateModelMenu();
    CreateToolBars();

    UpdateCommandStates();
    recent_.Load(*app_.Settings);
    // The stored model's entry is checked by its key, which must be among modelEntries, since that
    // holds every entry of ModelTable.
    LoadModelSetting(*app_.Settings, model_);
    modelEntries.at(QString::fromStdString(model_.Key))->setChecked(true);
    // Texts are set before the letters are assigned, because the assignment rewrites the captions
    // it finds.
    ApplyLanguageTexts();
    AssignMnemonics(*menuBar());

    // The language, header and export dialogs are made once here and reused on every use.
    frmLanguage_ = new TfrmLanguage(app_, this);
    frmHeader = new TfrmHeader(app_, this);
    frmExport = new TfrmExport(this);
    CreateLinkWindows();
    // When the working folder is not beside the program, the status bar names it; line breaks in
    // the message become spaces to fit one line.
    if (!app_.Folders.WorkingBesideProgram)
        statusBar()->showMessage(Tr("msgDataFolder_35").replace('\n', ' ') + " " + app_.Folders.Working);
}

// The frame's children go after this class is gone; their signals must not
// reach it any more.
TfrmMainForm::~TfrmMainForm() {
    disconnect(mdiArea_, nullptr, this, nullptr);
}

void TfrmMainForm::CreateActions() {
    // Each action belongs to the window and carries an object name, which IsCommandBuilt matches
    // against the commands not yet built.
    const auto action = [this](const char* name, const QKeySequence& shortcut = {}) {
        auto* created = new QAction(this);
        created->setObjectName(name);
        created->setShortcut(shortcut);
        return created;
    };
    // Tool pictures are SVG files in the toolbar folder under the images folder, named by the
    // second argument.
    const auto toolImage = [this](QAction* target, const char* picture) {
        target->setIcon(SvgIcon(app_.Folders.Images() + "/toolbar/" + picture + ".svg"));
    };
    mmFileOpen = action("mmFileOpen", QKeySequence::Open);
    mmFileClose = action("mmFileClose", QKeySequence(Qt::CTRL | Qt::Key_W));
    mmFileSave = action("mmFileSave", QKeySequence::Save);
    mmFileSaveAs = action("mmFileSaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    mmFileHeadSetUp = action("mmFileHeadSetUp");
    mmFilePreview = action("mmFilePreview", QKeySequence(Qt::CTRL | Qt::Key_P));
    mmFilePrintPROreporttoPDF = action("mmFilePrintPROreporttoPDF");
    mmFileDrawGraph = action("mmFileDrawGraph", QKeySequence(Qt::CTRL | Qt::Key_G));
    mmFileShowTable = action("mmFileShowTable", QKeySequence(Qt::CTRL | Qt::Key_T));
    mmFileExport = action("mmFileExport", QKeySequence(Qt::CTRL | Qt::Key_E));
    mmFileExit = action("mmFileExit", QKeySequence(Qt::CTRL | Qt::Key_Q));
    mmInstrDwnLoad = action("mmInstrDwnLoad", QKeySequence(Qt::CTRL | Qt::Key_D));
    mmInstrData = action("mmInstrData");
    mmConfigPort = action("mmConfigPort");
    mmConfigLanguage = action("mmConfigLanguage");
    mmWinCascade = action("mmWinCascade");
    mmWinHoriz = action("mmWinHoriz");
    mmWinVertic = action("mmWinVertic");
    mmWinMinimize = action("mmWinMinimize");
    mmHelpContents = action("mmHelpContents", QKeySequence::HelpContents);
    mmHelpAbout = action("mmHelpAbout");
    tbnMoveUpDn = action("tbnMoveUpDn");
    // Its checked state chooses the drag-and-drop mode of every document.
    tbnMoveUpDn->setCheckable(true);

    toolImage(mmFileOpen, "open");
    toolImage(mmFileSave, "save");
    toolImage(mmFileExit, "exit");
    toolImage(mmInstrDwnLoad, "download");
    toolImage(mmFileShowTable, "show_results");
    toolImage(mmFileDrawGraph, "graph");
    toolImage(mmFilePreview, "light_report");
    // Sets the move button's first picture; mdiArea_ already exists here, and with no documents
    // its loop does nothing.
    SetMoveUpDownImage();

    connect(mmFileOpen, &QAction::triggered, this, &TfrmMainForm::mmFileOpenClick);
    connect(mmFileExport, &QAction::triggered, this, &TfrmMainForm::mmFileExportClick);
    connect(mmFileSave, &QAction::triggered, this, [this] {
        if (TfrmChildForm* document = ActiveDocument())
            SaveDocument(*document);
    });
    connect(mmFileSaveAs, &QAction::triggered, this, [this] {
        if (TfrmChildForm* document = ActiveDocument())
            SaveDocumentAs(*document);
    });
    connect(mmFileClose, &QAction::triggered, this, &TfrmMainForm::mmFileCloseClick);
    connect(mmFileExit, &QAction::triggered, this, &QWidget::close);
    connect(mmFileHeadSetUp, &QAction::triggered, this, &TfrmMainForm::mmFileHeadSetUpClick);
    connect(mmFilePreview, &QAction::triggered, this, &TfrmMainForm::mmFilePreviewClick);
    connect(mmFilePrintPROreporttoPDF, &QAction::triggered, this, [this] {
        if (TfrmChildForm* document = ActiveDocument())
            MakePdfReport(this, app_, *document, frmHeader->ReportDate());
    });
    connect(mmFileDrawGraph, &QAction::triggered, this, [this] {
        // Graph and table need a selected item; without one the command does nothing.
        if (const TfrmChildForm* document = ActiveDocument(); document && document->SelectedItemData())
            DrawGraph(this, *document->SelectedItemData());
    });
    connect(mmFileShowTable, &QAction::triggered, this, [this] {
        if (const TfrmChildForm* document = ActiveDocument(); document && document->SelectedItemData())
            ShowTable(this, *document->SelectedItemData());
    });
    connect(mmConfigLanguage, &QAction::triggered, this, &TfrmMainForm::mmConfigLanguageClick);
    connect(mmWinCascade, &QAction::triggered, mdiArea_, &QMdiArea::cascadeSubWindows);
    // Tile Horizontally stacks windows one below another, so it passes Qt::Vertical, and Tile
    // Vertically places them side by side.
    connect(mmWinHoriz, &QAction::triggered, this, [this] { TileDocuments(Qt::Vertical); });
    connect(mmWinVertic, &QAction::triggered, this, [this] { TileDocuments(Qt::Horizontal); });
    connect(mmWinMinimize, &QAction::triggered, this, [this] {
        for (QMdiSubWindow* window : mdiArea_->subWindowList())
            window->showMinimized();
    });
    connect(mmHelpContents, &QAction::triggered, this, &TfrmMainForm::mmHelpContentsClick);
    connect(mmHelpAbout, &QAction::triggered, this, &TfrmMainForm::ShowAbout);
    connect(tbnMoveUpDn, &QAction::toggled, this, &TfrmMainForm::SetMoveUpDownImage);
}

void TfrmMainForm::CreateMenus() {
    mmFile = menuBar()->addMenu(QString());
    mmFile->setObjectName("mmFile");
    mmFile->addActions({mmFileOpen, mmFileClose, mmFileSave, mmFileSaveAs});
    mmFile->addSeparator();
    mmFile->addActions({mmFileHeadSetUp, mmFilePreview, mmFilePrintPROreporttoPDF});
    mmFile->addSeparator();
    mmFile->addActions({mmFileDrawGraph, mmFileShowTable, mmFileExport});
    mmFile->addSeparator();
    mmFile->addAction(mmFileExit);
    recentSeparator = mmFile->addSeparator();
    // A fixed number of recent-file entries is made once; mmFileMenuOpening shows, hides and
    // captions them each time the File menu opens.
    for (int i = 0; i < RecentFiles::kShown; ++i) {
        auto* entry = mmFile->addAction(QString());
        entry->setObjectName(QString("mmFileRecent%1").arg(i + 1));
        // Each entry captures its own position i, which it hands to RecentFileClick.
        connect(entry, &QAction::triggered, this, [this, i] { RecentFileClick(i); });
        recentEntries.push_back(entry);
    }
    connect(mmFile, &QMenu::aboutToShow, this, &TfrmMainForm::mmFileMenuOpening);

    mmInstrument = menuBar()->addMenu(QString());
    mmInstrument->setObjectName("mmInstrument");
    mmInstrument->addAction(mmInstrDwnLoad);
    mmInstrument->addAction(mmInstrData);
    // The model submenu starts empty; CreateModelMenu fills it after this.
    mmInstrModel = mmInstrument->addMenu(QString());
    mmInstrModel->setObjectName("mmInstrModel");

    mmConfig = menuBar()->addMenu(QString());
    mmConfig->setObjectName("mmConfig");
    mmConfig->addActions({mmConfigPort, mmConfigLanguage});

    mmWindow = menuBar()->addMenu(QString());
    mmWindow->setObjectName("mmWindow");
    mmWindow->addActions({mmWinCascade, mmWinVertic, mmWinHoriz, mmWinMinimize});
    mmWindow->addSeparator();
    connect(mmWindow, &QMenu::aboutToShow, this, &TfrmMainForm::mmWindowMenuOpening);

    mmHelp = menuBar()->addMenu(QString());
    mmHelp->setObjectName("mmHelp");
    mmHelp->addActions({mmHelpContents, mmHelpAbout});
}

void TfrmMainForm::CreateModelMenu() {
    modelGroup = new QActionGroup(this);
    modelGroup->setExclusive(true);
    // The group is exclusive, so checking one model unchecks the others; a separator goes before
    // the auto-find entry.
    for (const ModelInfo& model : ModelTable()) {
        const QString key = QString::fromUtf8(model.Key.data(), static_cast<qsizetype>(model.Key.size()));
        auto* entry =
            new QAction(QString::fromUtf8(model.Caption.data(), static_cast<qsizetype>(model.Caption.size())),
                        modelGroup);
        entry->setObjectName(key);
        entry->setCheckable(true);
        // Hidden entries are still stored in modelEntries, so a stored model that is not shown can
        // still be checked.
        entry->setVisible(model.VisibleInMenu);
        if (model.Key == kAutoFindKey)
            mmInstrModel->addSeparator();
        mmInstrModel->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, key] { ModelEntryClick(key); });
        modelEntries.emplace(key, entry);
    }
}

void TfrmMainForm::CreateToolBars() {
    tbStandard = addToolBar(QString());
    tbStandard->setObjectName("tbStandard");
    tbStandard->setIconSize(QSize(24, 24));
    tbStandard->addActions({mmFileOpen, mmFileSave, mmFileExit});
    tbStandard->addSeparator();
    tbStandard->addActions({mmInstrDwnLoad, mmFileShowTable, mmFileDrawGraph, tbnMoveUpDn});
    tbReport = addToolBar(QString());
    tbReport->setObjectName("tbReport");
    tbReport->setIconSize(QSize(24, 24));
    tbReport->addAction(mmFilePreview);
}

void TfrmMainForm::ApplyLanguageTexts() {
    mmFile->setTitle(Tr("mmFile_15"));
    mmFileOpen->setText(Tr("mmFileOpen_15"));
    mmFileClose->setText(Tr("mmFileClose_15"));
    mmFileSave->setText(Tr("mmFileSave_15"));
    mmFileSaveAs->setText(Tr("mmFileSaveAs_15"));
    mmFileHeadSetUp->setText(Tr("mmFileHeadSetUp_15"));
    mmFilePreview->setText(Tr("mmFilePreview_15"));
    mmFilePrintPROreporttoPDF->setText(Tr("mmFilePrintPROreporttoPDF_15"));
    mmFileDrawGraph->setText(Tr("mmFileDrawGraph_15"));
    mmFileShowTable->setText(Tr("mmFileShowTable_15"));
    mmFileExport->setText(Tr("mmFileExport_15"));
    mmFileExit->setText(Tr("mmFileExit_15"));
    mmInstrument->setTitle(Tr("mmInstrument_15"));
    mmInstrDwnLoad->setText(Tr("mmInstrDwnLoad_15"));
    mmInstrData->setText(Tr("mmInstrData_15"));
    mmInstrModel->setTitle(Tr("mmInstrModel_15"));
    // Only the auto-find entry's caption is translated; the other model captions stay as
    // ModelTable gives them.
    modelEntries.at(QString::fromUtf8(kAutoFindKey.data()))->setText(Tr("mmInstrModelAutoFind_15"));
    mmConfig->setTitle(Tr("mmConfig_15"));
    mmConfigPort->setText(Tr("mmConfigPort_15"));
    mmConfigLanguage->setText(Tr("mmConfigLanguage_15"));
    mmWindow->setTitle(Tr("mmWindow_15"));
    mmWinCascade->setText(Tr("mmWinCascade_15"));
    mmWinHoriz->setText(Tr("mmWinHoriz_15"));
    mmWinVertic->setText(Tr("mmWinVertic_15"));
    mmWinMinimize->setText(Tr("mmWinMinimize_15"));
    mmHelp->setTitle(Tr("mmHelp_15"));
    mmHelpContents->setText(Tr("mmHelpContents_15"));
    mmHelpAbout->setText(Tr("mmHelpAbout_15"));

    mmFileOpen->setToolTip(Tr("OpenFileHint_30"));
    mmFileSave->setToolTip(Tr("SaveFileHint_30"));
    mmFileExit->setToolTip(Tr("ExitHint_30"));
    mmInstrDwnLoad->setToolTip(Tr("DownLoadHint_30"));
    mmFileShowTable->setToolTip(Tr("ShowTableHint_30"));
    mmFileDrawGraph->setToolTip(Tr("DrawGraphHint_30"));
    tbnMoveUpDn->setToolTip(Tr("MovelTemHint_30"));
    tbnMoveUpDn->setText(Tr("MovelTemHint_30"));
    mmFilePreview->setToolTip(Tr("RepPrintPrevHint_30"));
    tbStandard->setWindowTitle(Tr("tbStandard_15"));
    tbReport->setWindowTitle(Tr("tbReport_15"));
    // The hint label has no member pointer and is found by its object name.
    pnlStart_->findChild<QLabel*>("lbStartHint")->setText(Tr("StartHint_15"));
}

// The Standard bar sits at the left edge and the Report bar directly to its
// right, or one bar height lower when both do not fit side by side.
void TfrmMainForm::LayOutToolBars() {
    // Returns early for any call that arrives before CreateToolBars has made both bars.
    if (tbStandard == nullptr || tbReport == nullptr)
        return;
    // Example: bars with widths of 400 and 300 fit a window 760 wide; at 650 they do not, and a
    // break puts the Report bar on the next row. A break is only added or removed when this
    // changes.
    const bool fits = tbStandard->sizeHint().width() + tbReport->sizeHint().width() <= width();
    const bool broken = toolBarBreak(tbReport);
    if (fits && broken)
        removeToolBarBreak(tbReport);
    if (!fits && !broken)
        insertToolBarBreak(tbReport);
}

bool TfrmMainForm::event(QEvent* event) {
    // Activation also re-checks the bar layout, not only resizing.
    if (event->type() == QEvent::WindowActivate)
        LayOutToolBars();
    return QMainWindow::event(event);
}

void TfrmMainForm::resizeEvent(QResizeEvent* event) {
    // The base class handles the resize first; then the bars are placed for the new width.
    QMainWindow::resizeEvent(event);
    LayOutToolBars();
}

// Pressed: drag and drop reorders among siblings (blue marker); released: it
// moves items under another item (green marker).
void TfrmMainForm::SetMoveUpDownImage() {
    const bool reorder = tbnMoveUpDn->isChecked();
    tbnMoveUpDn->setIcon(
        SvgIcon(app_.Folders.Images() + "/toolbar/" + (reorder ? "move_reorder" : "move_move") + ".svg"));
    if (mdiArea_ == nullptr)
        return;
    // Every open document gets the new marker mode, so all windows drag the same way.
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
        if (auto* document = qobject_cast<TfrmChildForm*>(window->widget()))
            document->SetDropMarkerReorder(reorder);
    }
}

void TfrmMainForm::UpdateCommandStates() {
    // The title names the active document, marked while it has unsaved changes; the platform adds the
    // program's name.
    TfrmChildForm* active = ActiveDocument();
    // Each document's title mark follows its own Modified flag, not only the active document's.
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
        if (auto* document = qobject_cast<TfrmChildForm*>(window->widget()))
            document->setWindowModified(document->Modified);
    }
    setWindowTitle(active != nullptr ? active->windowTitle() : QString());
    setWindowModified(active != nullptr && active->Modified);
    // The Window menu is disabled while no documents are open.
    mmWindow->setEnabled(openDocumentCount_ > 0);
    CommandStateInput input = DocumentCommandInput(ActiveDocument(), openDocumentCount_);
    // The port is open exactly while a session runs.
    input.PortOpen = SessionRunning();
    const CommandStates states = ComputeCommandStates(input);
    SetCommandEnabled(mmFileSave, states.Save);
    SetCommandEnabled(mmFilePreview, states.LightReport);
    SetCommandEnabled(mmFileDrawGraph, states.Graph);
    SetCommandEnabled(mmFileShowTable, states.ShowResults);
    SetCommandEnabled(tbnMoveUpDn, states.MoveUpDown);
    // Unchecking the button emits toggled, which runs SetMoveUpDownImage and resets the picture
    // and every document's drop marker.
    if (states.ReleaseMoveUpDown)
        tbnMoveUpDn->setChecked(false);
    // Download needs both its rule and a built variant for the chosen model.
    SetCommandEnabled(mmInstrDwnLoad, states.DownLoad && DownloadVariantBuilt(model_.Key));
    SetCommandEnabled(mmFilePrintPROreporttoPDF, states.PdfReport);
    SetCommandEnabled(mmFileOpen, true);
    // The header dialog also edits the stored header texts when no document is open.
    SetCommandEnabled(mmFileHeadSetUp, true);
    SetCommandEnabled(mmInstrData, true);
    // The port settings and Exit stay disabled while a session holds the port.
    SetCommandEnabled(mmConfigPort, !input.PortOpen);
    SetCommandEnabled(mmFileExit, !input.PortOpen);
}

void TfrmMainForm::mmFileMenuOpening() {
    // These entries are recomputed each time the menu opens. Close is also disabled while a
    // session runs.
    const CommandStates states =
        ComputeCommandStates(DocumentCommandInput(ActiveDocument(), openDocumentCount_));
    SetCommandEnabled(mmFileClose, states.Close && !SessionRunning());
    SetCommandEnabled(mmFileSave, states.Save);
    SetCommandEnabled(mmFileSaveAs, states.SaveAs);
    SetCommandEnabled(mmFilePreview, states.LightReport);
    SetCommandEnabled(mmFilePrintPROreporttoPDF, states.PdfReport);
    SetCommandEnabled(mmFileExport, states.Export);

    const std::vector<std::string> recent = recent_.MenuEntries();
    // The separator shows only when there is at least one recent file; entries past the list's end
    // are hidden.
    recentSeparator->setVisible(!recent.empty());
    for (std::size_t i = 0; i < recentEntries.size(); ++i) {
        recentEntries[i]->setVisible(i < recent.size());
        if (i < recent.size()) {
            // Paths are shown with native separators and shortened by ShortenPath. Numbering
            // starts at 1, so the first entry reads "1: " followed by its shortened path.
            const std::string shown =
                ShortenPath(QDir::toNativeSeparators(QString::fromStdString(recent[i])).toStdString(),
                            QDir::separator().toLatin1());
            recentEntries[i]->setText(QString("%1: %2").arg(i + 1).arg(QString::fromStdString(shown)));
        }
    }
}

void TfrmMainForm::mmFileHeadSetUpClick() {
    // The header dialog runs modally, and the command states are recomputed once it closes.
    frmHeader->ShowModalFor(ActiveDocument());
    UpdateCommandStates();
}

void TfrmMainForm::mmFilePreviewClick() {
    if (TfrmChildForm* document = ActiveDocument())
        ReportPreview(this, *app_.Messages).Show(*document, frmHeader->ReportDate());
}

void TfrmMainForm::ModelEntryClick(const QString& key) {
    // The entry that gets checked is the one for model_.Key after ChooseModel, not simply the
    // clicked key.
    ChooseModel(*app_.Settings, model_, key.toStdString());
    modelEntries.at(QString::fromStdString(model_.Key))->setChecked(true);
    UpdateCommandStates();
}

void TfrmMainForm::mmConfigLanguageClick() {
    if (frmLanguage_->exec() != QDialog::Accepted)
        return;
    const int chosen = frmLanguage_->ChosenIndex();
    // Choosing the stored index again writes nothing; a missing LangIndex counts as 0.
    if (chosen == app_.Settings->ReadInt("LangIndex").value_or(0))
        return;
    app_.Settings->WriteInt("LangIndex", chosen);
    app_.Settings->WriteString("Language", frmLanguage_->ChosenSection());
    app_.Messages->Information(Tr("msgChangeLanguage_70"));
    // The choice takes effect at the next start: both settings are written, the user is told, and
    // NextLanguage keeps the chosen section.
    app_.NextLanguage = frmLanguage_->ChosenSection();
}

void TfrmMainForm::mmHelpContentsClick() {
    const QString path = app_.HelpFilePath();
    // A missing help file is reported with its path, and no window is made.
    if (!QFileInfo::exists(path)) {
        app_.Messages->Information(Tr("msgHelpNotFound_35") + " " + path);
        return;
    }
    // The help window is made on first use and reused after that.
    if (frmHelp == nullptr)
        frmHelp = new THelpWindow(this);
    frmHelp->ShowPage(path);
}

// Tile Horizontally stacks the documents one below the other, each as wide as
// the frame; Tile Vertically puts them side by side, each as high as the frame.
void TfrmMainForm::TileDocuments(Qt::Orientation stacking) {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
        // Hidden and minimized windows keep their places and take no cell.
        if (window->isVisible() && !window->isMinimized())
            windows.append(window);
    }
    if (windows.isEmpty())
        return;
    const QRect area = mdiArea_->viewport()->rect();
    const int count = static_cast<int>(windows.size());
    for (int i = 0; i < count; ++i) {
        QRect cell;
        if (stacking == Qt::Vertical) {
            // Example: three windows in an area 900 high each get 300. A remainder from the
            // integer division is left empty at the bottom or right.
            const int height = area.height() / count;
            cell = QRect(0, i * height, area.width(), height);
        } else {
            const int width = area.width() / count;
            cell = QRect(i * width, 0, width, area.height());
        }
        // The window is shown normal first, so a maximized or minimized window takes its cell.
        windows[i]->showNormal();
        windows[i]->setGeometry(cell);
    }
}

void TfrmMainForm::ShowAbout() {
    // The About box lives on the stack for one modal run.
    TfrmAbout about(app_.Folders, this);
    about.exec();
}

}  // namespace veltro
