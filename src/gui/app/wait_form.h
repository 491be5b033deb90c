#pragma once

#include <QDialog>

#include "platform/program_folders.h"

namespace veltro {

// The small window shown while the program starts.
class TfrmWait : public QDialog {
    Q_OBJECT
  public:
    TfrmWait(const ProgramFolders& folders, QWidget* parent);
};

}  // namespace veltro
