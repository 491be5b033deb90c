/*
 * Implements the real file dialogs. Opening uses Qt's static dialog with the project and
 * transfer-log filters. Both save dialogs go through one helper that differs only in the filter
 * and the suffix added to a bare name.
 */
#include "gui/app/file_dialogs.h"

#include <QFileDialog>

#include "platform/texts.h"

namespace veltro {

QString OpenFileFilter() {
    // The transfer-log choice lists both cases of its suffix, and its caption comes from the
    // language texts.
    return QString(kProjectFileFilter) + ";;" + Tr("TransferLogFiles_15") + " (*.PXR *.pxr)";
}

QString QtFileDialogs::OpenFileName(QWidget* parent, const QString& title, const QString& folder) {
    return QFileDialog::getOpenFileName(parent, title, folder, OpenFileFilter());
}

namespace {

// A save dialog that asks before it overwrites a file.
QString SaveDialog(QWidget* parent, const QString& title, const QString& proposed, const char* filter,
                   const char* suffix) {
    QFileDialog dialog(parent, title, proposed, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets this one.
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(proposed);
    // Gives the first selected file, or an empty string when the dialog is cancelled, which
    // callers read as cancelled.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace

QString QtFileDialogs::SaveFileName(QWidget* parent, const QString& title, const QString& proposed) {
    return SaveDialog(parent, title, proposed, kProjectFileFilter, "VTO");
}

QString QtFileDialogs::ExportFileName(QWidget* parent, const QString& title, const QString& proposed) {
    return SaveDialog(parent, title, proposed, kExportFileFilter, "txt");
}

}  // namespace veltro
