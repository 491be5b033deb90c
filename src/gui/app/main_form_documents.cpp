// The main window's document handling: creating and closing document windows,
// exit, and the window list.
#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "core/app/model_choice.h"
#include "gui/app/main_form.h"
#include "gui/link/session_runner.h"
#include "gui/structure/child_form.h"
#include "platform/texts.h"

namespace veltro {
namespace {

constexpr int kWindowListLength = 12;

// The document of a window, unless that document has already been closed and
// only waits to be deleted.
TfrmChildForm* DocumentOf(QMdiSubWindow* window) {
    auto* document = window == nullptr ? nullptr : qobject_cast<TfrmChildForm*>(window->widget());
    return document != nullptr && !document->IsClosed() ? document : nullptr;
}

}  // namespace

TfrmChildForm* TfrmMainForm::CreateDocument(const QString& name, const QString& prefix) {
    const QString fileName = QFileInfo(name).fileName();
    auto* document = new TfrmChildForm(app_.Folders);
    // "[*]" shows as "*" while the document has unsaved changes.
    document->setWindowTitle((prefix.isEmpty() ? fileName : prefix + "     (" + fileName + ")") + "[*]");
    pnlCentral_->setCurrentWidget(mdiArea_);

    // A new document comes to the front, maximised when the one it covers was.
    const QMdiSubWindow* covered = mdiArea_->activeSubWindow();
    const bool maximised = covered != nullptr && covered->isMaximized();
    QMdiSubWindow* window = mdiArea_->addSubWindow(document);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The window menu of a document keeps its entries but not their keys: Ctrl+W belongs to File ▸ Close,
    // which asks before it closes, and a key two actions share does nothing at all.
    for (QAction* entry : window->systemMenu()->actions())
        entry->setShortcut(QKeySequence());
    window->resize(static_cast<int>(std::lround(0.95 * mdiArea_->width())),
                   static_cast<int>(std::lround(0.85 * mdiArea_->height())));
    window->move(NewWindowPosition(window->size()));

    ++openDocumentCount_;
    ++documentSerial_;
    document->Tag = documentSerial_;
    document->FileName = name;
    document->CloseQuery = [this, document] { return CloseQueryDocument(*document); };
    connect(document, &TfrmChildForm::Closed, this, &TfrmMainForm::DocumentClosed);
    connect(document, &TfrmChildForm::SelectionChanged, this, &TfrmMainForm::UpdateCommandStates);
    connect(document, &TfrmChildForm::StructureChanged, this, &TfrmMainForm::UpdateCommandStates);
    document->Messages = app_.Messages.get();
    document->UseSettings(*app_.Settings);
    document->CurrentDropMode = [this] {
        return tbnMoveUpDn->isChecked() ? DropMode::Reorder : DropMode::Move;
    };
    document->SetDropMarkerReorder(tbnMoveUpDn->isChecked());
    if (maximised)
        window->showMaximized();
    else
        window->show();
    mdiArea_->setActiveSubWindow(window);
    UpdateCommandStates();
    return document;
}

QPoint TfrmMainForm::NewWindowPosition(QSize windowSize) const {
    // Each new window is offset from the previous one by a little more than a scroll bar's width; once a
    // window would reach past the visible area, the offsets start again at the top left.
    const int step = static_cast<int>(std::lround(1.35 * style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    const int room =
        std::min(mdiArea_->width() - windowSize.width(), mdiArea_->height() - windowSize.height());
    const int positions = std::max(room / std::max(step, 1) + 1, 1);
    const int offset = step * (openDocumentCount_ % positions);
    return {offset, offset};
}

TfrmChildForm* TfrmMainForm::OpenDocumentOf(const QString& path) const {
    const QString wanted = QFileInfo(path).canonicalFilePath();
    const Qt::CaseSensitivity sensitivity =
#ifdef Q_OS_WIN
        Qt::CaseInsensitive;
#else
        Qt::CaseSensitive;
#endif
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
        TfrmChildForm* document = DocumentOf(window);
        if (document != nullptr && document->HasFileName && !wanted.isEmpty() &&
            QFileInfo(document->FileName).canonicalFilePath().compare(wanted, sensitivity) == 0)
            return document;
    }
    return nullptr;
}

TfrmChildForm* TfrmMainForm::ActiveDocument() const {
    if (TfrmChildForm* active = DocumentOf(mdiArea_->activeSubWindow()))
        return active;
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (TfrmChildForm* document = DocumentOf(*it))
            return document;
    }
    return nullptr;
}

void TfrmMainForm::DocumentClosed() {
    --openDocumentCount_;
    if (openDocumentCount_ == 0)
        pnlCentral_->setCurrentWidget(pnlStart_);
    UpdateCommandStates();
}

void TfrmMainForm::mmFileCloseClick() {
    if (TfrmChildForm* document = ActiveDocument())
        document->parentWidget()->close();
}

// Closes the active document once per open document; false as soon as one
// refuses to close.
bool TfrmMainForm::CloseAllDocuments() {
    while (openDocumentCount_ > 0) {
        TfrmChildForm* document = ActiveDocument();
        if (document == nullptr)
            return false;
        const int before = openDocumentCount_;
        document->parentWidget()->close();
        if (openDocumentCount_ == before)
            return false;
    }
    return true;
}

void TfrmMainForm::closeEvent(QCloseEvent* event) {
    if (sessions_)
        sessions_->CancelAndWait();
    const auto answer = app_.Messages->Question(Tr("mbcConfirmation_20"), Tr("msgTerminate_35"), false);
    if (answer != MessageBoxes::Answer::Yes || !CloseAllDocuments()) {
        event->ignore();
        return;
    }
    SaveModelSetting(*app_.Settings, model_);
    recent_.Save(*app_.Settings);
    event->accept();
}

void TfrmMainForm::mmWindowMenuOpening() {
    for (QAction* entry : windowListEntries) {
        entry->setVisible(false);
        entry->setChecked(false);
    }
    QList<QMdiSubWindow*> windows = mdiArea_->subWindowList(QMdiArea::ActivationHistoryOrder);
    std::reverse(windows.begin(), windows.end());
    const TfrmChildForm* active = ActiveDocument();
    for (int i = 0; i < windows.size() && i < kWindowListLength; ++i) {
        const TfrmChildForm* document = DocumentOf(windows[i]);
        if (document == nullptr)
            continue;
        if (i >= static_cast<int>(windowListEntries.size())) {
            auto* entry = new QAction(mmWindow);
            entry->setCheckable(true);
            mmWindow->addAction(entry);
            connect(entry, &QAction::triggered, this,
                    [this, entry] { WindowListEntryClick(entry->data().toInt()); });
            windowListEntries.push_back(entry);
        }
        QAction* entry = windowListEntries[i];
        entry->setText(QFileInfo(document->FileName).fileName());
        entry->setData(document->Tag);
        entry->setChecked(document == active);
        entry->setVisible(true);
    }
}

void TfrmMainForm::WindowListEntryClick(int tag) {
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
        const TfrmChildForm* document = DocumentOf(window);
        if (document == nullptr || document->Tag != tag)
            continue;
        if (window->isMinimized())
            window->showNormal();
        mdiArea_->setActiveSubWindow(window);
        window->raise();
        window->setFocus();
        return;
    }
}

}  // namespace veltro
