#include "gui/app/help_window.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/texts.h"

namespace veltro {

THelpWindow::THelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("frmHelp");
    setWindowTitle(Tr("mmHelp_15").remove(QLatin1Char('&')) + ": " +
                   Tr("mmHelpContents_15").remove(QLatin1Char('&')));
    tbPages = new QTextBrowser(this);
    tbPages->setObjectName("tbPages");
    // Links to other pages of the guide open here; links out of it go to the system.
    tbPages->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tbPages);
    resize(760, 600);
}

void THelpWindow::ShowPage(const QString& path) {
    tbPages->setSearchPaths({QFileInfo(path).absolutePath()});
    tbPages->setSource(QUrl::fromLocalFile(path));
    show();
    raise();
    activateWindow();
}

}  // namespace veltro
