#pragma once

#include <QString>

class QWidget;

namespace veltro {

// The open and save-as dialogs. The program shows the real dialogs; the
// window tests answer with prepared paths. An empty result means cancelled.
class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    virtual QString OpenFileName(QWidget* parent, const QString& title, const QString& folder) = 0;
    virtual QString SaveFileName(QWidget* parent, const QString& title, const QString& proposed) = 0;
    // The save dialog of the text export: text files, "txt" added to a name without a suffix.
    virtual QString ExportFileName(QWidget* parent, const QString& title, const QString& proposed) = 0;
};

class QtFileDialogs final : public FileDialogs {
  public:
    QString OpenFileName(QWidget* parent, const QString& title, const QString& folder) override;
    QString SaveFileName(QWidget* parent, const QString& title, const QString& proposed) override;
    QString ExportFileName(QWidget* parent, const QString& title, const QString& proposed) override;
};

// Both dialogs show project files; the open dialog offers transfer logs as its second choice, which it
// imports.
inline constexpr const char* kProjectFileFilter = "Veltro Files (*.VTO)";
// The export's dialog shows text files, whichever case their suffix has.
inline constexpr const char* kExportFileFilter = "Text Files (*.TXT *.txt)";
QString OpenFileFilter();

}  // namespace veltro
