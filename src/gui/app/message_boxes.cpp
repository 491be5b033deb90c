/*
 * Shows the program's modal boxes through QMessageBox, always parented to the window set last;
 * information and warning boxes take the application's display name as caption.
 */
#include "gui/app/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace veltro {

void QtMessageBoxes::Information(const QString& text) {
    QMessageBox::information(parent_, QApplication::applicationDisplayName(), text);
}

void QtMessageBoxes::Warning(const QString& text) {
    QMessageBox::warning(parent_, QApplication::applicationDisplayName(), text);
}

MessageBoxes::Answer QtMessageBoxes::Question(const QString& caption, const QString& text, bool withCancel) {
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel)
        buttons |= QMessageBox::Cancel;
    switch (QMessageBox::question(parent_, caption, text, buttons, QMessageBox::Yes)) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        // Any answer other than Yes or No counts as Cancel when Cancel was offered, and as No
        // otherwise.
        default:
            return withCancel ? Answer::Cancel : Answer::No;
    }
}

}  // namespace veltro
