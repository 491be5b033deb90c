#pragma once

#include <QDialog>

#include "platform/program_folders.h"

namespace veltro {

// The About box: product, version and a line on what the program is for.
class TfrmAbout : public QDialog {
    Q_OBJECT
  public:
    TfrmAbout(const ProgramFolders& folders, QWidget* parent);
};

}  // namespace veltro
