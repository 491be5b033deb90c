/*
 * Builds the frameless start-up window: the start picture from the images folder, drawn at 320 by
 * 200, above a translated waiting text, both centred.
 */
#include "gui/app/wait_form.h"

#include <QLabel>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "gui/app/svg_picture.h"
#include "platform/texts.h"

namespace veltro {

TfrmWait::TfrmWait(const ProgramFolders& folders, QWidget* parent) : QDialog(parent, Qt::SplashScreen) {
    setObjectName("frmWait");
    auto* layout = new QVBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setPixmap(SvgPicture(folders.Images() + "/start.svg", QSize(320, 200)));
    picture->setAlignment(Qt::AlignCenter);
    auto* text = new QLabel(Tr("WaitText_15"), this);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);
    layout->addWidget(text);
}

}  // namespace veltro
