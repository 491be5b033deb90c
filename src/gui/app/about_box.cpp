/*
 * Builds the About dialog in a grid: the program icon on the left, spanning three rows of text
 * (the bold product title, the version and a wrapped description), and an OK button across the
 * bottom that accepts the dialog.
 */
#include "gui/app/about_box.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>

#include "gui/app/startup.h"
#include "gui/app/svg_picture.h"
#include "platform/texts.h"

namespace veltro {

TfrmAbout::TfrmAbout(const ProgramFolders& folders, QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    setWindowTitle(Tr("frmAbout_15"));
    auto* icon = new QLabel(this);
    icon->setPixmap(SvgPicture(folders.Images() + "/veltro.svg", QSize(64, 64)));
    // The title constant is trimmed of surrounding blanks and shown in bold as rich text.
    auto* product = new QLabel(QString("<b>%1</b>").arg(QString(kApplicationTitle).trimmed()), this);
    product->setObjectName("lbProduct");
    auto* version = new QLabel(Tr("lbVersion_15") + " " + kVersionText, this);
    version->setObjectName("lbVersion");
    auto* description = new QLabel(Tr("lbCopyright_15"), this);
    description->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    // The icon spans rows 0 to 2 of column 0 and sits at the top, so the three texts stack beside
    // it.
    layout->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(product, 0, 1);
    layout->addWidget(version, 1, 1);
    layout->addWidget(description, 2, 1);
    layout->addWidget(buttons, 3, 0, 1, 2);
}

}  // namespace veltro
