#include "gui/app/file_dialogs.h"

#include <QFileDialog>

namespace veltro {

QString QtFileDialogs::OpenFileName(QWidget* parent, const QString& title, const QString& folder) {
    return QFileDialog::getOpenFileName(parent, title, folder, kProjectFileFilter);
}

QString QtFileDialogs::SaveFileName(QWidget* parent, const QString& title, const QString& proposed) {
    QFileDialog dialog(parent, title, proposed, kProjectFileFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("VTO");
    dialog.selectFile(proposed);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace veltro
