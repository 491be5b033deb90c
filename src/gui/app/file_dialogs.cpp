#include "gui/app/file_dialogs.h"

#include <QFileDialog>

#include "gui/app/texts.h"

namespace veltro {

QString OpenFileFilter() {
    return QString(kProjectFileFilter) + ";;" + Tr("TransferLogFiles_15") + " (*.PXR *.pxr)";
}

QString QtFileDialogs::OpenFileName(QWidget* parent, const QString& title, const QString& folder) {
    return QFileDialog::getOpenFileName(parent, title, folder, OpenFileFilter());
}

QString QtFileDialogs::SaveFileName(QWidget* parent, const QString& title, const QString& proposed) {
    QFileDialog dialog(parent, title, proposed, kProjectFileFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("VTO");
    dialog.selectFile(proposed);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace veltro
